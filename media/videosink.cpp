#include "media/videosink.h"

#include "media/frameslot.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <QImage>

namespace {

// The byte order of QImage::Format_RGB32.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char* kFormat = "BGRx";
#else
constexpr const char* kFormat = "xRGB";
#endif

// Smallest box asked for: an unshown picture costs next to nothing.
constexpr int kMinSide = 2;

struct MappedFrame {
    GstSample* sample;
    GstVideoFrame frame;
};

void unmapFrame(void* data) {
    auto* mapped = static_cast<MappedFrame*>(data);
    gst_video_frame_unmap(&mapped->frame);
    gst_sample_unref(mapped->sample);
    delete mapped;
}

// The picture as an image over the sample's memory, which it keeps.
QImage imageOf(GstSample* sample) {
    GstVideoInfo info;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstCaps* caps = gst_sample_get_caps(sample);
    auto* mapped = new MappedFrame{sample, {}};
    if (!buffer || !caps || !gst_video_info_from_caps(&info, caps) ||
        !gst_video_frame_map(&mapped->frame, &info, buffer, GST_MAP_READ)) {
        gst_sample_unref(sample);
        delete mapped;
        return QImage();
    }
    GstVideoFrame& f = mapped->frame;
    return QImage(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&f, 0)),
                  GST_VIDEO_FRAME_WIDTH(&f), GST_VIDEO_FRAME_HEIGHT(&f),
                  GST_VIDEO_FRAME_PLANE_STRIDE(&f, 0), QImage::Format_RGB32, &unmapFrame, mapped);
}

GstFlowReturn deliver(GstSample* sample, gpointer data) {
    if (sample)
        (*static_cast<std::shared_ptr<FrameSlot>*>(data))->put(imageOf(sample));
    return GST_FLOW_OK;
}

GstFlowReturn onSample(GstAppSink* sink, gpointer data) {
    return deliver(gst_app_sink_pull_sample(sink), data);
}

// A paused or stopped video shows the picture it stands at.
GstFlowReturn onPreroll(GstAppSink* sink, gpointer data) {
    return deliver(gst_app_sink_pull_preroll(sink), data);
}

void releaseSlot(gpointer data) {
    delete static_cast<std::shared_ptr<FrameSlot>*>(data);
}

} // namespace

VideoSink::VideoSink(std::shared_ptr<FrameSlot> frames) {
    GstElement* scale = gst_element_factory_make("videoconvertscale", nullptr);
    m_caps = gst_element_factory_make("capsfilter", nullptr);
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    if (!scale || !m_caps || !sink) {
        for (GstElement* e : {scale, m_caps, sink})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        m_caps = nullptr;
        return;
    }
    // Late pictures are dropped, and the decoder is told to skip.
    g_object_set(sink, "max-buffers", 1u, "drop", TRUE, "qos", TRUE, "max-lateness",
                 gint64(20 * GST_MSECOND), "enable-last-sample", FALSE, nullptr);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = &onPreroll;
    callbacks.new_sample = &onSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks,
                               new std::shared_ptr<FrameSlot>(std::move(frames)), &releaseSlot);

    m_bin = GST_ELEMENT(gst_object_ref_sink(gst_bin_new(nullptr)));
    gst_bin_add_many(GST_BIN(m_bin), scale, m_caps, sink, nullptr);
    gst_element_link_many(scale, m_caps, sink, nullptr);
    GstPad* pad = gst_element_get_static_pad(scale, "sink");
    gst_element_add_pad(m_bin, gst_ghost_pad_new("sink", pad));
    gst_object_unref(pad);
    setBox(QSize(), false);
}

VideoSink::~VideoSink() {
    if (m_bin)
        gst_object_unref(m_bin);
}

// With a square pixel the scaler adds black bars to keep the picture's
// aspect ratio; left free, the pixel takes whatever shape fills the box.
void VideoSink::setBox(QSize box, bool stretch) {
    if (!m_caps)
        return;
    box = box.expandedTo(QSize(kMinSide, kMinSide));
    GstCaps* caps =
        gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, kFormat, "width", G_TYPE_INT,
                            box.width(), "height", G_TYPE_INT, box.height(), nullptr);
    if (!stretch)
        gst_caps_set_simple(caps, "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr);
    g_object_set(m_caps, "caps", caps, nullptr);
    gst_caps_unref(caps);
}
