#include "player/fullscreenswitch.h"

#include "player/fullscreenview.h"
#include "player/settopmost.h"

#include <QShortcut>
#include <QWidget>

FullScreenSwitch::FullScreenSwitch(QWidget* window, QWidget* video)
    : QObject(window), m_window(window), m_video(video), m_view(new FullScreenView(window)) {
    if (window)
        for (const QKeySequence& key : FullScreenView::toggleKeys()) {
            auto* shortcut = new QShortcut(key, window);
            connect(shortcut, &QShortcut::activated, this, &FullScreenSwitch::toggle);
            m_keys << shortcut;
        }
    // Left once the event that asked has been handled: that event may be
    // on the video picture, which goes home.
    connect(m_view, &FullScreenView::leaveRequested, this, &FullScreenSwitch::leave,
            Qt::QueuedConnection);
}

FullScreenSwitch::~FullScreenSwitch() {
    for (const QPointer<QShortcut>& key : m_keys)
        delete key.data();
    delete m_view.data();
}

bool FullScreenSwitch::isFullScreen() const {
    return m_view && m_view->isEntered();
}

void FullScreenSwitch::enter() {
    if (!m_view || m_view->isEntered())
        return;
    // Over the window even when it stays on top of others.
    if (m_window)
        SetTopMost(m_view, m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    m_view->enter(m_video, m_window ? m_window->screen() : nullptr);
    emit fullScreenChanged(true);
}

void FullScreenSwitch::leave() {
    if (!isFullScreen())
        return;
    m_view->leave();
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
    }
    emit fullScreenChanged(false);
}

void FullScreenSwitch::toggle() {
    if (isFullScreen())
        leave();
    else
        enter();
}
