/*
 * Plays one medium at a time by building a Medium in open and dropping it in release. A Medium
 * holds optional MIDI levelling, the audio effects with their sink, an optional video sink and a
 * MediaPipeline wired to them. Play, pause and stop drive the pipeline, while m_wanted records the
 * state the control reports; playState lets a missing or failed pipeline override it. Volume,
 * mute, key, tempo and voice removal live on the player, go into each new Medium and reach the
 * current one when changed. Every change goes through notifyTimeline, which merges them into one
 * queued timelineChanged.
 */
#include "media/gstmediaplayer.h"

#include "media/audioeffects.h"
#include "media/frameslot.h"
#include "media/gstreamersources.h"
#include "media/mediapipeline.h"
#include "media/mediasource.h"
#include "media/midicontent.h"
#include "media/midilevelling.h"
#include "media/videopicture.h"
#include "media/videosink.h"

#include <gst/gst.h>

#include <algorithm>
#include <cmath>

// Everything one medium needs; the pipeline shuts down before the parts it
// calls into go.
struct GstMediaPlayer::Medium {
    // Declared first, so destroyed last: the pipeline's element-setup handler and buffer probe
    // call into it.
    std::unique_ptr<MidiLevelling> levelling;
    std::unique_ptr<AudioEffects> effects;
    std::unique_ptr<VideoSink> video;
    std::unique_ptr<MediaPipeline> pipeline;

    ~Medium() {
        // The check covers a Medium destroyed before open filled it in.
        if (effects)
            effects->freeze();
        // Shut down first, while the effects, video sink and levelling it calls into still exist.
        pipeline.reset();
    }
};

GstMediaPlayer::GstMediaPlayer(bool withVideo, QObject* parent)
    : MediaPlayer(parent), m_withVideo(withVideo) {
    restrictGStreamerSources();
    // Audio only: no frame slot and no picture, so videoWidget returns null and updateVideoBox
    // does nothing.
    if (!withVideo)
        return;
    // Shared by the painting widget and every VideoSink built in open, so one widget serves each
    // medium in turn.
    m_frames = std::make_shared<FrameSlot>();
    m_picture = new VideoPicture(m_frames);
    connect(m_picture, &VideoPicture::pressed, this, &MediaPlayer::mouseDown);
    connect(m_picture, &VideoPicture::doubleClicked, this, &MediaPlayer::doubleClick);
    connect(m_picture, &VideoPicture::boxChanged, this, &GstMediaPlayer::updateVideoBox);
}

GstMediaPlayer::~GstMediaPlayer() {
    // Drops the medium first, so its video sink is gone before the picture is deleted.
    release();
    // QPointer reads null once the widget went with its window; a widget put into a window belongs
    // to it, so only an unparented one is deleted here.
    if (m_picture && !m_picture->parentWidget())
        delete m_picture.data();
}

void GstMediaPlayer::setAudioSinkFactory(AudioSinkFactory factory) {
    m_audioSinkFactory = std::move(factory);
}

void GstMediaPlayer::setURL(const QString& url) {
    // m_opened turns true even for an empty or refused URL, so playState reads Stopped rather than
    // Undefined from now on.
    release();
    m_url = url;
    m_opened = true;
    // What cannot be opened reads stopped at once; nothing is built for it.
    if (!url.isEmpty())
        open(openableMediaUrl(url));
    notifyTimeline();
}

void GstMediaPlayer::open(const QUrl& source) {
    if (source.isEmpty())
        return;
    // Filled in completely before it is stored, so play and playState never see a half-built
    // medium.
    auto medium = std::make_unique<Medium>();
    // The MIDI check goes by the file's bytes; the levelling constructor may wait up to half a
    // second for its loudness scan.
    if (source.isLocalFile() && isMidiFile(source.toLocalFile()))
        medium->levelling = std::make_unique<MidiLevelling>(source.toLocalFile());
    medium->effects = std::make_unique<AudioEffects>(
        m_audioSinkFactory ? m_audioSinkFactory()
                           : gst_element_factory_make("autoaudiosink", nullptr));
    medium->effects->set(key(), voiceRemoval());
    if (m_withVideo)
        medium->video = std::make_unique<VideoSink>(m_frames);

    // With no audio sink the pipeline is built failed; play then does nothing and playState reads
    // Stopped.
    medium->pipeline = std::make_unique<MediaPipeline>(
        source, medium->effects->bin(), medium->video ? medium->video->bin() : nullptr);
    MediaPipeline& pipeline = *medium->pipeline;
    if (medium->levelling && pipeline.element())
        medium->levelling->watch(pipeline.element());
    // 0 to 100 becomes 0.0 to 1.0, e.g. the default 50 gives 0.5.
    pipeline.setVolume(m_volume / 100.0);
    pipeline.setMute(m_mute);
    pipeline.setRate(rate());
    connect(&pipeline, &MediaPipeline::ended, this, &GstMediaPlayer::ended);
    AudioEffects* effects = medium->effects.get();
    // The raw pointer stays valid because the connection dies with the pipeline, which ~Medium
    // destroys before the effects.
    connect(&pipeline, &MediaPipeline::errorOccurred, this, [effects] { effects->freeze(); });
    connect(&pipeline, &MediaPipeline::timelineChanged, this, &GstMediaPlayer::notifyTimeline);
    m_medium = std::move(medium);
    updateVideoBox();
    if (autoStart())
        play();
    else
        pipeline.pause(); // ready to play, its first picture shown
}

void GstMediaPlayer::release() {
    m_medium.reset();
    m_wanted = Stopped;
    // An empty image clears the last picture of the previous medium.
    if (m_frames)
        m_frames->put(QImage());
}

void GstMediaPlayer::close() {
    release();
    m_url.clear();
    m_opened = false;
    notifyTimeline();
}

void GstMediaPlayer::play() {
    if (!m_medium || m_medium->pipeline->failed())
        return;
    m_medium->pipeline->play();
    setWanted(Playing);
}

void GstMediaPlayer::stop() {
    // Rewinding pauses at 0; skipped when already stopped, so a repeated stop seeks nothing.
    if (m_medium && m_wanted != Stopped)
        m_medium->pipeline->rewind();
    setWanted(Stopped);
}

void GstMediaPlayer::pause() {
    // playState reads Playing only with a medium present, so m_medium is safe to dereference
    // below.
    if (playState() != Playing)
        return;
    m_medium->pipeline->pause();
    setWanted(Paused);
}

// The control reads position 0 once a medium has ended, as after a stop;
// the next play starts from the beginning.
void GstMediaPlayer::ended() {
    m_medium->pipeline->rewind();
    setWanted(Stopped);
    // Also notifies when already stopped, for the jump of the position to 0.
    notifyTimeline();
}

double GstMediaPlayer::currentPosition() const {
    const int state = playState();
    // Stopped reads 0 even if the pipeline sits paused somewhere.
    return state == Playing || state == Paused ? m_medium->pipeline->position() : 0.0;
}

// A stopped medium stays at its start.
void GstMediaPlayer::setCurrentPosition(double seconds) {
    const int state = playState();
    if (std::isfinite(seconds) && (state == Playing || state == Paused))
        m_medium->pipeline->seek(seconds);
}

double GstMediaPlayer::duration() const {
    return m_medium ? m_medium->pipeline->duration() : 0.0;
}

QString GstMediaPlayer::currentPositionString() const {
    return m_url.isEmpty() ? QString() : formatPosition(currentPosition());
}

void GstMediaPlayer::setVolume(int volume) {
    // E.g. 150 becomes 100 and -5 becomes 0; stored without a medium too and used by the next
    // open.
    m_volume = std::clamp(volume, 0, 100);
    if (m_medium)
        m_medium->pipeline->setVolume(m_volume / 100.0);
}

void GstMediaPlayer::setMute(bool mute) {
    m_mute = mute;
    if (m_medium)
        m_medium->pipeline->setMute(mute);
}

void GstMediaPlayer::setStretchToFit(bool on) {
    m_stretchToFit = on;
    updateVideoBox();
}

int GstMediaPlayer::playState() const {
    if (!m_opened)
        return Undefined;
    if (!m_medium || m_medium->pipeline->failed())
        return Stopped;
    // A medium paused by open without autoStart reads Stopped here.
    return m_wanted;
}

QWidget* GstMediaPlayer::videoWidget() {
    return m_picture.data();
}

void GstMediaPlayer::applyAudioAdjustments() {
    if (!m_medium)
        return;
    m_medium->effects->set(key(), voiceRemoval());
    m_medium->pipeline->setRate(rate());
}

void GstMediaPlayer::setWanted(int state) {
    if (state == m_wanted)
        return;
    m_wanted = state;
    notifyTimeline();
}

// A picture no longer shown costs next to nothing.
void GstMediaPlayer::updateVideoBox() {
    if (m_medium && m_medium->video)
        m_medium->video->setBox(m_picture ? m_picture->box() : QSize(), m_stretchToFit);
}

// Told once for any number of changes made before the event loop runs.
void GstMediaPlayer::notifyTimeline() {
    // The flag is cleared before emitting, so a change made by a handler queues a fresh
    // notification; the queued call is dropped if the player is destroyed first.
    if (m_timelineQueued)
        return;
    m_timelineQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_timelineQueued = false;
            emit timelineChanged();
        },
        Qt::QueuedConnection);
}
