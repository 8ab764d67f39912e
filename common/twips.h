#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

// Window geometry is designed in twips; on screen a logical pixel is 15
// twips (1440 twips per inch at 96 dpi). Every design size goes through
// these, so the factor lives in one place.
namespace Twips {

constexpr int PerPixel = 15;

inline int toPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / PerPixel));
}

inline QSize size(int width, int height) {
    return {toPixels(width), toPixels(height)};
}

inline QRect rect(int left, int top, int width, int height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace Twips
