#include "player/settopmost.h"

#include <QWidget>
#include <QWindow>

void SetTopMost(QWidget* window, bool topmost) {
    if (!window)
        return;
    Qt::WindowFlags after = window->windowFlags();
    after.setFlag(Qt::WindowStaysOnTopHint, topmost);
    if (after == window->windowFlags())
        return;
    QWindow* handle = window->windowHandle();
    if (!handle || !window->isVisible()) {
        window->setWindowFlags(after);
        return;
    }
    // QWidget::setWindowFlags would hide and show the window again; the
    // native window takes the stay-on-top state as it stands.
    window->overrideWindowFlags(after);
    handle->setFlags(after);
}
