#include "media/frameslot.h"

#include <QWidget>

void FrameSlot::put(QImage frame) {
    std::lock_guard lock(m_mutex);
    m_frame = std::move(frame);
    if (!m_viewer || m_repaintAsked)
        return;
    m_repaintAsked = true;
    // The viewer cannot go while the lock is held, and a queued call dies
    // with it.
    QWidget* viewer = m_viewer;
    QMetaObject::invokeMethod(
        viewer, [viewer] { viewer->update(); }, Qt::QueuedConnection);
}

QImage FrameSlot::take() {
    std::lock_guard lock(m_mutex);
    m_repaintAsked = false;
    return m_frame;
}

void FrameSlot::setViewer(QWidget* viewer) {
    std::lock_guard lock(m_mutex);
    m_viewer = viewer;
    m_repaintAsked = false;
}
