#pragma once

#include "maker/lyriclistmodel.h"
#include "maker/preview.h"
#include "songdata/linetimes.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class CommonDialog;
class MediaPlayer;
class MessageBoxes;

// The song being made in the timing editor and the commands on it:
// stamping, the list commands, music import, save and open. Texts are
// TCVN3 bytes. The window shows this state and forwards the user's
// commands; the edit-line dialog edits one line through it.
class SongEditor : public QObject {
    Q_OBJECT
public:
    static const QByteArray kTitleLine;
    static const QByteArray kInsertedLine;

    SongEditor(MediaPlayer& player, CommonDialog& cd, MessageBoxes& boxes,
               QObject* parent = nullptr);

    QByteArray title() const { return m_title; }
    void setTitle(const QByteArray& title);
    QByteArray author() const { return m_author; }
    void setAuthor(const QByteArray& author);
    LyricListModel& loi() { return m_loi; }
    const LyricListModel& loi() const { return m_loi; }
    // Selected index of `loi`, -1 for none.
    int selected() const { return m_selected; }
    void setSelected(int index);
    // Path of the last imported music file.
    QString bainhac() const { return m_bainhac; }

    MediaPlayer& player() { return m_player; }
    CommonDialog& cd() { return m_cd; }
    MessageBoxes& boxes() { return m_boxes; }

    // Regional format for numbers and dates, and today's date.
    QLocale locale() const { return m_locale; }
    void setLocale(const QLocale& locale);
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // Window load: the title line alone, empty title and author, nothing
    // selected. The music path is kept.
    void newSong();
    // Appends the playing position, a blank and `lyric`.
    void stamp(const QByteArray& lyric);
    // Puts "0 Addtional lyric line" after the selected line and selects it.
    void insertLine();
    // Removes the selected line; never line 0.
    void deleteLine();
    bool hasSelectedLine() const { return m_selected >= 0 && m_selected < m_loi.count(); }
    // The edit-line dialog's Update: the selected line becomes `line`, in
    // place, and nothing stays selected. Without a selection nothing changes.
    void updateSelectedLine(const QByteArray& line);
    void importMusic();
    // Default title and author line into empty boxes.
    void applySaveDefaults();
    void save();
    void open();

    // Index of the current line at the playing position, and what the
    // preview shows for it. The lines' times are read once after each
    // change of the lines.
    int currentLine(double position) const;
    DisplayedLines preview(double position) const;

signals:
    void titleChanged();
    void authorChanged();
    void selectionChanged(int index);

private:
    MediaPlayer& m_player;
    CommonDialog& m_cd;
    MessageBoxes& m_boxes;
    LyricListModel m_loi;
    QByteArray m_title;
    QByteArray m_author;
    int m_selected = -1;
    QString m_bainhac;
    QLocale m_locale;
    mutable std::optional<LineTimes> m_times;
    mutable quint64 m_timesRevision = 0;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
};
