/*
 * Turns Qt mouse events into the image control's signals, with one flag that stops the release
 * after a double click from counting as a click.
 */
#include "player/clickimage.h"

#include <QMouseEvent>

void ClickImage::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
    event->accept();
}

void ClickImage::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event->button());
    const bool click = !m_doubleClickHeld && rect().contains(event->position().toPoint());
    m_doubleClickHeld = false;
    if (click)
        emit clicked();
    event->accept();
}

void ClickImage::mouseDoubleClickEvent(QMouseEvent* event) {
    m_doubleClickHeld = true;
    emit doubleClicked();
    event->accept();
}
