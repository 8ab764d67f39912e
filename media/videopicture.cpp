/*
 * Paints the newest frame taken from a shared FrameSlot and registers itself as the slot's viewer
 * for its lifetime. It reports its size in device pixels whenever it is resized.
 */
#include "media/videopicture.h"

#include "media/frameslot.h"

#include <QMouseEvent>
#include <QPainter>

VideoPicture::VideoPicture(std::shared_ptr<FrameSlot> frames, QWidget* parent)
    : QWidget(parent), m_frames(std::move(frames)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_frames->setViewer(this);
}

VideoPicture::~VideoPicture() {
    m_frames->setViewer(nullptr);
}

QSize VideoPicture::box() const {
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

void VideoPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage frame = m_frames->take();
    if (frame.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // For example, a 1920x1080 frame in an 800x600 widget becomes 800x450, centred 75 pixels down.
    QRectF target(QPointF(), QSizeF(frame.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio));
    target.moveCenter(QRectF(rect()).center());
    // Black bars and smooth scaling are needed only when the frame does not exactly fill the
    // widget.
    if (target != QRectF(rect())) {
        painter.fillRect(rect(), Qt::black);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    painter.drawImage(target, frame);
}

void VideoPicture::resizeEvent(QResizeEvent*) {
    emit boxChanged(box());
}

// Both go on to the parent as well, as for any plain widget.
void VideoPicture::mousePressEvent(QMouseEvent* event) {
    emit pressed(static_cast<int>(event->button()));
    event->ignore();
}

void VideoPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked();
    event->ignore();
}
