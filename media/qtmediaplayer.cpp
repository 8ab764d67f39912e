#include "media/qtmediaplayer.h"

#include "media/gstreamersources.h"
#include "media/midicontent.h"
#include "media/midiplayback.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QUrl>
#include <QVideoWidget>

#include <algorithm>
#include <cmath>

namespace {
// What URL put may open: a regular local file, named by a path (relative to
// the working folder) or a file: URL, or an http/https URL. Anything else
// (another scheme, a folder, a device, a FIFO) gives an empty URL and is
// never handed to the back end. Nothing is opened here.
QUrl openableUrl(const QString& text) {
    // Two letters at least: "C:/..." is a drive, not a scheme.
    static const QRegularExpression schemed(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QString scheme = schemed.match(text).captured(1).toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        const QUrl url(text);
        return url.isValid() && !url.host().isEmpty() ? url : QUrl();
    }
    QString path = text;
    // A file: URL names a local path. Text with another scheme is refused
    // below unless it names an existing file ("a:b.mp3").
    if (scheme == QLatin1String("file"))
        path = QUrl(text).toLocalFile();
    const QFileInfo info(path);
    // A file that reads as empty may be a kernel file that blocks readers;
    // an empty medium plays nothing anyway.
    if (path.isEmpty() || !info.isFile() || info.size() == 0)
        return QUrl();
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? QUrl() : QUrl::fromLocalFile(target);
}
// How often a playing medium is looked at for a stall.
constexpr int kStallCheckMs = 1000;
} // namespace

QtMediaPlayer::QtMediaPlayer(bool withVideo, QObject* parent) : MediaPlayer(parent) {
    restrictGStreamerSources();
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_audio->setVolume(m_volume / 100.0f);
    m_audio->setMuted(m_mute);
    m_player->setAudioOutput(m_audio);
    // A failed medium reads stopped, never playing.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { m_player->stop(); });
    // The stall watch runs only while QMediaPlayer plays, once a second.
    m_clock.start();
    m_stallTimer.setInterval(kStallCheckMs);
    connect(&m_stallTimer, &QTimer::timeout, this, &QtMediaPlayer::checkStall);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &QtMediaPlayer::watchStateChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::resumeAfterReopen);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::rewindAtEnd);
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
    m_stallWatch.reset();
    m_stallReopens = 0;
    m_resumeAtMs = -1;
}

void QtMediaPlayer::setURL(const QString& url) {
    release();
    m_url = url;
    m_opened = true;
    if (url.isEmpty())
        return;
    const QUrl source = openableUrl(url);
    // What cannot be opened reads stopped at once; nothing is built for it,
    // so putting it again and again stays cheap.
    if (source.isEmpty())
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
    m_resumeAtMs = -1;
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

void QtMediaPlayer::setStallPolicy(const StallWatch::Policy& policy) {
    m_stallWatch = StallWatch(policy);
}

void QtMediaPlayer::watchStateChanged() {
    checkStall();
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_stallTimer.start();
    else
        m_stallTimer.stop();
}

void QtMediaPlayer::checkStall() {
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    const StallWatch::Look look{m_clock.elapsed(), m_player->position(), m_player->duration(),
                                m_player->playbackState() == QMediaPlayer::PlayingState,
                                status == QMediaPlayer::LoadedMedia ||
                                    status == QMediaPlayer::BufferedMedia};
    if (m_stallWatch.observe(look))
        reopenStalled();
}

// Only a fresh source gets a stuck GStreamer pipeline going again; volume,
// mute and the picture's settings live outside it and stay.
void QtMediaPlayer::reopenStalled() {
    const QUrl source = m_player->source();
    const qint64 at = m_player->position();
    m_player->stop();
    m_player->setSource(QUrl());
    m_resumeAtMs = at > 0 ? at : -1;
    m_player->setSource(source);
    ++m_stallReopens;
    m_player->play();
}

// The control reads position 0 once a medium has ended, as after a stop;
// the next play starts from the beginning.
void QtMediaPlayer::rewindAtEnd() {
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player->setPosition(0);
}

void QtMediaPlayer::resumeAfterReopen() {
    if (m_resumeAtMs < 0)
        return;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        if (m_player->isSeekable())
            m_player->setPosition(m_resumeAtMs);
        // Seekability may be known only once buffered.
        if (m_player->isSeekable() || m_player->mediaStatus() == QMediaPlayer::BufferedMedia)
            m_resumeAtMs = -1;
        break;
    case QMediaPlayer::InvalidMedia:
        m_resumeAtMs = -1;
        break;
    default:
        break;
    }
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
