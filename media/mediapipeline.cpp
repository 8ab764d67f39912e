/*
 * Wraps a playbin built with the given sinks and drives it as a small state machine. m_target
 * holds the state asked for, m_prerolled says whether a seek can run now, and a seek or rate
 * change asked for earlier waits in m_pendingSeekNs or m_rate until ASYNC_DONE reaches prerolled.
 * Bus messages come through startBusDispatch into handle, which reports the end, fails, prerolls,
 * drops the cached duration or pauses for buffering. Playing is asked for only once no seek is
 * owed and the buffer is full. After fail, the public controls do nothing.
 */
#include "media/mediapipeline.h"

#include "media/busdispatch.h"

#include <gst/gst.h>

#include <algorithm>

namespace {

// playbin's GstPlayFlags (not in GStreamer's public headers).
constexpr guint kPlayVideo = 0x1;
constexpr guint kPlayAudio = 0x2;
constexpr guint kSoftVolume = 0x10;
constexpr guint kNativeVideo = 0x40;        // the video sink converts and scales itself
constexpr guint kSoftwareDecoders = 0x1000; // pictures end in main memory anyway

// Only these message types reach handle.
constexpr unsigned kMessages = GST_MESSAGE_EOS | GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE |
                               GST_MESSAGE_STATE_CHANGED | GST_MESSAGE_DURATION_CHANGED |
                               GST_MESSAGE_BUFFERING;

// FLUSH drops queued data so the jump shows at once; ACCURATE lands on the exact time, not the
// nearest keyframe.
constexpr auto kSeekFlags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);

} // namespace

MediaPipeline::MediaPipeline(const QUrl& source, GstElement* audioSink, GstElement* videoSink,
                             QObject* parent)
    : QObject(parent) {
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    // Without playbin or an audio sink, m_playbin stays null and the object reads failed;
    // setVolume, setMute and the destructor check for that.
    if (!playbin || !audioSink) {
        if (playbin)
            gst_object_unref(gst_object_ref_sink(playbin));
        m_failed = true;
        return;
    }
    // Takes the floating reference, so this object owns playbin until the destructor.
    m_playbin = GST_ELEMENT(gst_object_ref_sink(playbin));
    guint flags = kPlayAudio | kSoftVolume | kSoftwareDecoders;
    if (videoSink) {
        flags |= kPlayVideo | kNativeVideo;
        g_object_set(m_playbin, "video-sink", videoSink, nullptr);
    }
    g_object_set(m_playbin, "uri", source.toEncoded().constData(), "flags", flags, "audio-sink",
                 audioSink, nullptr);
    startBusDispatch(m_playbin, this, kMessages, [this](GstMessage* m) { handle(m); });
}

MediaPipeline::~MediaPipeline() {
    if (!m_playbin)
        return;
    // State NULL first, so streaming threads stop before the bus dispatch and the last reference
    // go.
    gst_element_set_state(m_playbin, GST_STATE_NULL);
    stopBusDispatch(m_playbin);
    gst_object_unref(m_playbin);
}

void MediaPipeline::play() {
    if (m_failed)
        return;
    m_target = GST_STATE_PLAYING;
    // A seek still owed is made first, while paused.
    const bool seekFirst = !m_prerolled && (m_pendingSeekNs >= 0 || m_rate != m_appliedRate);
    changeState(seekFirst || m_buffering ? GST_STATE_PAUSED : GST_STATE_PLAYING);
}

void MediaPipeline::pause() {
    if (m_failed)
        return;
    m_target = GST_STATE_PAUSED;
    changeState(GST_STATE_PAUSED);
}

void MediaPipeline::rewind() {
    if (m_failed)
        return;
    m_target = GST_STATE_PAUSED;
    changeState(GST_STATE_PAUSED);
    // Held as pending if the pipeline has not prerolled yet.
    requestSeek(0);
}

void MediaPipeline::seek(double seconds) {
    if (!m_failed)
        requestSeek(static_cast<long long>(std::max(0.0, seconds) * GST_SECOND));
}

void MediaPipeline::setRate(double rate) {
    m_rate = rate;
    if (m_failed || m_rate == m_appliedRate)
        return;
    if (m_prerolled)
        seekNow(positionNs());
}

double MediaPipeline::position() const {
    return static_cast<double>(positionNs()) / GST_SECOND;
}

long long MediaPipeline::positionNs() const {
    if (m_failed)
        return 0;
    // While a seek is under way, its target is reported, so the position does not jump back before
    // prerolled clears it.
    if (m_seekTargetNs >= 0)
        return m_seekTargetNs;
    gint64 ns = 0;
    return gst_element_query_position(m_playbin, GST_FORMAT_TIME, &ns) && ns > 0 ? ns : 0;
}

double MediaPipeline::duration() const {
    gint64 ns = 0;
    // Cached after the first positive answer; DURATION_CHANGED resets it to -1 so the next call
    // asks again.
    if (m_durationNs <= 0 && !m_failed &&
        gst_element_query_duration(m_playbin, GST_FORMAT_TIME, &ns) && ns > 0)
        m_durationNs = ns;
    return m_durationNs > 0 ? static_cast<double>(m_durationNs) / GST_SECOND : 0.0;
}

void MediaPipeline::setVolume(double linear) {
    if (m_playbin)
        g_object_set(m_playbin, "volume", std::clamp(linear, 0.0, 1.0), nullptr);
}

void MediaPipeline::setMute(bool mute) {
    if (m_playbin)
        g_object_set(m_playbin, "mute", gboolean(mute), nullptr);
}

void MediaPipeline::changeState(int state) {
    // Below PAUSED the preroll is lost, so seeks are held until the next ASYNC_DONE.
    if (state < GST_STATE_PAUSED)
        m_prerolled = false;
    // Only a failure returned right here fails; errors later in streaming arrive as ERROR
    // messages.
    if (gst_element_set_state(m_playbin, GstState(state)) == GST_STATE_CHANGE_FAILURE)
        fail();
}

void MediaPipeline::requestSeek(long long ns) {
    if (m_prerolled)
        seekNow(ns);
    else
        m_pendingSeekNs = ns;
}

void MediaPipeline::seekNow(long long ns) {
    // Cleared first: a refused seek is dropped, not retried.
    m_pendingSeekNs = -1;
    if (gst_element_seek(m_playbin, m_rate, GST_FORMAT_TIME, kSeekFlags, GST_SEEK_TYPE_SET, ns,
                         GST_SEEK_TYPE_NONE, GST_CLOCK_TIME_NONE)) {
        m_appliedRate = m_rate;
        m_seekTargetNs = ns;
        m_prerolled = false; // prerolls again where it lands
    } else if (ns == 0) {
        // A stream that cannot seek starts again from its beginning.
        changeState(GST_STATE_READY);
        changeState(m_target);
    }
    emit timelineChanged();
}

// Prerolled (at the start, or where a seek landed): whatever waited for it
// is done now.
void MediaPipeline::prerolled() {
    m_prerolled = true;
    m_seekTargetNs = -1;
    if (m_pendingSeekNs >= 0 || m_rate != m_appliedRate)
        seekNow(m_pendingSeekNs >= 0 ? m_pendingSeekNs : positionNs());
    // While buffering it stays paused; the BUFFERING handler resumes it.
    if (m_target == GST_STATE_PLAYING && !m_buffering)
        changeState(GST_STATE_PLAYING);
}

void MediaPipeline::fail() {
    if (m_failed)
        return;
    m_failed = true;
    // Emitted before the state drops to NULL, so listeners act while the pipeline still runs.
    emit errorOccurred();
    gst_element_set_state(m_playbin, GST_STATE_NULL);
    emit timelineChanged();
}

void MediaPipeline::handle(GstMessage* message) {
    if (m_failed)
        return;
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
        emit ended();
        break;
    case GST_MESSAGE_ERROR:
        fail();
        break;
    case GST_MESSAGE_ASYNC_DONE:
        prerolled();
        emit timelineChanged();
        break;
    case GST_MESSAGE_STATE_CHANGED:
        emit timelineChanged();
        break;
    case GST_MESSAGE_DURATION_CHANGED:
        m_durationNs = -1;
        break;
    case GST_MESSAGE_BUFFERING: {
        gint percent = 100;
        gst_message_parse_buffering(message, &percent);
        // E.g. 40 % pauses a pipeline meant to play, and 100 % resumes it; with a paused target
        // only the flag changes, and play waits on it.
        m_buffering = percent < 100;
        if (m_target == GST_STATE_PLAYING)
            changeState(m_buffering ? GST_STATE_PAUSED : GST_STATE_PLAYING);
        emit timelineChanged();
        break;
    }
    default:
        break;
    }
}
