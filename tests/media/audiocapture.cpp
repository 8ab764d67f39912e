/*
 * Collects a player's decoded sound in memory for tests and gives small measures over it. factory
 * builds a sink bin that converts audio to interleaved 32-bit float. It connects the sink's
 * handoff signal so that onHandoff gets every buffer on GStreamer's streaming thread. onHandoff
 * reads rate and channels from the pad's caps and appends the samples through take. Every accessor
 * locks the same mutex as take, so a test can read while playback keeps appending; toneFrequency,
 * rmsLevel and peakLevel work on the vectors that channel returns.
 */
#include "audiocapture.h"

#include <gst/gst.h>

#include <algorithm>
#include <cmath>
#include <numeric>

struct AudioCaptureCallbacks {
    // self is the AudioCapture that factory passed when it connected the signal.
    static void onHandoff(GstElement*, GstBuffer* buffer, GstPad* pad, gpointer self) {
        // Without current caps, rate reads 0 and channels 1, so take still gets a nonzero channel
        // count.
        int rate = 0;
        int channels = 1;
        if (GstCaps* caps = gst_pad_get_current_caps(pad)) {
            const GstStructure* s = gst_caps_get_structure(caps, 0);
            gst_structure_get_int(s, "rate", &rate);
            gst_structure_get_int(s, "channels", &channels);
            gst_caps_unref(caps);
        }
        GstMapInfo map;
        // A buffer that cannot be mapped is dropped and not appended.
        if (!gst_buffer_map(buffer, &map, GST_MAP_READ))
            return;
        // The caps filter fixes the format to F32LE, so the byte size over sizeof(float) is the
        // sample count; 4096 bytes of stereo give 1024 samples, that is 512 frames.
        static_cast<AudioCapture*>(self)->take(reinterpret_cast<const float*>(map.data),
                                               map.size / sizeof(float), rate, channels);
        gst_buffer_unmap(buffer, &map);
    }
};

GstMediaPlayer::AudioSinkFactory AudioCapture::factory() {
    // The lambda captures this, so each bin it makes calls back into this capture.
    return [this]() -> GstElement* {
        GError* error = nullptr;
        // sync=true paces the fakesink by the pipeline clock, so samples arrive at playback speed.
        GstElement* bin = gst_parse_bin_from_description(
            "audioconvert ! audio/x-raw,format=F32LE,layout=interleaved ! "
            "fakesink name=capture sync=true signal-handoffs=true",
            TRUE, &error);
        // On a parse error the bin is handed back without the handoff connected, so nothing from
        // it is captured.
        if (error) {
            g_error_free(error);
            return bin;
        }
        GstElement* sink = gst_bin_get_by_name(GST_BIN(bin), "capture");
        g_signal_connect(sink, "handoff", G_CALLBACK(&AudioCaptureCallbacks::onHandoff), this);
        // Drops the reference from gst_bin_get_by_name; the bin still holds the sink.
        gst_object_unref(sink);
        return bin;
    };
}

// Each buffer overwrites rate and channels, so they describe the latest buffer; channels is kept
// at least 1 so frames and channel never divide by zero.
void AudioCapture::take(const float* samples, size_t count, int rate, int channels) {
    std::lock_guard lock(m_mutex);
    m_rate = rate;
    m_channels = std::max(1, channels);
    m_samples.insert(m_samples.end(), samples, samples + count);
}

size_t AudioCapture::frames() const {
    std::lock_guard lock(m_mutex);
    return m_samples.size() / m_channels;
}

int AudioCapture::rate() const {
    std::lock_guard lock(m_mutex);
    return m_rate;
}

int AudioCapture::channels() const {
    std::lock_guard lock(m_mutex);
    return m_channels;
}

// Takes every m_channels-th sample at offset channel and stops at the end of the data, so a range
// not yet played gives fewer than count samples.
std::vector<float> AudioCapture::channel(int channel, size_t from, size_t count) const {
    std::lock_guard lock(m_mutex);
    std::vector<float> out;
    const size_t frames = m_samples.size() / m_channels;
    for (size_t i = from; i < frames && out.size() < count; ++i)
        out.push_back(m_samples[i * m_channels + channel]);
    return out;
}

double toneFrequency(const std::vector<float>& samples, int rate) {
    double first = -1;
    double last = -1;
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            // Linear interpolation between the two samples: -0.25 at i-1 = 9 and 0.75 at i = 10
            // give 9 + 0.25 / 1.0 = 9.25.
            const double at = double(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]);
            if (first < 0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    // Whole periods over the time between the first and last crossing: 5 crossings 400 samples
    // apart at 44100 Hz give 4 * 44100 / 400 = 441 Hz.
    return crossings < 2 ? 0.0 : (crossings - 1) * rate / (last - first);
}

double rmsLevel(const std::vector<float>& samples) {
    if (samples.empty())
        return 0;
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0,
                                       [](double total, float s) { return total + s * s; });
    // Squares are summed in double.
    return std::sqrt(sum / samples.size());
}

double peakLevel(const std::vector<float>& samples) {
    // An empty vector gives 0.
    double peak = 0;
    for (float s : samples)
        peak = std::max(peak, double(std::fabs(s)));
    return peak;
}
