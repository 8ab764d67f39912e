// The display timer Timer1: background video upkeep, time label, lyrics.
#include "player/playercore.h"

#include "media/mediaplayer.h"
#include "suite/lyricdisplay.h"

void PlayerCore::displayTick() {
    if (m_video.fullScreen())
        m_video.setFullScreen(false);
    if (!m_video.mute())
        m_video.setMute(true);
    if (m_video.playState() == MediaPlayer::Stopped)
        m_video.play();
    setTimer2Enabled(m_music.playState() != MediaPlayer::Stopped);
    if (m_video.playState() == MediaPlayer::Paused)
        m_video.play();

    QString time = m_music.currentPositionString();
    if (!m_timeTextSet || time != m_timeText) {
        m_timeTextSet = true;
        m_timeText = std::move(time);
        m_view.setTimeText(m_timeText);
    }

    const int i = m_lineTimes.current(m_music.currentPosition());
    const DisplayColours colours{quint32(m_settings.activecolor),
                                 quint32(m_settings.inactivecolor.value())};
    const DisplayedLines shown = DisplayFor(i, m_tenbai, m_nguoilam, m_loi, colours);
    if (shown.upperColour)
        m_lines.setColor(PlayerView::Dong1, qint32(*shown.upperColour));
    m_lines.showBytes(PlayerView::Dong1, shown.upper);
    m_lines.setColor(PlayerView::Dong2, qint32(shown.lowerColour));
    m_lines.showBytes(PlayerView::Dong2, shown.lower);
}
