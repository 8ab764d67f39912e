/*
 * Gives a MediaPlayer a transport bar: picture, seek slider, play, stop, tempo, mute and volume.
 * Each control sends its changes straight to the player, and a 200 ms poll reads the player's
 * state back into the controls. m_refreshing marks that read-back, so the signals the controls
 * emit while being set are not sent back to the player as commands.
 */
#include "maker/playerpanel.h"

#include "common/widgets/colours.h"
#include "common/widgets/plainlabel.h"
#include "media/mediaplayer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

QToolButton* TransportButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                             const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

int Milliseconds(double seconds) {
    // Non-finite or non-positive seconds give 0; 2.3456 s gives 2346 ms.
    return std::isfinite(seconds) && seconds > 0 ? int(std::lround(seconds * 1000)) : 0;
}

} // namespace

PlayerPanel::PlayerPanel(MediaPlayer& player, QWidget* parent) : QFrame(parent), m_player(player) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    // The player's own video widget is used when it offers one; otherwise a new black widget takes
    // its place and gets its parent from the layout.
    m_screen = player.videoWidget();
    m_borrowedScreen = m_screen != nullptr;
    if (!m_screen)
        m_screen = new QWidget;
    m_screen->setObjectName(QStringLiteral("screen"));
    SetBackground(m_screen, Qt::black);

    m_seek = new QSlider(Qt::Horizontal, this);
    m_seek->setObjectName(QStringLiteral("seek"));
    // Without tracking, a drag seeks once when the handle is released rather than on every move.
    m_seek->setTracking(false);
    m_play = TransportButton(this, "play", QStyle::SP_MediaPlay, tr("Play"));
    m_stop = TransportButton(this, "stop", QStyle::SP_MediaStop, tr("Stop"));
    m_mute = TransportButton(this, "mute", QStyle::SP_MediaVolume, tr("Mute"));
    m_mute->setCheckable(true);
    m_volume = new QSlider(Qt::Horizontal, this);
    m_volume->setObjectName(QStringLiteral("volume"));
    m_volume->setRange(0, 100);
    m_volume->setFixedWidth(70);
    m_time = new PlainLabel(this);
    m_time->setObjectName(QStringLiteral("time"));
    // Slower music while timing; the position, and so every stamp, stays in
    // the song's own time.
    m_tempo = new QComboBox(this);
    m_tempo->setObjectName(QStringLiteral("tempo"));
    // Each item's data is its percent, which setTempo receives and refresh looks up.
    for (const int percent : {50, 75, 100})
        m_tempo->addItem(QStringLiteral("%1 %").arg(percent), percent);
    m_tempo->setToolTip(tr("Speed of the music while you time it; times stay in the song's time"));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(m_play);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_time);
    buttons->addStretch();
    buttons->addWidget(m_tempo);
    buttons->addWidget(m_mute);
    buttons->addWidget(m_volume);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_screen, 1);
    layout->addWidget(m_seek);
    layout->addLayout(buttons);

    connect(m_play, &QToolButton::clicked, this, &PlayerPanel::playOrPause);
    connect(m_stop, &QToolButton::clicked, this, [this] {
        m_player.stop();
        refresh();
    });
    connect(m_mute, &QToolButton::toggled, this, [this](bool on) {
        if (!m_refreshing)
            m_player.setMute(on);
    });
    connect(m_volume, &QSlider::valueChanged, this, [this](int volume) {
        if (!m_refreshing)
            m_player.setVolume(volume);
    });
    // valueChanged also fires when refresh sets the value, and seek ignores it then.
    connect(m_seek, &QSlider::valueChanged, this, &PlayerPanel::seek);
    connect(m_tempo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_refreshing)
            m_player.setTempo(m_tempo->currentData().toInt());
    });

    m_poll.setInterval(200);
    connect(&m_poll, &QTimer::timeout, this, &PlayerPanel::refresh);
    m_poll.start();
    refresh();
}

PlayerPanel::~PlayerPanel() {
    // The picture widget belongs to the player, which may outlive us.
    if (m_borrowedScreen && m_screen)
        m_screen->setParent(nullptr);
}

void PlayerPanel::refresh() {
    m_refreshing = true;
    const bool playing = m_player.playState() == MediaPlayer::Playing;
    m_play->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    m_play->setToolTip(playing ? tr("Pause") : tr("Play"));
    const int length = Milliseconds(m_player.duration());
    m_seek->setEnabled(length > 0);
    // While the author holds the handle, the poll leaves range and value alone so the handle is
    // not pulled back.
    if (!m_seek->isSliderDown()) {
        m_seek->setRange(0, length);
        m_seek->setValue(Milliseconds(m_player.currentPosition()));
    }
    m_volume->setValue(m_player.volume());
    m_mute->setChecked(m_player.mute());
    // A player tempo that is not in the list leaves the box as it is.
    const int tempo = m_tempo->findData(m_player.tempo());
    if (tempo >= 0)
        m_tempo->setCurrentIndex(tempo);
    m_mute->setIcon(style()->standardIcon(m_player.mute() ? QStyle::SP_MediaVolumeMuted
                                                          : QStyle::SP_MediaVolume));
    const QString position = m_player.currentPositionString();
    // An empty position string clears the label instead of showing a bare " / " and length.
    m_time->setText(position.isEmpty() ? QString()
                                       : position + QStringLiteral(" / ") +
                                             MediaPlayer::formatPosition(m_player.duration()));
    m_refreshing = false;
}

void PlayerPanel::playOrPause() {
    if (m_player.playState() == MediaPlayer::Playing)
        m_player.pause();
    else
        m_player.play();
    refresh();
}

void PlayerPanel::seek(int milliseconds) {
    if (m_refreshing)
        return;
    // The slider works in milliseconds and the player takes seconds, so 83500 becomes 83.5.
    m_player.setCurrentPosition(milliseconds / 1000.0);
    refresh();
}
