#pragma once

#include "maker/editorview.h"
#include "maker/lyriclistmodel.h"
#include "maker/preview.h"
#include "maker/songhistory.h"
#include "maker/songstate.h"
#include "maker/timeshift.h"
#include "songdata/linetimes.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

class CommonDialog;
class MediaPlayer;
class MessageBoxes;

// The song being made in the timing editor and the commands on it:
// stamping, the list commands, music import, the preview, save and open.
// Texts are TCVN3 bytes. The window forwards the user's commands and shows
// what the editor hands its view; the edit-line dialog edits one line
// through it.
class SongEditor {
public:
    static const QByteArray kTitleLine;
    static const QByteArray kInsertedLine;

    // Starts with the title line alone; the view is not called before the
    // first command.
    SongEditor(MediaPlayer& player, CommonDialog& cd, MessageBoxes& boxes, EditorView& view);

    QByteArray title() const { return m_title; }
    // The author typing in the title or author box (undone as one change).
    void setTitle(const QByteArray& title);
    QByteArray author() const { return m_author; }
    void setAuthor(const QByteArray& author);
    LyricListModel& lineList() { return m_lineList; }
    const LyricListModel& lineList() const { return m_lineList; }
    // Selected row of `loi`, -1 for none: a timed line, or below them a
    // waiting one.
    int selected() const { return m_selected; }
    void setSelected(int index);
    // Path of the last imported music file.
    QString musicPath() const { return m_musicPath; }

    MediaPlayer& player() { return m_player; }
    CommonDialog& dialog() { return m_cd; }
    MessageBoxes& messageBoxes() { return m_boxes; }
    EditorView& view() { return m_view; }
    // The player takes `path` as the song's music, as an import does.
    void useMusic(const QString& path);

    // Regional format for numbers and dates, and today's date.
    QLocale locale() const { return m_locale; }
    void setLocale(const QLocale& locale);
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // Window load: the title line alone, empty title and author, nothing
    // selected. The music path is kept.
    void newSong();
    // "Create new file": the player emptied, the window's load again and
    // the controls in their design state. The music path is kept. A
    // changed song is offered for saving first.
    void newFile();
    // Appends the playing position, a blank and `lyric`.
    void stamp(const QByteArray& lyric);
    // Stamps the first waiting line with the playing position; false when
    // none waits.
    bool tap();
    // Takes the last stamp back: the last lyric line waits again, first.
    bool untap();
    // Lyric text pasted or imported: its lines wait below the timed ones.
    void addWaitingText(QStringView text);
    // Moves lines in time, as `shift` says.
    void shiftTimes(const TimeShift& shift);
    // Asks the author how to shift, then shifts.
    void askShiftTimes();
    // A whole song read from a file replaces this one, as one change.
    void replaceSong(const SongState& song, const QString& what);
    // Puts "0 Addtional lyric line" after the selected line and selects it.
    void insertLine();
    // Removes the selected line; never line 0.
    void deleteLine();
    bool hasSelectedLine() const { return m_selected >= 0 && m_selected < m_lineList.count(); }
    // Opens the edit-line dialog when a line is selected.
    void editLine();
    // The edit-line dialog's Update: the selected line becomes `line`, in
    // place, and nothing stays selected. Without a selection nothing changes.
    void updateSelectedLine(const QByteArray& line);
    void importMusic();
    // The font dialog for the preview, started from its font.
    void selectFont();
    // Default title and author line into empty boxes.
    void applySaveDefaults();
    // True when the song was written.
    bool save();
    void open();

    SongState state() const;
    void undo() { m_history.undo(); }
    void redo() { m_history.redo(); }
    SongHistory& history() { return m_history; }
    // The song changed since it was last saved, opened or started.
    bool isModified() const { return m_history.isModified(); }
    // Before the song goes: asks to save a changed song. False when the
    // author cancels, or wanted it saved and it was not.
    bool confirmDiscard();
    // Before a file of the timed lines is written: asks whether to go on
    // without the lines still waiting; true when none wait. `action` names
    // the command ("Save", "Export").
    bool acceptWaitingLeftOut(const QString& action);
    // A file name for the song: its title, without characters file names
    // cannot hold.
    QString suggestedFileName(const QString& extension) const;

    // Index of the current line at the playing position, and what the
    // preview shows for it. The lines' times are read once after each
    // change of the lines.
    int currentLine(double position) const;
    DisplayedLines preview(double position) const;
    // One tick of the preview timer: the playing position and the preview
    // lines for it.
    void refreshPreview();

private:
    void change(const QString& what, const std::function<void()>& edit,
                SongHistory::Kind kind = SongHistory::Kind::Other);
    void restore(const SongState& song);
    void showTitle(const QByteArray& title);
    void showAuthor(const QByteArray& author);
    MediaPlayer& m_player;
    CommonDialog& m_cd;
    MessageBoxes& m_boxes;
    EditorView& m_view;
    LyricListModel m_lineList;
    QByteArray m_title;
    QByteArray m_author;
    int m_selected = -1;
    QString m_musicPath;
    QLocale m_locale;
    mutable std::optional<LineTimes> m_times;
    mutable quint64 m_timesRevision = 0;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    SongHistory m_history{[this](const SongState& song) { restore(song); }};
};
