#pragma once

#include "player/dropfileops.h"
#include "songdata/linetimes.h"
#include "suite/dropfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class DisplayLines;
class MediaPlayer;
class PlayerView;
struct PlayerSettings;

// Taking a song from the drop file sonvela.dat: the look at start and at
// every poll, the read, the archive copy and the delete. It holds the song
// taken last; the display tick shows it.
class SongIntake {
public:
    // `lines` are the display labels' writer, shared with the display tick;
    // `settings` give the background video; `setDisplayTimer` turns the
    // display timer on and off.
    SongIntake(const QString& programFolder, MediaPlayer& music, MediaPlayer& video,
               PlayerView& view, DisplayLines& lines, const PlayerSettings& settings,
               std::function<void(bool)> setDisplayTimer);

    // The drop file at the end of the player's Load, and at every poll.
    void startup();
    void poll();

    // Intake steps, also for the playlist's Play.
    // Reads a drop file's lines: music first, then the record's check and
    // split. A music value that may not reach the media engine is refused
    // before the engine sees it, with the reason on the display lines. True
    // when the music and the record were accepted.
    bool readSong(const DropFile& drop, bool keepMusicPath);
    // The panel's song title label takes the current title.
    void showTitleOnPanel();
    // Copies a taken drop file's bytes to the archive under the current title.
    // Nothing is written through a link or outside the archive folder; the
    // view is told when that refuses the copy.
    bool archiveSong(const QByteArray& content);
    // Deletes the drop file; one that stays is not taken again.
    void deleteDropFile(const QByteArray& content);
    // Puts the background video in again unless it is playing.
    void restartBackgroundVideo();

    // A song opened from files (its drop file's bytes): shown, played and
    // archived as a dropped one. True when it was accepted.
    bool takeSong(const QByteArray& content);
    // Keeps a song in the archive under its own title without playing it.
    bool keepSong(const QByteArray& content);

    // The current song (TCVN3 bytes) and the music path of the last drop file.
    const QByteArray& title() const { return m_title; }
    const QByteArray& author() const { return m_author; }
    const QList<QByteArray>& lines() const { return m_lines; }
    const LineTimes& lineTimes() const { return m_lineTimes; }
    const QString& musicPath() const { return m_musicPath; }

    // Told each time new music starts with the title of its song, empty when
    // the song's record was rejected.
    void setMusicStartedHandler(std::function<void(const QByteArray& title)> handler) {
        m_musicStarted = std::move(handler);
    }

    // Test seam.
    void setFileOps(DropFileOps ops) { m_ops = std::move(ops); }

    static constexpr qint32 ErrorColor = 0x000000FF;

private:
    // The drop file's bytes when one is to be taken now.
    std::optional<QByteArray> lookForDropFile();
    void showRejected();
    void showRefusedMusic(const QString& reason);
    // A drop file too large to be a song: shown as a rejected record, deleted.
    bool rejectOversized(const QString& path);
    bool archiveAs(const QByteArray& title, const QByteArray& content);

    QString m_folder;
    MediaPlayer& m_music;
    MediaPlayer& m_video;
    PlayerView& m_view;
    DisplayLines& m_display;
    const PlayerSettings& m_settings;
    std::function<void(bool)> m_setDisplayTimer;
    DropFileOps m_ops;
    std::function<void(const QByteArray&)> m_musicStarted;

    QByteArray m_title;
    QByteArray m_author;
    QList<QByteArray> m_lines;
    LineTimes m_lineTimes; // the times of m_lines, read once per song
    QString m_musicPath;

    // A drop file that was taken but could not be deleted.
    struct Stamp {
        QByteArray content;
        QDateTime modified;
    };
    std::optional<Stamp> m_undeleted;
    // A drop file seen without both line ends: it may still be in the
    // writing, so it is taken as it stands only when the next look finds it
    // unchanged.
    std::optional<QByteArray> m_incomplete;
};
