#pragma once

#include <QSize>

#include <memory>

class FrameSlot;
struct _GstElement;

// Where a pipeline's pictures go: each one is converted and scaled inside
// the pipeline to the box it is shown in, with black bars that keep its
// aspect ratio unless stretched, and put into a FrameSlot. Late pictures
// are dropped.
class VideoSink {
public:
    explicit VideoSink(std::shared_ptr<FrameSlot> frames);
    ~VideoSink();
    VideoSink(const VideoSink&) = delete;
    VideoSink& operator=(const VideoSink&) = delete;

    // The bin for a playbin's video sink; null when GStreamer lacks an
    // element it needs.
    _GstElement* bin() const { return m_bin; }

    // The box in device pixels; from any thread, also while playing.
    void setBox(QSize box, bool stretch);

private:
    _GstElement* m_bin = nullptr;  // own reference
    _GstElement* m_caps = nullptr; // inside m_bin
};
