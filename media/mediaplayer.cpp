/*
 * Holds the sound adjustments every back end shares: key, tempo and voice removal are clamped,
 * stored and passed on through applyAudioAdjustments only when they change; formatPosition gives
 * the control's position text.
 */
#include "media/mediaplayer.h"

#include <algorithm>
#include <cmath>

QString MediaPlayer::formatPosition(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    // Truncates: 125.9 s gives "02:05", 6000 s gives "100:00".
    const auto whole = static_cast<long long>(seconds);
    return QStringLiteral("%1:%2")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

void MediaPlayer::setKey(int semitones) {
    const int key = std::clamp(semitones, kMinKey, kMaxKey);
    if (key == m_key)
        return;
    m_key = key;
    applyAudioAdjustments();
}

void MediaPlayer::setTempo(int percent) {
    const int tempo = std::clamp(percent, kMinTempo, kMaxTempo);
    if (tempo == m_tempo)
        return;
    m_tempo = tempo;
    applyAudioAdjustments();
    // Only tempo changes how fast the position advances, so only it notifies.
    emit timelineChanged();
}

void MediaPlayer::setVoiceRemoval(bool on) {
    if (on == m_voiceRemoval)
        return;
    m_voiceRemoval = on;
    applyAudioAdjustments();
}
