#pragma once

#include "media/mediaplayer.h"
#include "media/midiloudness.h"

#include <QString>

#include <atomic>
#include <memory>

struct _GstElement;

// Plays one local MIDI file through GStreamer's playbin and its software
// synthesiser, brought to a common loudness by MidiLoudness. States are
// MediaPlayer::PlayState values; a file that fails to play reads stopped.
class MidiPlayback {
public:
    explicit MidiPlayback(const QString& path);
    ~MidiPlayback();
    MidiPlayback(const MidiPlayback&) = delete;
    MidiPlayback& operator=(const MidiPlayback&) = delete;

    void play();
    void pause();
    void stop();
    int state() const;

    double position() const;
    void setPosition(double seconds);
    double duration() const;

    void setVolume(double linear);
    void setMuted(bool muted);

    // Loudest sample sent towards the audio output so far (full scale 1).
    double outputPeak() const { return m_outputPeak.load(); }

private:
    void scale(float* samples, size_t count);

    MidiLoudness m_loudness;
    _GstElement* m_pipeline = nullptr;
    int m_wanted = MediaPlayer::Stopped;
    std::atomic<bool> m_ended{false};
    std::atomic<bool> m_failed{false};
    std::atomic<float> m_outputPeak{0};
    mutable double m_duration = 0;

    friend struct MidiPlaybackCallbacks;
};
