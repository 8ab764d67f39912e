/*
 * Scans a MIDI song ahead of playback. A private pipeline runs a file source, a MIDI parser,
 * fluiddec and a fakesink that does not sync, so the song renders as fast as the synthesiser runs.
 * A buffer probe on the synthesiser's output passes each buffer's samples and end time to
 * noteBuffer, and end-of-stream or error messages call finish. These streaming-thread writers
 * store under m_mutex and notify m_changed, which waitScanned waits on, while factor only reads
 * the atomics. A failure while building the pipeline ends the scan at once as failed.
 */
#include "media/midiloudness.h"

#include "media/gstreamersources.h"

#include <gst/gst.h>

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>

struct MidiLoudnessCallbacks {
    static GstPadProbeReturn onBuffer(GstPad*, GstPadProbeInfo* info, gpointer self) {
        GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        GstMapInfo map;
        if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            // Stays -1 when the buffer has no timestamp, so it never moves the scanned time, which
            // starts at 0; for example, a PTS of 2 s and a duration of 0.1 s give an end of
            // 2100000000 ns.
            long long end = -1;
            if (GST_BUFFER_PTS_IS_VALID(buffer))
                end = static_cast<long long>(GST_BUFFER_PTS(buffer)) +
                      (GST_BUFFER_DURATION_IS_VALID(buffer)
                           ? static_cast<long long>(GST_BUFFER_DURATION(buffer))
                           : 0);
            // The bytes are read as 32-bit floats, and a trailing part of a float is dropped by
            // the division.
            static_cast<MidiLoudness*>(self)->noteBuffer(reinterpret_cast<const float*>(map.data),
                                                         map.size / sizeof(float), end);
            gst_buffer_unmap(buffer, &map);
        }
        return GST_PAD_PROBE_OK;
    }

    static GstBusSyncReply onMessage(GstBus*, GstMessage* message, gpointer self) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS)
            static_cast<MidiLoudness*>(self)->finish(false);
        else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
            static_cast<MidiLoudness*>(self)->finish(true);
        gst_message_unref(message);
        // The sync handler runs on the posting thread, and dropping the message means it is never
        // queued on the bus.
        return GST_BUS_DROP;
    }
};

MidiLoudness::MidiLoudness(const QString& path) {
    restrictGStreamerSources();
    GstElement* source = gst_element_factory_make("filesrc", nullptr);
    GstElement* parser = gst_element_factory_make("midiparse", nullptr);
    GstElement* synth = gst_element_factory_make("fluiddec", nullptr);
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    if (!source || !parser || !synth || !sink) {
        for (GstElement* e : {source, parser, synth, sink})
            if (e)
                gst_object_unref(e);
        // This leaves m_pipeline null, so the destructor has nothing to stop, and factor returns 1
        // because the peak stays 0.
        finish(true);
        return;
    }
    g_object_set(source, "location", QFile::encodeName(path).constData(), nullptr);
    // Without clock sync the sink takes buffers as soon as they are made, which lets the scan run
    // far ahead of real time.
    g_object_set(sink, "sync", FALSE, nullptr);

    // The floating reference is sunk here so that the destructor's single unref frees the
    // pipeline.
    m_pipeline = GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr)));
    gst_bin_add_many(GST_BIN(m_pipeline), source, parser, synth, sink, nullptr);
    GstBus* bus = gst_pipeline_get_bus(GST_PIPELINE(m_pipeline));
    gst_bus_set_sync_handler(bus, &MidiLoudnessCallbacks::onMessage, this, nullptr);
    gst_object_unref(bus);
    if (!gst_element_link_many(source, parser, synth, sink, nullptr)) {
        finish(true);
        return;
    }
    GstPad* pad = gst_element_get_static_pad(synth, "src");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, &MidiLoudnessCallbacks::onBuffer, this,
                      nullptr);
    gst_object_unref(pad);
    if (gst_element_set_state(m_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        finish(true);
}

MidiLoudness::~MidiLoudness() {
    if (m_pipeline) {
        // The pipeline goes to NULL before the unref so its streaming threads stop calling back
        // into this object.
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
        gst_object_unref(m_pipeline);
    }
}

void MidiLoudness::waitScanned(double seconds, int timeoutMs) {
    // For example, 3.0 seconds becomes 3000000000 ns.
    const auto wanted = static_cast<long long>(seconds * 1e9);
    std::unique_lock lock(m_mutex);
    // The predicate is checked under m_mutex, which noteBuffer and finish hold while storing, so a
    // notification cannot slip in between the check and the wait.
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                       [&] { return m_finished.load() || m_scannedNs.load() >= wanted; });
}

double MidiLoudness::factor() const {
    const double loudest = m_peak.load();
    // With no sound found yet, a failed scan leaves the level unchanged, while a scan still
    // running or silent so far gets the largest boost.
    if (loudest <= 0)
        return m_failed.load() ? 1.0 : kMaxFactor;
    // For example, a peak of 0.354 gives 0.708 / 0.354 = 2, and a peak of 0.01 would give 70.8,
    // which is capped at 50.
    return std::min(kMaxFactor, kTargetPeak / loudest);
}

void MidiLoudness::noteBuffer(const float* samples, size_t count, long long endNs) {
    // Starting from the stored peak carries the maximum across buffers, so it only grows.
    float loudest = m_peak.load();
    for (size_t i = 0; i < count; ++i)
        loudest = std::max(loudest, std::fabs(samples[i]));
    {
        std::lock_guard lock(m_mutex);
        m_peak.store(loudest);
        // Only a later end moves the scanned time forward.
        if (endNs > m_scannedNs.load())
            m_scannedNs.store(endNs);
    }
    m_changed.notify_all();
}

void MidiLoudness::finish(bool failed) {
    {
        std::lock_guard lock(m_mutex);
        m_failed.store(failed);
        m_finished.store(true);
    }
    m_changed.notify_all();
}
