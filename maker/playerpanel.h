#pragma once

#include <QFrame>
#include <QTimer>

class MediaPlayer;
class QComboBox;
class QLabel;
class QSlider;
class QToolButton;

// The media player control's own full user interface: the picture area,
// a position slider, play/pause, stop, the tempo for timing, mute and volume.
class PlayerPanel : public QFrame {
    Q_OBJECT
public:
    explicit PlayerPanel(MediaPlayer& player, QWidget* parent = nullptr);
    ~PlayerPanel() override;

    // Brings the buttons and sliders up to the player's state.
    void refresh();

private:
    void playOrPause();
    void seek(int milliseconds);

    MediaPlayer& m_player;
    QWidget* m_screen = nullptr;
    bool m_borrowedScreen = false;
    QSlider* m_seek = nullptr;
    QToolButton* m_play = nullptr;
    QToolButton* m_stop = nullptr;
    QToolButton* m_mute = nullptr;
    QSlider* m_volume = nullptr;
    QLabel* m_time = nullptr;
    QComboBox* m_tempo = nullptr;
    QTimer m_poll;
    bool m_refreshing = false;
};
