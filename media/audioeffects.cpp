#include "media/audioeffects.h"

#include <gst/gst.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <initializer_list>
#include <mutex>
#include <vector>

namespace {

// Voice removal keeps the centre's bass (below about 150 Hz) and takes out
// the rest of it, where voices sing.
constexpr float kVoiceKeepBandHz = 100;
constexpr float kVoiceKeepWidthHz = 100;

GstElement* make(const char* factory) {
    return gst_element_factory_make(factory, nullptr);
}

bool allMade(std::initializer_list<GstElement*> elements) {
    return std::none_of(elements.begin(), elements.end(), [](GstElement* e) { return !e; });
}

void release(std::initializer_list<GstElement*> elements) {
    for (GstElement* e : elements)
        if (e)
            gst_object_unref(gst_object_ref_sink(e));
}

void ghost(GstElement* bin, GstElement* element, const char* name) {
    GstPad* pad = gst_element_get_static_pad(element, name);
    gst_element_add_pad(bin, gst_ghost_pad_new(name, pad));
    gst_object_unref(pad);
}

// A bin of `elements` linked in a row, with the first one's sink pad as its
// own and, unless the row ends in a sink, the last one's source pad.
GstElement* row(std::initializer_list<GstElement*> elements, bool endsInSink = false) {
    GstElement* bin = GST_ELEMENT(gst_object_ref_sink(gst_bin_new(nullptr)));
    GstElement* previous = nullptr;
    for (GstElement* e : elements) {
        gst_bin_add(GST_BIN(bin), e);
        if (previous)
            gst_element_link(previous, e);
        previous = e;
    }
    ghost(bin, *elements.begin(), "sink");
    if (!endsInSink)
        ghost(bin, previous, "src");
    return bin;
}

// A stage of two elements; null (and both released) when one is missing.
GstElement* stage(GstElement* convert, GstElement* effect) {
    if (allMade({convert, effect}))
        return row({convert, effect});
    release({convert, effect});
    return nullptr;
}

} // namespace

struct AudioEffects::Chain {
    GstElement* bin = nullptr;        // own reference
    GstElement* tempo = nullptr;      // inside `bin`
    GstElement* tail = nullptr;       // inside `bin`
    GstElement* keyStage = nullptr;   // own reference; in `bin` while linked
    GstElement* pitch = nullptr;      // inside `keyStage`
    GstElement* voiceStage = nullptr; // own reference; in `bin` while linked
    std::atomic<int> semitones{0};
    std::atomic<bool> voiceRemoval{false};
    std::atomic<bool> frozen{false};
    std::mutex relinking;
    std::vector<GstElement*> linked; // stages between tempo and tail

    ~Chain() {
        for (GstElement* e : {bin, keyStage, voiceStage})
            if (e)
                gst_object_unref(e);
    }

    std::vector<GstElement*> wanted() const {
        std::vector<GstElement*> stages;
        if (keyStage && semitones.load() != 0)
            stages.push_back(keyStage);
        if (voiceStage && voiceRemoval.load())
            stages.push_back(voiceStage);
        return stages;
    }

    // Runs while nothing passes the tempo element's output.
    void relink() {
        std::lock_guard lock(relinking);
        const std::vector<GstElement*> stages = wanted();
        if (frozen.load() || stages == linked)
            return;
        GstElement* previous = tempo;
        for (GstElement* stage : linked) {
            gst_element_unlink(previous, stage);
            previous = stage;
        }
        gst_element_unlink(previous, tail);
        for (GstElement* stage : linked) {
            if (std::find(stages.begin(), stages.end(), stage) != stages.end())
                continue;
            gst_bin_remove(GST_BIN(bin), stage);
            gst_element_set_state(stage, GST_STATE_NULL);
        }
        for (GstElement* stage : stages) {
            if (std::find(linked.begin(), linked.end(), stage) != linked.end())
                continue;
            gst_bin_add(GST_BIN(bin), stage);
            gst_element_sync_state_with_parent(stage);
        }
        previous = tempo;
        for (GstElement* stage : stages) {
            gst_element_link(previous, stage);
            previous = stage;
        }
        gst_element_link(previous, tail);
        linked = stages;
    }
};

namespace {

// A probe holds the chain weakly: the chain holds the pad it waits on.
using ChainRef = std::weak_ptr<AudioEffects::Chain>;

GstPadProbeReturn onIdle(GstPad*, GstPadProbeInfo*, gpointer data) {
    if (const auto chain = static_cast<ChainRef*>(data)->lock())
        chain->relink();
    return GST_PAD_PROBE_REMOVE;
}

void releaseChainRef(gpointer data) {
    delete static_cast<ChainRef*>(data);
}

} // namespace

AudioEffects::AudioEffects(GstElement* output) : m_chain(std::make_shared<Chain>()) {
    Chain& c = *m_chain;
    if (!output)
        return;
    GstElement* head = make("audioconvert");
    GstElement* tempo = make("scaletempo");
    GstElement* tail = make("audioconvert");
    if (!allMade({head, tempo, tail})) {
        release({head, tempo, tail});
        c.bin = GST_ELEMENT(gst_object_ref_sink(output));
        return;
    }
    c.bin = row({head, tempo, tail, output}, true);
    c.tempo = tempo;
    c.tail = tail;
    c.pitch = make("pitch");
    c.keyStage = stage(make("audioconvert"), c.pitch);
    if (!c.keyStage)
        c.pitch = nullptr;
    GstElement* karaoke = make("audiokaraoke");
    c.voiceStage = stage(make("audioconvert"), karaoke);
    if (c.voiceStage)
        g_object_set(karaoke, "filter-band", kVoiceKeepBandHz, "filter-width", kVoiceKeepWidthHz,
                     nullptr);
}

AudioEffects::~AudioEffects() {
    freeze();
}

GstElement* AudioEffects::bin() const {
    return m_chain->bin;
}

void AudioEffects::set(int semitones, bool voiceRemoval) {
    Chain& c = *m_chain;
    if (!c.tempo || c.frozen.load())
        return;
    c.semitones.store(semitones);
    c.voiceRemoval.store(voiceRemoval);
    if (c.pitch)
        g_object_set(c.pitch, "pitch", float(std::exp2(semitones / 12.0)), nullptr);
    {
        std::lock_guard lock(c.relinking);
        if (c.wanted() == c.linked)
            return;
    }
    // Called at once when nothing passes, else from the streaming thread
    // between two buffers.
    GstPad* pad = gst_element_get_static_pad(c.tempo, "src");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_IDLE, &onIdle, new ChainRef(m_chain),
                      &releaseChainRef);
    gst_object_unref(pad);
}

// Waits for a change being linked in.
void AudioEffects::freeze() {
    std::lock_guard lock(m_chain->relinking);
    m_chain->frozen.store(true);
}
