/*
 * Plays one MIDI file through playbin at a levelled loudness. The constructor starts a
 * MidiLoudness scan, waits briefly so it gets a head start, and then builds the playbin.
 * element-setup places a buffer probe on the fluiddec the playbin creates, and the probe scales
 * every sample by the scan's current factor. Bus messages set m_ended and m_failed from GStreamer
 * threads. state() combines those flags with m_wanted, the state last asked for, and playback
 * begins only at play().
 */
#include "media/midiplayback.h"

#include <gst/gst.h>

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Music scanned before playback starts, and the longest wait for it on the
// caller's thread; the scan then stays far ahead of playback.
constexpr double kHeadStartSeconds = 3.0;
// This is the longest the constructor blocks.
constexpr int kHeadStartTimeoutMs = 500;
} // namespace

struct MidiPlaybackCallbacks {
    // The synthesiser always puts out 32-bit float samples, so scaling cannot
    // clip before the sink converts them.
    static GstPadProbeReturn onBuffer(GstPad*, GstPadProbeInfo* info, gpointer self) {
        // Making the buffer writable may replace it, so the probe info must receive the new buffer
        // or the unscaled one would travel on.
        GstBuffer* buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
        GST_PAD_PROBE_INFO_DATA(info) = buffer;
        GstMapInfo map;
        if (gst_buffer_map(buffer, &map, GST_MAP_READWRITE)) {
            static_cast<MidiPlayback*>(self)->scale(reinterpret_cast<float*>(map.data),
                                                    map.size / sizeof(float));
            gst_buffer_unmap(buffer, &map);
        }
        return GST_PAD_PROBE_OK;
    }

    static void onElementSetup(GstElement*, GstElement* element, gpointer self) {
        GstElementFactory* factory = gst_element_get_factory(element);
        // playbin reports every element it builds, and only fluiddec's output is scaled, matched
        // by its factory name.
        if (!factory || std::strcmp(GST_OBJECT_NAME(factory), "fluiddec") != 0)
            return;
        GstPad* pad = gst_element_get_static_pad(element, "src");
        if (!pad)
            return;
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, &onBuffer, self, nullptr);
        gst_object_unref(pad);
    }

    static GstBusSyncReply onMessage(GstBus*, GstMessage* message, gpointer self) {
        auto* playback = static_cast<MidiPlayback*>(self);
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS)
            playback->m_ended.store(true);
        else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
            playback->m_failed.store(true);
        gst_message_unref(message);
        return GST_BUS_DROP;
    }
};

MidiPlayback::MidiPlayback(const QString& path) : m_loudness(path) {
    // The scan starts first, so by the first note the factor already reflects up to three seconds
    // of music.
    m_loudness.waitScanned(kHeadStartSeconds, kHeadStartTimeoutMs);
    m_pipeline = gst_element_factory_make("playbin", nullptr);
    if (!m_pipeline) {
        m_failed.store(true);
        return;
    }
    // Sinking the floating reference balances the destructor's unref.
    gst_object_ref_sink(m_pipeline);
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    g_object_set(m_pipeline, "uri", uri.constData(), nullptr);
    g_signal_connect(m_pipeline, "element-setup",
                     G_CALLBACK(&MidiPlaybackCallbacks::onElementSetup), this);
    GstBus* bus = gst_element_get_bus(m_pipeline);
    gst_bus_set_sync_handler(bus, &MidiPlaybackCallbacks::onMessage, this, nullptr);
    gst_object_unref(bus);
}

MidiPlayback::~MidiPlayback() {
    if (m_pipeline) {
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
        gst_object_unref(m_pipeline);
    }
}

void MidiPlayback::play() {
    if (!m_pipeline || m_failed.load())
        return;
    // After an end of stream the pipeline passes through READY so the next play starts the song
    // again; exchange also clears the flag.
    if (m_ended.exchange(false))
        gst_element_set_state(m_pipeline, GST_STATE_READY);
    if (gst_element_set_state(m_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        m_failed.store(true);
    m_wanted = MediaPlayer::Playing;
}

void MidiPlayback::pause() {
    // Pausing while stopped, ended or failed does nothing.
    if (!m_pipeline || state() != MediaPlayer::Playing)
        return;
    gst_element_set_state(m_pipeline, GST_STATE_PAUSED);
    m_wanted = MediaPlayer::Paused;
}

void MidiPlayback::stop() {
    if (m_pipeline)
        gst_element_set_state(m_pipeline, GST_STATE_READY);
    m_ended.store(false);
    m_wanted = MediaPlayer::Stopped;
}

int MidiPlayback::state() const {
    // An end or an error reads stopped, whatever was asked last.
    if (m_failed.load() || m_ended.load())
        return MediaPlayer::Stopped;
    return m_wanted;
}

double MidiPlayback::position() const {
    gint64 ns = 0;
    // Without a pipeline m_wanted never leaves Stopped, so the query only runs on a real pipeline.
    if (state() == MediaPlayer::Stopped ||
        !gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &ns) || ns < 0)
        return 0;
    return ns / 1e9;
}

void MidiPlayback::setPosition(double seconds) {
    if (state() == MediaPlayer::Stopped || !std::isfinite(seconds))
        return;
    // Negative times clamp to 0; for example, 1.5 s becomes 1500000000 ns.
    const auto ns = static_cast<gint64>(std::max(0.0, seconds) * 1e9);
    gst_element_seek_simple(m_pipeline, GST_FORMAT_TIME,
                            GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), ns);
}

double MidiPlayback::duration() const {
    gint64 ns = 0;
    // The duration is cached once it is positive, and until then each call queries the pipeline
    // again.
    if (m_duration <= 0 && m_pipeline &&
        gst_element_query_duration(m_pipeline, GST_FORMAT_TIME, &ns) && ns > 0)
        m_duration = ns / 1e9;
    return m_duration;
}

void MidiPlayback::setVolume(double linear) {
    if (m_pipeline)
        g_object_set(m_pipeline, "volume", std::clamp(linear, 0.0, 1.0), nullptr);
}

void MidiPlayback::setMuted(bool muted) {
    if (m_pipeline)
        g_object_set(m_pipeline, "mute", gboolean(muted), nullptr);
}

void MidiPlayback::scale(float* samples, size_t count) {
    // The factor is read once per buffer and may fall between buffers as the scan finds louder
    // passages.
    const auto factor = static_cast<float>(m_loudness.factor());
    float loudest = m_outputPeak.load();
    for (size_t i = 0; i < count; ++i) {
        samples[i] *= factor;
        // The peak is taken after scaling, so it is what goes to the output; for example, with a
        // factor of 2 a sample of 0.3 becomes 0.6.
        loudest = std::max(loudest, std::fabs(samples[i]));
    }
    m_outputPeak.store(loudest);
}
