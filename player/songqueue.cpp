/*
 * Starts the next waiting drop file through the start callback when the music last seen playing
 * stops with the same URL still loaded.
 */
#include "player/songqueue.h"

#include "media/mediaplayer.h"

SongQueue::SongQueue(MediaPlayer& music, std::function<void(const QByteArray&)> start)
    : m_music(music), m_start(std::move(start)) {
    connect(&music, &MediaPlayer::timelineChanged, this, &SongQueue::timelineChanged);
}

void SongQueue::append(const QList<QByteArray>& songs) {
    m_waiting.append(songs);
}

void SongQueue::clear() {
    m_waiting.clear();
}

void SongQueue::timelineChanged() {
    const int state = m_music.playState();
    if (state == MediaPlayer::Playing) {
        m_playing = m_music.URL();
        return;
    }
    // Pausing keeps the remembered URL, so a paused song still counts as ended when it later
    // stops.
    if (state == MediaPlayer::Paused)
        return;
    // The same music went from playing to stopped: it ended.
    const bool ended =
        state == MediaPlayer::Stopped && !m_playing.isEmpty() && m_music.URL() == m_playing;
    // Cleared on every other state, so one end starts at most one song.
    m_playing.clear();
    if (ended && !m_waiting.isEmpty())
        m_start(m_waiting.takeFirst());
}
