// The display timer Timer1: background video upkeep, time label, lyrics.
#include "playercore.h"

#include "mediaplayer.h"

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
    const qint32 active = m_settings.activecolor;
    const qint32 inactive = m_settings.inactivecolor.value();
    // A line past the end of `loi` reads as the empty text.
    const auto line = [this](int index) { return m_loi.value(index); };

    if (i == -1) {
        m_lines.showBytes(PlayerView::Dong1, m_tenbai);
        m_lines.setColor(PlayerView::Dong2, AuthorColor);
        m_lines.showBytes(PlayerView::Dong2, m_nguoilam);
    } else if (i == 0) {
        m_lines.setColor(PlayerView::Dong1, inactive);
        m_lines.showLyric(PlayerView::Dong1, line(1));
        m_lines.showLyric(PlayerView::Dong2, line(2));
        m_lines.setColor(PlayerView::Dong2, inactive);
    } else {
        // Odd lines on dong1, even lines on dong2.
        const bool odd = i % 2 == 1;
        m_lines.setColor(PlayerView::Dong1, odd ? active : inactive);
        m_lines.showLyric(PlayerView::Dong1, line(odd ? i : i + 1));
        m_lines.setColor(PlayerView::Dong2, odd ? inactive : active);
        m_lines.showLyric(PlayerView::Dong2, line(odd ? i + 1 : i));
    }
}
