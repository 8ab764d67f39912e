#pragma once

#include "maker/editorview.h"
#include "maker/lyriclistmodel.h"
#include "maker/preview.h"
#include "songdata/linetimes.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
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
    void setTitle(const QByteArray& title);
    QByteArray author() const { return m_author; }
    void setAuthor(const QByteArray& author);
    LyricListModel& lineList() { return m_lineList; }
    const LyricListModel& lineList() const { return m_lineList; }
    // Selected index of `loi`, -1 for none.
    int selected() const { return m_selected; }
    void setSelected(int index);
    // Path of the last imported music file.
    QString musicPath() const { return m_musicPath; }

    MediaPlayer& player() { return m_player; }
    CommonDialog& dialog() { return m_cd; }
    MessageBoxes& messageBoxes() { return m_boxes; }

    // Regional format for numbers and dates, and today's date.
    QLocale locale() const { return m_locale; }
    void setLocale(const QLocale& locale);
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // Window load: the title line alone, empty title and author, nothing
    // selected. The music path is kept.
    void newSong();
    // "Create new file": the player emptied, the window's load again and
    // the controls in their design state. The music path is kept.
    void newFile();
    // Appends the playing position, a blank and `lyric`.
    void stamp(const QByteArray& lyric);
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
    void save();
    void open();

    // Index of the current line at the playing position, and what the
    // preview shows for it. The lines' times are read once after each
    // change of the lines.
    int currentLine(double position) const;
    DisplayedLines preview(double position) const;
    // One tick of the preview timer: the playing position and the preview
    // lines for it.
    void refreshPreview();

private:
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
};
