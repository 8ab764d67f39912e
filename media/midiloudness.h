#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>

struct _GstElement;

// Renders a MIDI file in the background, as fast as the synthesiser runs,
// and keeps the loudest sample found so far. Playback scales its samples by
// factor(): the synthesiser's own level differs by more than 20 dB between
// a lone piano and a full band, so each song is brought to kTargetPeak.
// The scan runs far ahead of real time, so a loud passage is known before
// playback reaches it and the factor only ever falls.
class MidiLoudness {
public:
    static constexpr double kTargetPeak = 0.708; // -3 dBFS
    static constexpr double kMaxFactor = 50.0;   // +34 dB

    explicit MidiLoudness(const QString& path);
    ~MidiLoudness();
    MidiLoudness(const MidiLoudness&) = delete;
    MidiLoudness& operator=(const MidiLoudness&) = delete;

    // Blocks until `seconds` of music are scanned, the scan ends, or
    // `timeoutMs` passes.
    void waitScanned(double seconds, int timeoutMs);

    double factor() const;
    double peak() const { return m_peak.load(); }
    double scannedSeconds() const { return m_scannedNs.load() / 1e9; }
    bool finished() const { return m_finished.load(); }
    bool failed() const { return m_failed.load(); }

private:
    void noteBuffer(const float* samples, size_t count, long long endNs);
    void finish(bool failed);

    _GstElement* m_pipeline = nullptr;
    std::atomic<float> m_peak{0};
    std::atomic<long long> m_scannedNs{0};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_failed{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;

    friend struct MidiLoudnessCallbacks;
};
