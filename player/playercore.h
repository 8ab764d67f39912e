#pragma once

#include "player/displaylines.h"
#include "player/displaytimer.h"
#include "player/playerview.h"
#include "player/songintake.h"
#include "player/songqueue.h"
#include "suite/playerlock.h"
#include "suite/playersettings.h"
#include "suite/programfolders.h"

#include <QObject>
#include <QTimer>
#include <functional>

class MediaPlayer;

// The rules of the player's window `main`: start-up, settings, the display
// and animation ticks and the close; the drop file goes to its SongIntake.
// The window holds the layout and forwards its events here; tests drive it
// directly with a media test double and a recording view.
class PlayerCore : public QObject {
    Q_OBJECT
public:
    // `music` is WindowsMediaPlayer1, `video` the background video
    // WindowsMediaPlayer2.
    PlayerCore(const QString& programFolder, MediaPlayer& music, MediaPlayer& video,
               PlayerView& view, QObject* parent = nullptr);
    // Shipped files (fonts, default video) from `folders.shipped`, the files
    // the player writes in `folders.data`.
    PlayerCore(const ProgramFolders& folders, MediaPlayer& music, MediaPlayer& video,
               PlayerView& view, QObject* parent = nullptr);

    // The folder of the files the player writes, and of its shipped files.
    QString programFolder() const { return m_folder; }
    QString shippedFolder() const { return m_shipped; }
    QString settingsPath() const;
    QString markerPath() const;
    QString dropPath() const;
    QString archiveFolder() const;

    // Start: Initialize (fonts, archive folder, running marker), then Load
    // (settings, background video, start-up intake).
    void initialize();
    void load();
    // Takes the live sign (sonvela.lock) before start-up; false when another
    // live player holds it. Initialize takes it too.
    bool holdLiveSign() { return m_lock.hold(); }

    // The drop-file intake and the song it took last.
    SongIntake& intake() { return m_intake; }
    const SongIntake& intake() const { return m_intake; }

    // Opens songs from files (paths relative to `workingFolder`): the first
    // that reads is sung at once, the others wait in order and are kept in
    // the archive now. Returns the refusals, one a file.
    QStringList openSongs(const QStringList& files, const QString& workingFolder);
    SongQueue& songQueue() { return m_queue; }

    // Moves the music by `seconds`, kept within the song; the lines follow.
    void seekBy(double seconds);
    void seekToStart();
    static constexpr double kSeekStep = 5.0;

    void displayTick();   // displayTimer
    void animationTick(); // animationTimer

    // MouseUp of the close image: settings written, both media closed, the
    // window unloaded. The caller then ends the program.
    void closeSequence();
    // Unload of `main`: deletes the running marker.
    void unload();

    // Display choices: font of both display lines, the inactive and active
    // colours, the text background and the background video.
    const PlayerSettings& settings() const { return m_settings; }
    void setDisplayFont(const QFont& font);
    void setActiveColor(qint32 color);
    void setInactiveColor(qint32 color);
    void setTextBackground(qint32 color);
    void setBackgroundVideo(const QString& url);

    // Lyric delay against the music, for outputs that lag (Bluetooth, HDMI):
    // a positive offset shows each line that much later.
    static constexpr int kMinLyricOffsetMs = -1000;
    static constexpr int kMaxLyricOffsetMs = 1000;
    int lyricOffsetMs() const { return m_lyricOffsetMs; }
    void setLyricOffsetMs(int ms); // clamped

    void setDisplayTimerEnabled(bool on);
    void setAnimationTimerEnabled(bool on);
    int animationFrame() const { return m_animationFrame; }

    // Test seam.
    void setRandom(std::function<double()> random) { m_random = std::move(random); }

    DisplayTimer displayTimer; // `Timer1`: ticks when the display can change, off at start
    QTimer animationTimer;     // `Timer2`: 50 ms at start, on
    QTimer dropPollTimer;      // `Timer3`: 3000 ms, always on

    static constexpr qint32 AuthorColor = 0x0080FFFF;

signals:
    // New music started; `title` is its song's, empty for a rejected record.
    void musicStarted(const QByteArray& title);

public:
    static const char* const StartCaption1;
    static const char* const StartCaption2;

private:
    void applySettings();
    void videoTimelineChanged();
    void scheduleDisplayTick(double position);

    QString m_shipped;
    QString m_folder;
    MediaPlayer& m_music;
    MediaPlayer& m_video;
    PlayerView& m_view;
    DisplayLines m_display; // shared with the intake
    std::function<double()> m_random;

    PlayerSettings m_settings;
    SongIntake m_intake;
    QString m_timeText;
    bool m_timeTextSet = false;
    quint8 m_animationFrame = 0;
    bool m_unloaded = false;
    int m_lyricOffsetMs = 0;
    // The display put the stopped background video on again and waits to
    // hear it play; a video that will not play is tried again at the
    // heartbeat, not at once.
    bool m_videoRestarted = false;
    // The music's position at the last tick that found a change less than a
    // millisecond away; -1 when the last did not.
    double m_lastNearPosition = -1;
    PlayerLock m_lock; // held while the player runs
    SongQueue m_queue;
};
