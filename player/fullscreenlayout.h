#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Where the display strip and its two lines go in full screen. The window's
// picture (video box over the strip, 8535 x 7025 twips) is scaled by the
// largest factor that fits it into the screen; the strip and its lines keep
// their design proportions at that scale, across the full width, at the
// bottom of the screen, over the lower part of the video.
struct FullScreenLayout {
    double scale = 1.0; // screen pixels per window pixel
    QRect strip;        // in the screen's pixels
    QRect upper;        // in the strip
    QRect lower;        // in the strip

    static FullScreenLayout forScreen(const QSize& screen);
};

// `font` at `scale` times its size (points or pixels, whichever it is set
// in); an unusable scale leaves it as it is.
QFont ScaledFont(const QFont& font, double scale);
