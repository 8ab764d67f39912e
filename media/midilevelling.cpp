#include "media/midilevelling.h"

#include <gst/gst.h>

#include <algorithm>
#include <cstring>

namespace {
// Music scanned before playback starts, and the longest wait for it on the
// caller's thread; the scan then stays far ahead of playback.
constexpr double kHeadStartSeconds = 3.0;
constexpr int kHeadStartTimeoutMs = 500;
} // namespace

struct MidiLevellingCallbacks {
    // The synthesiser always puts out 32-bit float samples, so scaling cannot
    // clip before they are converted further down.
    static GstPadProbeReturn onBuffer(GstPad*, GstPadProbeInfo* info, gpointer self) {
        GstBuffer* buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
        GST_PAD_PROBE_INFO_DATA(info) = buffer;
        GstMapInfo map;
        if (gst_buffer_map(buffer, &map, GST_MAP_READWRITE)) {
            static_cast<MidiLevelling*>(self)->scale(reinterpret_cast<float*>(map.data),
                                                     map.size / sizeof(float));
            gst_buffer_unmap(buffer, &map);
        }
        return GST_PAD_PROBE_OK;
    }

    static void onElementSetup(GstElement*, GstElement* element, gpointer self) {
        GstElementFactory* factory = gst_element_get_factory(element);
        if (!factory || std::strcmp(GST_OBJECT_NAME(factory), "fluiddec") != 0)
            return;
        GstPad* pad = gst_element_get_static_pad(element, "src");
        if (!pad)
            return;
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, &onBuffer, self, nullptr);
        gst_object_unref(pad);
    }
};

MidiLevelling::MidiLevelling(const QString& path) : m_loudness(path) {
    m_loudness.waitScanned(kHeadStartSeconds, kHeadStartTimeoutMs);
}

void MidiLevelling::watch(GstElement* pipeline) {
    g_signal_connect(pipeline, "element-setup", G_CALLBACK(&MidiLevellingCallbacks::onElementSetup),
                     this);
}

void MidiLevelling::scale(float* samples, size_t count) {
    const auto factor = static_cast<float>(m_loudness.factor());
    std::for_each(samples, samples + count, [factor](float& sample) { sample *= factor; });
}
