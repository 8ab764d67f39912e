/*
 * A test double that records each call in `calls` as a string and keeps the URL, position, play
 * state and volume in memory the way a player would change them. The transport calls end in
 * timelineChanged, so listeners react as they would to a real back end. The volume, mute, stretch
 * and fullscreen setters only record and store. countOf counts recorded entries by name.
 */
#include "media/fakemediaplayer.h"

#include <algorithm>

void FakeMediaPlayer::setURL(const QString& url) {
    calls << QStringLiteral("URL=") + url;
    m_url = url;
    m_position = 0;
    // An empty URL stops; otherwise autoStart picks Playing or Stopped. The position restarts at 0
    // either way.
    if (url.isEmpty())
        m_state = Stopped;
    else
        m_state = autoStart() ? Playing : Stopped;
    emit timelineChanged();
}

void FakeMediaPlayer::close() {
    calls << QStringLiteral("close");
    m_url.clear();
    m_position = 0;
    m_state = Undefined;
    emit timelineChanged();
}

void FakeMediaPlayer::play() {
    calls << QStringLiteral("play");
    // Without a URL the state stays as it was, but the call is still recorded and announced.
    if (!m_url.isEmpty())
        m_state = Playing;
    emit timelineChanged();
}

void FakeMediaPlayer::stop() {
    calls << QStringLiteral("stop");
    m_state = Stopped;
    m_position = 0;
    emit timelineChanged();
}

void FakeMediaPlayer::pause() {
    calls << QStringLiteral("pause");
    // Only Playing becomes Paused; Stopped or Undefined stays unchanged.
    if (m_state == Playing)
        m_state = Paused;
    emit timelineChanged();
}

void FakeMediaPlayer::setCurrentPosition(double seconds) {
    calls << QStringLiteral("currentPosition=%1").arg(seconds);
    m_position = seconds;
    emit timelineChanged();
}

QString FakeMediaPlayer::currentPositionString() const {
    return m_url.isEmpty() ? QString() : formatPosition(m_position);
}

void FakeMediaPlayer::setVolume(int volume) {
    // Clamped before it is recorded, so setVolume(150) records "volume=100".
    m_volume = std::clamp(volume, 0, 100);
    calls << QStringLiteral("volume=%1").arg(m_volume);
}

void FakeMediaPlayer::setMute(bool mute) {
    calls << QStringLiteral("mute=%1").arg(mute ? "true" : "false");
    m_mute = mute;
}

void FakeMediaPlayer::setStretchToFit(bool on) {
    calls << QStringLiteral("stretchToFit=%1").arg(on ? "true" : "false");
    m_stretch = on;
}

void FakeMediaPlayer::setFullScreen(bool on) {
    calls << QStringLiteral("fullScreen=%1").arg(on ? "true" : "false");
    m_fullScreen = on;
}

int FakeMediaPlayer::countOf(const QString& name) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const QString& c) {
        // Matches a bare name or "name=value": countOf("mute") counts "mute=true", but not a
        // longer name such as "muteX".
        return c == name || c.startsWith(name + QLatin1Char('='));
    }));
}

void FakeMediaPlayer::setPlayState(int state) {
    m_state = state;
    emit timelineChanged();
}

void FakeMediaPlayer::applyAudioAdjustments() {
    // All three adjustments go into a single entry, so a test sees each apply call as one change.
    calls << QStringLiteral("audio=key %1 tempo %2 voiceRemoval %3")
                 .arg(key())
                 .arg(tempo())
                 .arg(voiceRemoval() ? 1 : 0);
}
