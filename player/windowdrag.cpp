#include "player/windowdrag.h"

#include <cmath>

void WindowDrag::press(QPoint cursor, float left, float top) {
    dragpoint = cursor;
    dragleft = left;
    dragtop = top;
}

WindowDrag::Position WindowDrag::position(QPoint cursor) const {
    Position p;
    p.left =
        static_cast<float>(double(dragleft) + double(cursor.x() - dragpoint.x()) * TwipsPerPixel);
    p.top =
        static_cast<float>(double(dragtop) + double(cursor.y() - dragpoint.y()) * TwipsPerPixel);
    return p;
}

QPoint WindowDrag::pixelPosition(QPoint cursor) const {
    const Position twips = position(cursor);
    return {int(std::lround(twips.left / TwipsPerPixel)),
            int(std::lround(twips.top / TwipsPerPixel))};
}
