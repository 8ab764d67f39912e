/*
 * Holds the song being timed and runs every editing command on it: the title, the author, the line
 * list with its timed rows and the waiting rows below them, and the selection. Each edit goes
 * through change(), which takes the state before and after and records the pair in the undo
 * history. Undo and redo come back through restore(), which pushes a stored state into the list
 * model and the view. Positions from the media player become stamps. refreshPreview picks the
 * current line through a cached LineTimes, which is rebuilt when the list's revision changes.
 */
#include "maker/songeditor.h"

#include "common/dialogs/commondialog.h"
#include "common/dialogs/fontselect.h"
#include "common/dialogs/messageboxes.h"
#include "maker/songconversion.h"
#include "maker/songfile.h"
#include "media/mediaplayer.h"
#include "songdata/numbertext.h"
#include "songdata/songrecord.h"
#include "songdata/tcvn3.h"
#include "songdata/timedline.h"

const QByteArray SongEditor::kTitleLine = QByteArrayLiteral("5.000000 </Title>");
const QByteArray SongEditor::kInsertedLine = QByteArrayLiteral("0 Addtional lyric line");

SongEditor::SongEditor(MediaPlayer& player, CommonDialog& cd, MessageBoxes& boxes, EditorView& view)
    : m_player(player), m_cd(cd), m_boxes(boxes), m_view(view) {
    m_lineList.setLines({kTitleLine});
}

SongState SongEditor::state() const {
    return {m_title, m_author, m_lineList.lines(), m_lineList.waiting()};
}

// The edit must change the state only inside edit. The history drops a pair of equal states, so an
// edit that changes nothing leaves no undo step.
void SongEditor::change(const QString& what, const std::function<void()>& edit,
                        SongHistory::Kind kind) {
    const SongState before = state();
    edit();
    m_history.record(what, before, state(), kind);
}

// The selection is cleared first so that no index points past a shorter list. The rows are reset
// only when the lines really differ, not when only the title, author or waiting lines change.
void SongEditor::restore(const SongState& song) {
    setSelected(-1);
    showTitle(song.title);
    showAuthor(song.author);
    if (song.lines != m_lineList.lines())
        m_lineList.setLines(song.lines);
    m_lineList.setWaiting(song.waiting);
}

// An equal title makes no view call.
void SongEditor::showTitle(const QByteArray& title) {
    if (title == m_title)
        return;
    m_title = title;
    m_view.showTitle(m_title);
}

void SongEditor::showAuthor(const QByteArray& author) {
    if (author == m_author)
        return;
    m_author = author;
    m_view.showAuthor(m_author);
}

void SongEditor::setTitle(const QByteArray& title) {
    change(
        QStringLiteral("Title"), [&] { showTitle(title); }, SongHistory::Kind::TitleTyping);
}

void SongEditor::setAuthor(const QByteArray& author) {
    change(
        QStringLiteral("Author"), [&] { showAuthor(author); }, SongHistory::Kind::AuthorTyping);
}

// Times are read through the locale, so the cached LineTimes is dropped and rebuilt on the next
// currentLine call.
void SongEditor::setLocale(const QLocale& locale) {
    m_locale = locale;
    m_times.reset();
}

void SongEditor::setSelected(int index) {
    // Any index outside -1 to rowCount - 1 counts as no selection. rowCount includes the waiting
    // rows, so a waiting row can be selected.
    if (index < -1 || index >= m_lineList.rowCount())
        index = -1;
    if (index == m_selected)
        return;
    m_selected = index;
    m_view.showSelection(index);
}

void SongEditor::newSong() {
    restore({{}, {}, {kTitleLine}, {}});
    m_history.reset();
}

void SongEditor::newFile() {
    if (!confirmDiscard())
        return;
    m_player.setURL(QString());
    newSong();
    m_view.resetControls();
    m_view.showMusic();
    refreshPreview();
}

void SongEditor::stamp(const QByteArray& lyric) {
    // The position is formatted with the editor's locale and converted to TCVN3, so the time, a
    // blank and the lyric form one TCVN3 line.
    const QString time = FormatNumber(m_player.currentPosition(), m_locale);
    change(QStringLiteral("Add lyric"),
           [&] { m_lineList.append(Tcvn3::fromUnicode(time) + ' ' + lyric); });
}

bool SongEditor::tap() {
    // With nothing waiting, no change is recorded.
    if (m_lineList.waiting().isEmpty())
        return false;
    const QString time = FormatNumber(m_player.currentPosition(), m_locale);
    change(QStringLiteral("Tap"), [&] {
        QList<QByteArray> waiting = m_lineList.waiting();
        const QByteArray lyric = waiting.takeFirst();
        // A selection on a waiting row is cleared before the rows move. A selected timed line
        // keeps its index, which still names the same line because the new stamp goes at the end.
        if (m_selected >= m_lineList.count())
            setSelected(-1);
        m_lineList.setWaiting(waiting);
        m_lineList.append(Tcvn3::fromUnicode(time) + ' ' + lyric);
    });
    return true;
}

bool SongEditor::untap() {
    const int last = m_lineList.count() - 1;
    // The first row is never taken back. With only that row left, there is nothing to untap.
    if (last < 1)
        return false;
    change(QStringLiteral("Take back"), [&] {
        const QByteArray lyric = getloi(m_lineList.line(last));
        setSelected(-1);
        m_lineList.removeAt(last);
        // The lyric goes in front of the waiting lines, so the next tap stamps it again.
        m_lineList.setWaiting(QList<QByteArray>{lyric} + m_lineList.waiting());
    });
    return true;
}

void SongEditor::addWaitingText(QStringView text) {
    const WaitingResult read = WaitingLinesFromText(text);
    // Nothing is added when any line is refused or no line is left. The warning gives the reason.
    if (!read.error.isEmpty()) {
        m_boxes.warning(QStringLiteral("The lyric text was not added: ") + read.error);
        return;
    }
    if (read.lines.isEmpty()) {
        m_boxes.warning(QStringLiteral("The lyric text was not added: it holds no lyric line."));
        return;
    }
    change(QStringLiteral("Paste lyrics"),
           [&] { m_lineList.setWaiting(m_lineList.waiting() + read.lines); });
}

// An unchanged result returns early, so change() records nothing. Otherwise the selection is
// cleared around setLines and then set back to the same index.
void SongEditor::shiftTimes(const TimeShift& shift) {
    change(QStringLiteral("Shift times"), [&] {
        const int selected = m_selected;
        const QList<QByteArray> shifted = ShiftTimes(m_lineList.lines(), shift, m_locale);
        if (shifted == m_lineList.lines())
            return;
        setSelected(-1);
        m_lineList.setLines(shifted);
        setSelected(selected);
    });
}

void SongEditor::askShiftTimes() {
    // Only a timed line counts as selected for the dialog. A selected waiting row is passed as -1.
    const std::optional<TimeShift> shift = m_view.askTimeShift(hasSelectedLine() ? m_selected : -1);
    if (shift)
        shiftTimes(*shift);
}

void SongEditor::replaceSong(const SongState& song, const QString& what) {
    change(what, [&] { restore(song); });
}

// The new line goes right after the selected timed line and becomes the selection. Without a timed
// line selected, nothing happens.
void SongEditor::insertLine() {
    const int selected = m_selected;
    if (!hasSelectedLine())
        return;
    change(QStringLiteral("Insert line"), [&] {
        m_lineList.insertAt(selected + 1, kInsertedLine);
        setSelected(selected + 1);
    });
}

void SongEditor::deleteLine() {
    const int selected = m_selected;
    if (selected >= m_lineList.count() && selected < m_lineList.rowCount()) {
        change(QStringLiteral("Delete line"), [&] {
            QList<QByteArray> waiting = m_lineList.waiting();
            waiting.removeAt(selected - m_lineList.count());
            setSelected(-1);
            m_lineList.setWaiting(waiting);
        });
        return;
    }
    // Row 0 is never deleted.
    if (selected == 0 || !hasSelectedLine())
        return;
    change(QStringLiteral("Delete line"), [&] {
        setSelected(-1);
        m_lineList.removeAt(selected);
    });
}

void SongEditor::editLine() {
    if (hasSelectedLine())
        m_view.showEditLineDialog();
}

void SongEditor::updateSelectedLine(const QByteArray& line) {
    const int selected = m_selected;
    if (!hasSelectedLine())
        return;
    // Removing and then inserting at the same index replaces the line in place. The selection is
    // cleared first, as updateSelectedLine promises.
    change(QStringLiteral("Edit line"), [&] {
        setSelected(-1);
        m_lineList.removeAt(selected);
        m_lineList.insertAt(selected, line);
    });
}

void SongEditor::importMusic() {
    // Filter index 2 starts the dialog on the MP3 entry. The chosen name is passed to useMusic as
    // it stands.
    m_cd.setFileDialog(QStringLiteral("Midi files|*.mid|MP3 files|*.mp3|All files (*.*)|*.*|"), 2,
                       QStringLiteral("mp3"), CommonDialog::OpenExistingFile,
                       QStringLiteral("Select the source file "));
    m_cd.ShowOpen();
    useMusic(m_cd.FileName);
}

void SongEditor::useMusic(const QString& path) {
    m_player.setURL(path);
    m_musicPath = path;
    m_view.showMusic();
}

void SongEditor::selectFont() {
    m_view.setPreviewFont(FontSelect(m_cd, m_view.previewFont()));
}

void SongEditor::applySaveDefaults() {
    const bool changed = isModified();
    // The defaults form one undoable change. change() records nothing when both boxes already hold
    // text.
    change(QStringLiteral("Default title"), [&] {
        if (m_title.isEmpty())
            showTitle(DefaultSongTitle());
        if (m_author.isEmpty())
            showAuthor(DefaultSongAuthor(m_today(), m_locale));
    });
    // The defaults are no change of the author's: a song left as it was
    // stays unchanged, even when the save is then cancelled.
    if (!changed)
        m_history.markSaved();
}

bool SongEditor::acceptWaitingLeftOut(const QString& action) {
    // With 3 lines waiting and action "Save", the question reads "3 lyric lines have no time yet
    // and will not be in the file. Save the timed lines?".
    const qsizetype waiting = m_lineList.waiting().size();
    if (waiting == 0)
        return true;
    const QString text =
        (waiting == 1 ? QStringLiteral("1 lyric line has")
                      : QStringLiteral("%1 lyric lines have").arg(waiting)) +
        QStringLiteral(" no time yet and will not be in the file. %1 the timed lines?").arg(action);
    return m_boxes.question(text, false) == MessageBoxes::Answer::Yes;
}

QString SongEditor::suggestedFileName(const QString& extension) const {
    QString name;
    // The title is simplified, which collapses runs of whitespace and trims the ends. Control
    // characters and the listed characters become "_", the name is cut to 100 characters, and
    // leading dots are dropped. The title "A: B?" gives "A_ B_" plus the extension. A title left
    // empty gives an empty name, with no extension.
    for (const QChar c : Tcvn3::toUnicode(m_title).simplified()) {
        const bool unfit =
            c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c);
        name += unfit ? QChar(u'_') : c;
    }
    name = name.left(100).trimmed();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name.isEmpty() ? QString() : name + extension;
}

// The order matters. The waiting check comes first, so a refusal changes nothing. The defaults go
// in before the record is built, so the file holds them. The history is marked saved only after a
// successful write.
bool SongEditor::save() {
    if (!acceptWaitingLeftOut(QStringLiteral("Save")))
        return false;
    applySaveDefaults();
    const QByteArray record = BuildSongRecord(m_title, m_author, m_lineList.lines());
    QString filename = suggestedFileName(QStringLiteral(".svl"));
    const bool written = SaveSongFile(record, m_cd, filename);
    // SaveSongFile empties filename when no file was chosen, so no report follows a cancelled
    // dialog.
    if (!filename.isEmpty())
        ReportSaved(m_boxes, filename, written);
    if (written)
        m_history.markSaved();
    return written;
}

bool SongEditor::confirmDiscard() {
    if (!isModified())
        return true;
    // Yes goes on only if the save then succeeds. Cancel falls through to false.
    switch (m_boxes.question(QStringLiteral("The song has changed. Save it first?"), true)) {
    case MessageBoxes::Answer::Yes:
        return save();
    case MessageBoxes::Answer::No:
        return true;
    case MessageBoxes::Answer::Cancel:
        break;
    }
    return false;
}

void SongEditor::open() {
    if (!confirmDiscard())
        return;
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
    // A record that fails CheckSongRecord is treated as not well formed and gets the same message
    // as a failed parse.
    const SongRecord song =
        CheckSongRecord(*content) ? ParseSongRecord(*content) : SongRecord{{}, {}, {}, false};
    if (!song.wellFormed) {
        m_boxes.plain(QStringLiteral("Invalid Sonvela file format"));
        return;
    }
    // An opened song replaces the state without an undo step, and reset makes it the unmodified
    // starting point.
    restore({song.title, song.author, song.lines, {}});
    m_history.reset();
}

int SongEditor::currentLine(double position) const {
    // LineTimes is built lazily, on the first call, after setLocale, or when the list's revision
    // has moved on. The mutable cache lets this const query fill it.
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
    // The position is read once, so the shown time, the sung-line mark and both preview rows refer
    // to the same moment.
    const double position = m_player.currentPosition();
    m_view.showPosition(FormatNumber(position, m_locale));
    const int current = currentLine(position);
    m_lineList.setSungLine(current);
    const DisplayedLines lines =
        DisplayFor(current, m_title, m_author, m_lineList.lines(), kPreviewColours);
    m_view.showPreviewLine(EditorView::Dong1, Tcvn3::toUnicode(lines.upper), lines.upperColour);
    m_view.showPreviewLine(EditorView::Dong2, Tcvn3::toUnicode(lines.lower), lines.lowerColour);
}
