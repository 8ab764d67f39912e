/*
 * Stores a pixmap and paints it at the top-left; setting it schedules a repaint.
 */
#include "player/picturebox.h"

#include <QPainter>

void PictureBox::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
