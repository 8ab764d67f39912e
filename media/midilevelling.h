#pragma once

#include "media/midiloudness.h"

#include <QString>

#include <cstddef>

struct _GstElement;

// Brings a MIDI song played by a pipeline to a common loudness: the
// samples of the pipeline's software synthesiser (fluiddec) are scaled by
// the factor MidiLoudness finds for the song. Must outlive the pipeline's
// streaming (destroy it after the pipeline is shut down).
class MidiLevelling {
public:
    // Starts the song's scan; waits a little for a head start, so the first
    // notes already play at the right level.
    explicit MidiLevelling(const QString& path);
    MidiLevelling(const MidiLevelling&) = delete;
    MidiLevelling& operator=(const MidiLevelling&) = delete;

    // Levels the synthesiser that `pipeline` (a playbin) creates.
    void watch(_GstElement* pipeline);

private:
    void scale(float* samples, size_t count);

    MidiLoudness m_loudness;

    friend struct MidiLevellingCallbacks;
};
