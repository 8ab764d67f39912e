#include "clickimage.h"

#include <QMouseEvent>

void ClickImage::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
    event->accept();
}

void ClickImage::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event->button());
    if (rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}
