#pragma once

#include <memory>

struct _GstElement;

// The audio output with the sound adjustments right before it, as one bin
// for a playbin's audio sink: tempo (scaletempo, which stretches the sound
// to the playback rate and passes it through untouched at rate 1), key
// (soundtouch's pitch) and voice removal (audiokaraoke). Key and voice
// removal are linked in only while they are on, so music without
// adjustments costs next to nothing. Being last in the pipeline, a change
// is heard as soon as the output has played what it holds.
class AudioEffects {
public:
    // Takes over `output` (floating or not).
    explicit AudioEffects(_GstElement* output);
    ~AudioEffects();
    AudioEffects(const AudioEffects&) = delete;
    AudioEffects& operator=(const AudioEffects&) = delete;

    // The bin; the output alone when GStreamer lacks an element the
    // adjustments need (the music then plays without them).
    _GstElement* bin() const;

    // From any thread, also while playing: the change is linked in at the
    // next moment no sound passes through the bin. Without the elements
    // for an adjustment it is left out.
    void set(int semitones, bool voiceRemoval);

    // No more changes: call it before the pipeline shuts down.
    void freeze();

    struct Chain;

private:
    std::shared_ptr<Chain> m_chain;
};
