#pragma once

#include "common/twips.h"

#include <QPoint>

// The arithmetic of the title-bar drag: the window's Left and Top follow the
// cursor in absolute screen pixels against what was saved at the press, so
// no error builds up from tick to tick.
class WindowDrag {
public:
    static constexpr int TwipsPerPixel = Twips::PerPixel;

    // MouseDown on the title bar (`Image1`): the cursor (screen pixels) and the window's
    // Left and Top (twips).
    void press(QPoint cursor, float left, float top);

    // Window Left and Top in twips.
    struct Position {
        float left = 0;
        float top = 0;
        bool operator==(const Position&) const = default;
    };

    // Left and Top for the cursor now. The sums are formed in double
    // precision and kept in single precision.
    Position position(QPoint cursor) const;

    // The same position in screen pixels, for moving the window.
    QPoint pixelPosition(QPoint cursor) const;

private:
    QPoint m_pressCursor;
    float m_pressLeft = 0;
    float m_pressTop = 0;
};
