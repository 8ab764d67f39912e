/*
 * Palette helpers: copy the widget's palette, change one role, set it back.
 */
#include "common/widgets/colours.h"

#include <QWidget>

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour) {
    SetColour(widget, QPalette::Window, colour);
    // A child widget paints its Window colour only with auto-fill on.
    widget->setAutoFillBackground(true);
}
