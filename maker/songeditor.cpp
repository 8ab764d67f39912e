#include "maker/songeditor.h"

#include "common/dialogs/commondialog.h"
#include "common/dialogs/fontselect.h"
#include "common/dialogs/messageboxes.h"
#include "maker/songfile.h"
#include "media/mediaplayer.h"
#include "songdata/numbertext.h"
#include "songdata/songrecord.h"
#include "songdata/tcvn3.h"

const QByteArray SongEditor::kTitleLine = QByteArrayLiteral("5.000000 </Title>");
const QByteArray SongEditor::kInsertedLine = QByteArrayLiteral("0 Addtional lyric line");

SongEditor::SongEditor(MediaPlayer& player, CommonDialog& cd, MessageBoxes& boxes, EditorView& view)
    : m_player(player), m_cd(cd), m_boxes(boxes), m_view(view) {
    m_lineList.setLines({kTitleLine});
}

void SongEditor::setTitle(const QByteArray& title) {
    if (title == m_title)
        return;
    m_title = title;
    m_view.showTitle(m_title);
}

void SongEditor::setAuthor(const QByteArray& author) {
    if (author == m_author)
        return;
    m_author = author;
    m_view.showAuthor(m_author);
}

void SongEditor::setLocale(const QLocale& locale) {
    m_locale = locale;
    m_times.reset();
}

void SongEditor::setSelected(int index) {
    if (index < -1 || index >= m_lineList.count())
        index = -1;
    if (index == m_selected)
        return;
    m_selected = index;
    m_view.showSelection(index);
}

void SongEditor::newSong() {
    setSelected(-1);
    m_lineList.setLines({kTitleLine});
    setTitle({});
    setAuthor({});
}

void SongEditor::newFile() {
    m_player.setURL(QString());
    newSong();
    m_view.resetControls();
    m_view.showMusic();
    refreshPreview();
}

void SongEditor::stamp(const QByteArray& lyric) {
    const QString time = FormatNumber(m_player.currentPosition(), m_locale);
    m_lineList.append(Tcvn3::fromUnicode(time) + ' ' + lyric);
}

void SongEditor::insertLine() {
    const int selected = m_selected;
    if (!hasSelectedLine())
        return;
    m_lineList.insertAt(selected + 1, kInsertedLine);
    setSelected(selected + 1);
}

void SongEditor::deleteLine() {
    const int selected = m_selected;
    if (selected == 0 || !hasSelectedLine())
        return;
    setSelected(-1);
    m_lineList.removeAt(selected);
}

void SongEditor::editLine() {
    if (hasSelectedLine())
        m_view.showEditLineDialog();
}

void SongEditor::updateSelectedLine(const QByteArray& line) {
    const int selected = m_selected;
    if (!hasSelectedLine())
        return;
    setSelected(-1);
    m_lineList.removeAt(selected);
    m_lineList.insertAt(selected, line);
}

void SongEditor::importMusic() {
    m_cd.setFileDialog(QStringLiteral("Midi files|*.mid|MP3 files|*.mp3|All files (*.*)|*.*|"), 2,
                       QStringLiteral("mp3"), CommonDialog::OpenExistingFile,
                       QStringLiteral("Select the source file "));
    m_cd.ShowOpen();
    m_player.setURL(m_cd.FileName);
    m_musicPath = m_cd.FileName;
    m_view.showMusic();
}

void SongEditor::selectFont() {
    m_view.setPreviewFont(FontSelect(m_cd, m_view.previewFont()));
}

void SongEditor::applySaveDefaults() {
    if (m_title.isEmpty())
        setTitle(DefaultSongTitle());
    if (m_author.isEmpty())
        setAuthor(DefaultSongAuthor(m_today(), m_locale));
}

void SongEditor::save() {
    applySaveDefaults();
    const QByteArray record = BuildSongRecord(m_title, m_author, m_lineList.lines());
    QString filename;
    const bool written = SaveSongFile(record, m_cd, filename);
    if (!filename.isEmpty())
        ReportSaved(m_boxes, filename, written);
}

void SongEditor::open() {
    m_cd.setFileDialog(QStringLiteral("Sonvela files|*.svl"), 1, QStringLiteral("svl"),
                       CommonDialog::OpenExistingFile, QStringLiteral("Select the source file "));
    m_cd.ShowOpen();
    const QString filename = m_cd.FileName;
    if (filename.isEmpty())
        return;

    const std::optional<QByteArray> content = ReadSongFile(filename);
    if (!content) {
        m_boxes.warning(QStringLiteral("The file ") + filename +
                        QStringLiteral(" cannot be read; the song was not opened."));
        return;
    }
    const SongRecord song =
        CheckSongRecord(*content) ? ParseSongRecord(*content) : SongRecord{{}, {}, {}, false};
    if (!song.wellFormed) {
        m_boxes.plain(QStringLiteral("Invalid Sonvela file format"));
        return;
    }
    setSelected(-1);
    setTitle(song.title);
    setAuthor(song.author);
    m_lineList.setLines(song.lines);
}

int SongEditor::currentLine(double position) const {
    if (!m_times || m_timesRevision != m_lineList.revision()) {
        m_times.emplace(m_lineList.lines(), m_locale);
        m_timesRevision = m_lineList.revision();
    }
    return m_times->current(position);
}

DisplayedLines SongEditor::preview(double position) const {
    return DisplayFor(currentLine(position), m_title, m_author, m_lineList.lines(),
                      kPreviewColours);
}

void SongEditor::refreshPreview() {
    const double position = m_player.currentPosition();
    m_view.showPosition(FormatNumber(position, m_locale));
    const DisplayedLines lines = preview(position);
    m_view.showPreviewLine(EditorView::Dong1, Tcvn3::toUnicode(lines.upper), lines.upperColour);
    m_view.showPreviewLine(EditorView::Dong2, Tcvn3::toUnicode(lines.lower), lines.lowerColour);
}
