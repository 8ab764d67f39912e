#pragma once

#include <QByteArray>

struct xcb_connection_t;

// Grabs of the whole X screen of DISPLAY (its root window), to tell whether
// a picture on it moves.
class ScreenGrabber {
public:
    ScreenGrabber();
    ~ScreenGrabber();
    ScreenGrabber(const ScreenGrabber&) = delete;
    ScreenGrabber& operator=(const ScreenGrabber&) = delete;

    bool isValid() const { return m_connection != nullptr; }
    // The screen's pixels; empty when the grab fails.
    QByteArray grab();
    // How many pixels of the screen change in `ms` milliseconds; -1 when
    // the screen cannot be grabbed.
    qsizetype changedPixels(int ms);

private:
    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    quint16 m_width = 0;
    quint16 m_height = 0;
};
