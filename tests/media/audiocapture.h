#pragma once

#include "media/gstmediaplayer.h"

#include <cstddef>
#include <mutex>
#include <vector>

// Takes the place of the audio output in tests: keeps every sample the
// engine puts out, as 32-bit float, at the pace of playback. Must outlive
// the players it is given to.
class AudioCapture {
public:
    // A new sink feeding this capture, for GstMediaPlayer::setAudioSinkFactory.
    GstMediaPlayer::AudioSinkFactory factory();

    // Frames (one sample per channel) taken so far.
    size_t frames() const;
    int rate() const;
    int channels() const;
    // Samples of `channel` from frame `from` on, at most `count`.
    std::vector<float> channel(int channel, size_t from, size_t count) const;

private:
    void take(const float* samples, size_t count, int rate, int channels);

    mutable std::mutex m_mutex;
    std::vector<float> m_samples;
    int m_rate = 0;
    int m_channels = 1;

    friend struct AudioCaptureCallbacks;
};

// Frequency of a tone in Hz, from its rising zero crossings; 0 for silence.
double toneFrequency(const std::vector<float>& samples, int rate);

// Root mean square level.
double rmsLevel(const std::vector<float>& samples);

// Highest absolute sample.
double peakLevel(const std::vector<float>& samples);
