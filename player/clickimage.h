#pragma once

#include "common/widgets/plainlabel.h"

// An image control: shows a picture and reports mouse presses and releases.
// A release is reported wherever the pointer then is, as the press grabs
// the mouse. The second press of a double click is a double click, not a
// press, and its release is no click.
class ClickImage : public PlainLabel {
    Q_OBJECT
public:
    using PlainLabel::PlainLabel;

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_doubleClickHeld = false;
};
