/*
 * Turns a title-bar drag into window positions. press() saves the cursor and the window's Left and
 * Top. position() adds the cursor's travel since the press, scaled by TwipsPerPixel, to those
 * saved values. pixelPosition() divides back and rounds.
 */
#include "player/windowdrag.h"

#include <cmath>

void WindowDrag::press(QPoint cursor, float left, float top) {
    m_pressCursor = cursor;
    m_pressLeft = left;
    m_pressTop = top;
}

WindowDrag::Position WindowDrag::position(QPoint cursor) const {
    Position p;
    p.left = static_cast<float>(double(m_pressLeft) +
                                double(cursor.x() - m_pressCursor.x()) * TwipsPerPixel);
    p.top = static_cast<float>(double(m_pressTop) +
                               double(cursor.y() - m_pressCursor.y()) * TwipsPerPixel);
    return p;
}

QPoint WindowDrag::pixelPosition(QPoint cursor) const {
    const Position twips = position(cursor);
    // std::lround rounds halves away from zero, so a Left that is not a whole number of pixels
    // lands on the nearest pixel.
    return {int(std::lround(twips.left / TwipsPerPixel)),
            int(std::lround(twips.top / TwipsPerPixel))};
}
