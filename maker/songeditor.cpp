#include "maker/songeditor.h"

#include "common/dialogs/commondialog.h"
#include "common/dialogs/messageboxes.h"
#include "maker/songfile.h"
#include "media/mediaplayer.h"
#include "songdata/numbertext.h"
#include "songdata/songrecord.h"
#include "songdata/tcvn3.h"

const QByteArray SongEditor::kTitleLine = QByteArrayLiteral("5.000000 </Title>");
const QByteArray SongEditor::kInsertedLine = QByteArrayLiteral("0 Addtional lyric line");

SongEditor::SongEditor(MediaPlayer& player, CommonDialog& cd, MessageBoxes& boxes, QObject* parent)
    : QObject(parent), m_player(player), m_cd(cd), m_boxes(boxes) {
    newSong();
}

void SongEditor::setTitle(const QByteArray& title) {
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void SongEditor::setAuthor(const QByteArray& author) {
    if (author == m_author)
        return;
    m_author = author;
    emit authorChanged();
}

void SongEditor::setLocale(const QLocale& locale) {
    m_locale = locale;
    m_times.reset();
}

void SongEditor::setSelected(int index) {
    if (index < -1 || index >= m_loi.count())
        index = -1;
    if (index == m_selected)
        return;
    m_selected = index;
    emit selectionChanged(index);
}

void SongEditor::newSong() {
    setSelected(-1);
    m_loi.setLines({kTitleLine});
    setTitle({});
    setAuthor({});
}

void SongEditor::stamp(const QByteArray& lyric) {
    const QString time = FormatNumber(m_player.currentPosition(), m_locale);
    m_loi.append(Tcvn3::fromUnicode(time) + ' ' + lyric);
}

void SongEditor::insertLine() {
    const int s = m_selected;
    if (!hasSelectedLine())
        return;
    m_loi.insertAt(s + 1, kInsertedLine);
    setSelected(s + 1);
}

void SongEditor::deleteLine() {
    const int s = m_selected;
    if (s == 0 || !hasSelectedLine())
        return;
    setSelected(-1);
    m_loi.removeAt(s);
}

void SongEditor::updateSelectedLine(const QByteArray& line) {
    const int a = m_selected;
    if (!hasSelectedLine())
        return;
    setSelected(-1);
    m_loi.removeAt(a);
    m_loi.insertAt(a, line);
}

void SongEditor::importMusic() {
    m_cd.setFileDialog(QStringLiteral("Midi files|*.mid|MP3 files|*.mp3|All files (*.*)|*.*|"), 2,
                       QStringLiteral("mp3"), CommonDialog::OpenExistingFile,
                       QStringLiteral("Select the source file "));
    m_cd.ShowOpen();
    m_player.setURL(m_cd.FileName);
    m_bainhac = m_cd.FileName;
}

void SongEditor::applySaveDefaults() {
    if (m_title.isEmpty())
        setTitle(DefaultSongTitle());
    if (m_author.isEmpty())
        setAuthor(DefaultSongAuthor(m_today(), m_locale));
}

void SongEditor::save() {
    applySaveDefaults();
    const QByteArray record = BuildSongRecord(m_title, m_author, m_loi.lines());
    QString filename;
    if (SaveTextControl(record, m_cd, filename))
        m_boxes.information(QStringLiteral("Your song has been saved to file ") + filename);
    else if (!filename.isEmpty())
        m_boxes.warning(QStringLiteral("Your song could not be saved to file ") + filename);
}

void SongEditor::open() {
    m_cd.setFileDialog(QStringLiteral("Sonvela files|*.svl"), 1, QStringLiteral("svl"),
                       CommonDialog::OpenExistingFile, QStringLiteral("Select the source file "));
    m_cd.ShowOpen();
    const QString filename = m_cd.FileName;
    if (filename.isEmpty())
        return;

    const std::optional<QByteArray> s = ReadTextFileContents(filename);
    if (!s) {
        m_boxes.warning(QStringLiteral("The file ") + filename +
                        QStringLiteral(" cannot be read; the song was not opened."));
        return;
    }
    const SongRecord song =
        CheckSongRecord(*s) ? ParseSongRecord(*s) : SongRecord{{}, {}, {}, false};
    if (!song.wellFormed) {
        m_boxes.plain(QStringLiteral("Invalid Sonvela file format"));
        return;
    }
    setSelected(-1);
    setTitle(song.title);
    setAuthor(song.author);
    m_loi.setLines(song.lines);
}

int SongEditor::currentLine(double position) const {
    if (!m_times || m_timesRevision != m_loi.revision()) {
        m_times.emplace(m_loi.lines(), m_locale);
        m_timesRevision = m_loi.revision();
    }
    return m_times->current(position);
}

DisplayedLines SongEditor::preview(double position) const {
    return DisplayFor(currentLine(position), m_title, m_author, m_loi.lines(), kPreviewColours);
}
