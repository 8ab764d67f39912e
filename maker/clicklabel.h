/*
 * A label that emits clicked when the left button is released over it.
 */
#pragma once

#include "common/widgets/plainlabel.h"

#include <QMouseEvent>

// A label that acts as a button.
class ClickLabel : public PlainLabel {
    Q_OBJECT
public:
    using PlainLabel::PlainLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Releasing outside the label sends no click; the base handler runs either way.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked();
        PlainLabel::mouseReleaseEvent(event);
    }
};
