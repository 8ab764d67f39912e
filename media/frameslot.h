#pragma once

#include <QImage>

#include <mutex>

class QWidget;

// The newest picture of a video, handed from GStreamer's streaming thread
// to the widget that shows it. The widget is asked to repaint once for any
// number of pictures put before it paints.
class FrameSlot {
public:
    // Any thread.
    void put(QImage frame);
    // The viewer's thread: the newest picture (it stays in the slot).
    QImage take();
    // Who is told of new pictures; null for nobody. A viewer unsets itself
    // before it is destroyed.
    void setViewer(QWidget* viewer);

private:
    std::mutex m_mutex;
    QImage m_frame;
    QWidget* m_viewer = nullptr;
    bool m_repaintAsked = false;
};
