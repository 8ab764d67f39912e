// The display timer (`Timer1`): background video upkeep, time label, lyrics.
#include "player/playercore.h"

#include "media/mediaplayer.h"
#include "player/displayschedule.h"
#include "suite/lyricdisplay.h"

void PlayerCore::displayTick() {
    if (m_video.fullScreen())
        m_video.setFullScreen(false);
    if (!m_video.mute())
        m_video.setMute(true);
    if (m_video.playState() == MediaPlayer::Stopped) {
        m_videoRestarted = true;
        m_video.play();
    }
    setAnimationTimerEnabled(m_music.playState() != MediaPlayer::Stopped);
    if (m_video.playState() == MediaPlayer::Paused) {
        m_videoRestarted = true;
        m_video.play();
    }

    QString time = m_music.currentPositionString();
    if (!m_timeTextSet || time != m_timeText) {
        m_timeTextSet = true;
        m_timeText = std::move(time);
        m_view.setTimeText(m_timeText);
    }

    // One reading for the lines shown and the next tick: with two, a line
    // starting between them would be shown only at the tick after.
    const double position = m_music.currentPosition();
    const int i = m_intake.lineTimes().current(position - m_lyricOffsetMs / 1000.0);
    const DisplayColours colours{quint32(m_settings.activeColor),
                                 quint32(m_settings.inactiveColor.value())};
    const int writes = m_display.writes();
    const DisplayedLines shown =
        DisplayFor(i, m_intake.title(), m_intake.author(), m_intake.lines(), colours);
    if (shown.upperColour)
        m_display.setColor(PlayerView::Upper, qint32(*shown.upperColour));
    m_display.showBytes(PlayerView::Upper, shown.upper);
    m_display.setColor(PlayerView::Lower, qint32(shown.lowerColour));
    m_display.showBytes(PlayerView::Lower, shown.lower);
    if (m_display.writes() != writes)
        m_view.presentLines();
    scheduleDisplayTick(position);
}

// The next tick comes when the output can next change; the music's and the
// video's timeline signals bring it sooner.
void PlayerCore::scheduleDisplayTick(double position) {
    const DisplayMoment now{position, m_music.rate(), m_lyricOffsetMs / 1000.0,
                            m_music.playState() == MediaPlayer::Playing};
    int ms = MsToNextDisplayChange(m_intake.lineTimes(), now);
    // The last moment before a change is waited out a turn of the event
    // loop at a time, while the music moves on; music standing still (a
    // stall) gets a millisecond a tick.
    if (ms == 0 && now.position == m_lastNearPosition)
        ms = 1;
    m_lastNearPosition = ms == 0 ? now.position : -1;
    displayTimer.tickIn(ms);
}
