#pragma once

#include "player/displaylines.h"
#include "player/dropfileops.h"
#include "player/playerview.h"
#include "songdata/linetimes.h"
#include "suite/dropfile.h"
#include "suite/playerlock.h"
#include "suite/playersettings.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

class MediaPlayer;

// The rules of the player's window `main`: start-up, settings, the drop-file
// intake, the display and animation ticks and the close. The window holds
// the layout and forwards its events here; tests drive it directly with a
// media test double and a recording view.
class PlayerCore : public QObject {
    Q_OBJECT
public:
    // `music` is WindowsMediaPlayer1, `video` the background video
    // WindowsMediaPlayer2.
    PlayerCore(const QString& programFolder, MediaPlayer& music, MediaPlayer& video,
               PlayerView& view, QObject* parent = nullptr);

    // Files in the program folder.
    QString programFolder() const { return m_folder; }
    QString settingsPath() const;
    QString markerPath() const;
    QString dropPath() const;
    QString archiveFolder() const;

    // Start: Initialize (fonts, archive folder, running marker), then Load
    // (settings, background video, start-up intake).
    void initialize();
    void load();

    // The drop file, at the end of Load and at every tick of Timer3.
    void startupIntake();
    void pollIntake();

    // Intake steps, also for the playlist's Play.
    // Reads a drop file's lines: music first, then the record's check and
    // split. A music value that may not reach the media engine is refused
    // before the engine sees it, with the reason on the display lines. True
    // when the music and the record were accepted.
    bool readSong(const DropFile& drop, bool keepUrl1);
    // `Label1` takes the current title.
    void showTitleOnPanel();
    // Copies a taken drop file's bytes to the archive under the current title.
    // Nothing is written through a link or outside the archive folder; the
    // view is told when that refuses the copy.
    bool archiveSong(const QByteArray& content);
    // Deletes the drop file; one that stays is not taken again.
    void deleteDropFile(const QByteArray& content);
    // Puts url2 into the background video again unless it is playing.
    void restartBackgroundVideo();

    void displayTick();   // Timer1
    void animationTick(); // Timer2

    // MouseUp of the close image: settings written, both media closed, the
    // window unloaded. The caller then ends the program.
    void closeSequence();
    // Unload of `main`: deletes the running marker.
    void unload();

    // The current song: hidden `tenbai`, `nguoilam`, `loi`; music `url1`.
    const QByteArray& tenbai() const { return m_tenbai; }
    const QByteArray& nguoilam() const { return m_nguoilam; }
    const QList<QByteArray>& loi() const { return m_loi; }
    const QString& url1() const { return m_url1; }

    // Display choices: font of `dong1`/`dong2`, `inactivecolor`,
    // `activecolor`, background of `Picture3`, `url2`.
    const PlayerSettings& settings() const { return m_settings; }
    void setDisplayFont(const QFont& font);
    void setActiveColor(qint32 color);
    void setInactiveColor(qint32 color);
    void setTextBackground(qint32 color);
    void setUrl2(const QString& url);

    void setTimer1Enabled(bool on);
    void setTimer2Enabled(bool on);
    int animframe() const { return m_animframe; }

    // Test seams.
    void setFileOps(DropFileOps ops) { m_ops = std::move(ops); }
    void setRandom(std::function<double()> random) { m_random = std::move(random); }

    QTimer Timer1; // display, 1 ms, off at start
    QTimer Timer2; // animation, 50 ms at start, on
    QTimer Timer3; // drop-file poll, 3000 ms, always on

    static constexpr qint32 ErrorColor = 0x000000FF;
    static constexpr qint32 AuthorColor = 0x0080FFFF;
    static const char* const StartCaption1;
    static const char* const StartCaption2;

private:
    // The drop file's bytes when one is to be taken now.
    std::optional<QByteArray> lookForDropFile();
    void showRejected();
    void showRefusedMusic(const QString& reason);
    // A drop file too large to be a song: shown as a rejected record, deleted.
    bool rejectOversized(const QString& path);
    void applySettings();

    QString m_folder;
    MediaPlayer& m_music;
    MediaPlayer& m_video;
    PlayerView& m_view;
    DisplayLines m_lines;
    DropFileOps m_ops;
    std::function<double()> m_random;

    PlayerSettings m_settings;
    QByteArray m_tenbai;
    QByteArray m_nguoilam;
    QList<QByteArray> m_loi;
    LineTimes m_lineTimes; // the times of m_loi, read once per song
    QString m_url1;
    QString m_timeText;
    bool m_timeTextSet = false;
    quint8 m_animframe = 0;
    bool m_unloaded = false;
    PlayerLock m_lock; // held while the player runs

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
