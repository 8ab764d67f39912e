#include "qtmediaplayer.h"

#include "midicontent.h"
#include "midiplayback.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QUrl>
#include <QVideoWidget>

#include <algorithm>
#include <cmath>

namespace {
// A path (absolute or relative to the working folder) or a URL.
QUrl mediaUrl(const QString& text) {
    if (QFileInfo::exists(text))
        return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
    return QUrl::fromUserInput(text, QDir::currentPath(), QUrl::AssumeLocalFile);
}
} // namespace

QtMediaPlayer::QtMediaPlayer(bool withVideo, QObject* parent)
    : MediaPlayer(parent), m_player(new QMediaPlayer(this)), m_audio(new QAudioOutput(this)) {
    m_audio->setVolume(m_volume / 100.0f);
    m_audio->setMuted(m_mute);
    m_player->setAudioOutput(m_audio);
    // A failed medium reads stopped, never playing.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { m_player->stop(); });
    if (withVideo) {
        m_video = new QVideoWidget;
        m_video->setAspectRatioMode(Qt::KeepAspectRatio);
        m_video->installEventFilter(this);
        m_player->setVideoOutput(m_video.data());
    }
}

QtMediaPlayer::~QtMediaPlayer() {
    release();
    if (m_video && !m_video->parentWidget())
        delete m_video.data();
}

void QtMediaPlayer::release() {
    m_midi.reset();
    m_player->stop();
    m_player->setSource(QUrl());
}

void QtMediaPlayer::setURL(const QString& url) {
    release();
    m_url = url;
    m_opened = true;
    if (url.isEmpty())
        return;
    const QUrl source = mediaUrl(url);
    // A missing file reads stopped at once; nothing is built for it, so
    // putting it again and again stays cheap.
    if (source.isLocalFile() && !QFileInfo(source.toLocalFile()).isFile())
        return;
    if (source.isLocalFile() && isMidiFile(source.toLocalFile())) {
        m_midi = std::make_unique<MidiPlayback>(source.toLocalFile());
        m_midi->setVolume(m_volume / 100.0);
        m_midi->setMuted(m_mute);
        if (autoStart())
            m_midi->play();
        return;
    }
    m_player->setSource(source);
    if (autoStart())
        m_player->play();
}

void QtMediaPlayer::close() {
    release();
    m_url.clear();
    m_opened = false;
}

void QtMediaPlayer::play() {
    if (m_midi)
        m_midi->play();
    else if (!m_url.isEmpty() && m_player->mediaStatus() != QMediaPlayer::InvalidMedia)
        m_player->play();
}

void QtMediaPlayer::stop() {
    if (m_midi)
        m_midi->stop();
    else
        m_player->stop();
}

void QtMediaPlayer::pause() {
    if (playState() != Playing)
        return;
    if (m_midi)
        m_midi->pause();
    else
        m_player->pause();
}

double QtMediaPlayer::currentPosition() const {
    if (m_midi)
        return m_midi->position();
    return m_player->position() / 1000.0;
}

void QtMediaPlayer::setCurrentPosition(double seconds) {
    if (!std::isfinite(seconds))
        return;
    if (m_midi)
        m_midi->setPosition(seconds);
    else
        m_player->setPosition(static_cast<qint64>(std::max(0.0, seconds) * 1000));
}

double QtMediaPlayer::duration() const {
    if (m_midi)
        return m_midi->duration();
    return m_player->duration() / 1000.0;
}

QString QtMediaPlayer::currentPositionString() const {
    return m_url.isEmpty() ? QString() : formatPosition(currentPosition());
}

void QtMediaPlayer::setVolume(int volume) {
    m_volume = std::clamp(volume, 0, 100);
    m_audio->setVolume(m_volume / 100.0f);
    if (m_midi)
        m_midi->setVolume(m_volume / 100.0);
}

void QtMediaPlayer::setMute(bool mute) {
    m_mute = mute;
    m_audio->setMuted(mute);
    if (m_midi)
        m_midi->setMuted(mute);
}

void QtMediaPlayer::setStretchToFit(bool on) {
    m_stretchToFit = on;
    if (m_video)
        m_video->setAspectRatioMode(on ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
}

bool QtMediaPlayer::fullScreen() const {
    return m_video ? m_video->isFullScreen() : m_fullScreen;
}

void QtMediaPlayer::setFullScreen(bool on) {
    if (m_video)
        m_video->setFullScreen(on);
    else
        m_fullScreen = on;
}

int QtMediaPlayer::playState() const {
    if (!m_opened)
        return Undefined;
    if (m_midi)
        return m_midi->state();
    switch (m_player->playbackState()) {
    case QMediaPlayer::PlayingState:
        return Playing;
    case QMediaPlayer::PausedState:
        return Paused;
    case QMediaPlayer::StoppedState:
        break;
    }
    return Stopped;
}

QWidget* QtMediaPlayer::videoWidget() {
    return m_video.data();
}

double QtMediaPlayer::outputPeak() const {
    return m_midi ? m_midi->outputPeak() : -1.0;
}

// Every press on the picture is a MouseDown; a double click is a DoubleClick.
// The event type is checked first: the picture also passes here while it is
// being destroyed.
bool QtMediaPlayer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && watched == m_video)
        emit mouseDown(static_cast<int>(static_cast<QMouseEvent*>(event)->button()));
    else if (type == QEvent::MouseButtonDblClick && watched == m_video)
        emit doubleClick();
    return MediaPlayer::eventFilter(watched, event);
}
