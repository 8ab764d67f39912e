/*
 * Connects to the X display that the environment names and grabs the whole root window of its
 * first screen as raw Z-pixmap bytes. Two grabs taken some milliseconds apart are then compared to
 * count the pixels that differ. The constructor keeps the connection only when connecting
 * succeeds, so grab and changedPixels return empty or -1 after a failure.
 */
#include "screengrab.h"

#include <QThread>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

ScreenGrabber::ScreenGrabber() {
    // A null display name makes xcb use DISPLAY.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    m_connection = connection;
    m_root = screen->root;
    m_width = screen->width_in_pixels;
    m_height = screen->height_in_pixels;
}

ScreenGrabber::~ScreenGrabber() {
    if (m_connection)
        xcb_disconnect(m_connection);
}

QByteArray ScreenGrabber::grab() {
    if (!m_connection)
        return {};
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(m_connection,
                            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, 0,
                                          m_width, m_height, ~0u),
                            nullptr);
    if (!reply)
        return {};
    const QByteArray pixels(reinterpret_cast<const char*>(xcb_get_image_data(reply)),
                            xcb_get_image_data_length(reply));
    // The reply is allocated with malloc and is freed only after QByteArray has copied the pixel
    // bytes.
    std::free(reply);
    return pixels;
}

qsizetype ScreenGrabber::changedPixels(int ms) {
    const QByteArray before = grab();
    QThread::msleep(static_cast<unsigned long>(ms));
    const QByteArray after = grab();
    const qsizetype pixels = qsizetype(m_width) * m_height;
    // A failed grab, or a size change between the two grabs, gives -1.
    if (before.isEmpty() || before.size() != after.size() || pixels == 0)
        return -1;
    // Bytes per pixel is derived from the grab: 1920×1080 pixels in 8294400 bytes gives 4.
    const qsizetype bytesPerPixel = before.size() / pixels;
    qsizetype changed = 0;
    for (qsizetype i = 0; i + bytesPerPixel <= before.size(); i += bytesPerPixel) {
        if (std::memcmp(before.constData() + i, after.constData() + i, size_t(bytesPerPixel)))
            ++changed;
    }
    return changed;
}
