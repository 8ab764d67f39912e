/*
 * Keeps the player's rules apart from the window: it owns the settings, song intake, live lock and
 * song queue, and ties both media players to the display, animation and drop-poll timers. The
 * queue hands songs to the intake, which switches the display timer and reports new music,
 * re-emitted as musicStarted.
 */
#include "player/playercore.h"

#include "media/mediaplayer.h"
#include "suite/programfiles.h"

#include <QRandomGenerator>

#include <algorithm>

const char* const PlayerCore::StartCaption1 = "Sonvela Player version 3.00-RD-220804";
const char* const PlayerCore::StartCaption2 = "Waiting for a song...";

// Both the shipped files and the written files then come from the one folder.
PlayerCore::PlayerCore(const QString& programFolder, MediaPlayer& music, MediaPlayer& video,
                       PlayerView& view, QObject* parent)
    : PlayerCore(ProgramFolders{programFolder, programFolder, false}, music, video, view, parent) {}

// m_intake takes m_display and m_settings, and m_queue's callback uses m_intake; declaration order
// builds each before its user, so keep that order.
PlayerCore::PlayerCore(const ProgramFolders& folders, MediaPlayer& music, MediaPlayer& video,
                       PlayerView& view, QObject* parent)
    : QObject(parent), m_shipped(folders.shipped), m_folder(folders.data), m_music(music),
      m_video(video), m_view(view), m_display(view),
      m_random([] { return QRandomGenerator::global()->generateDouble(); }),
      m_settings(PlayerSettings::defaults(folders.shipped)),
      m_intake(folders.data, music, video, view, m_display, m_settings,
               [this](bool on) { setDisplayTimerEnabled(on); }),
      m_lock(folders.data),
      m_queue(music, [this](const QByteArray& song) { m_intake.takeSong(song); }) {
    displayTimer.setObjectName(QStringLiteral("Timer1"));
    animationTimer.setObjectName(QStringLiteral("Timer2"));
    // Intervals only: nothing here starts a timer.
    animationTimer.setInterval(50);
    dropPollTimer.setObjectName(QStringLiteral("Timer3"));
    dropPollTimer.setInterval(3000);
    connect(&displayTimer, &DisplayTimer::timeout, this, &PlayerCore::displayTick);
    // Timeline changes of the music ask the display timer for a tick soon.
    connect(&music, &MediaPlayer::timelineChanged, &displayTimer, &DisplayTimer::tickSoon);
    connect(&video, &MediaPlayer::timelineChanged, this, &PlayerCore::videoTimelineChanged);
    connect(&animationTimer, &QTimer::timeout, this, &PlayerCore::animationTick);
    connect(&dropPollTimer, &QTimer::timeout, this, [this] { m_intake.poll(); });
    m_intake.setMusicStartedHandler([this](const QByteArray& title) { emit musicStarted(title); });
}

QString PlayerCore::settingsPath() const {
    return ProgramFiles::settings(m_folder);
}

QString PlayerCore::markerPath() const {
    return ProgramFiles::marker(m_folder);
}

QString PlayerCore::dropPath() const {
    return ProgramFiles::dropFile(m_folder);
}

QString PlayerCore::archiveFolder() const {
    return ProgramFiles::archive(m_folder);
}

void PlayerCore::setDisplayFont(const QFont& font) {
    m_settings.fontName = font.family();
    m_settings.fontSize = static_cast<float>(font.pointSizeF());
    m_settings.bold = font.bold();
    m_settings.italic = font.italic();
    m_settings.underline = font.underline();
    m_settings.strikethrough = font.strikeOut();
    // The view gets a font built from the updated settings, so what is shown matches what is
    // saved.
    m_view.setLineFont(DisplayFont(m_settings));
}

void PlayerCore::setActiveColor(qint32 color) {
    m_settings.activeColor = color;
}

void PlayerCore::setInactiveColor(qint32 color) {
    m_settings.inactiveColor = InactiveColor::fromNumber(color);
}

void PlayerCore::setTextBackground(qint32 color) {
    m_settings.textBackground = color;
    m_view.setTextBackground(color);
}

void PlayerCore::setBackgroundVideo(const QString& url) {
    m_settings.backgroundVideo = url;
}

void PlayerCore::setLyricOffsetMs(int ms) {
    // 1500 becomes 1000 and -2000 becomes -1000; the early tick then shows the new offset.
    m_lyricOffsetMs = std::clamp(ms, kMinLyricOffsetMs, kMaxLyricOffsetMs);
    displayTimer.tickSoon();
}

void PlayerCore::videoTimelineChanged() {
    // While the video plays the restart flag clears; a stopped video asks for a display tick only
    // when no restart is pending, so a video that will not play is not retried on every change.
    if (m_video.playState() == MediaPlayer::Playing)
        m_videoRestarted = false;
    else if (!m_videoRestarted)
        displayTimer.tickSoon();
}

void PlayerCore::setDisplayTimerEnabled(bool on) {
    // Calls that match the current state change nothing.
    if (on && !displayTimer.isActive())
        displayTimer.start();
    else if (!on && displayTimer.isActive())
        displayTimer.stop();
}

void PlayerCore::setAnimationTimerEnabled(bool on) {
    // Starting a running timer would restart its interval.
    if (on && !animationTimer.isActive())
        animationTimer.start();
    else if (!on && animationTimer.isActive())
        animationTimer.stop();
}
