/*
 * Places the full-screen strip and its two lines by scaling the window's twip design uniformly to
 * the screen, and scales a font by the same factor so text keeps its proportion.
 */
#include "player/fullscreenlayout.h"

#include "common/twips.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// The window's picture and strip, in twips.
constexpr double PictureWidth = 8535;
constexpr double PictureHeight = 6120 + 905;
constexpr double StripHeight = 905;
constexpr double LineHeight = 375;
constexpr double LowerLineTop = 405;

} // namespace

FullScreenLayout FullScreenLayout::forScreen(const QSize& screen) {
    FullScreenLayout layout;
    if (screen.isEmpty())
        return layout;
    // The smaller factor keeps the whole picture on screen: on 1920x1080 the width gives 0.225 px
    // per twip and the height 0.154, so 0.154 is used.
    const double perTwip = std::min(screen.width() / PictureWidth, screen.height() / PictureHeight);
    // Converts pixels per twip into screen pixels per window pixel by multiplying by the twips in
    // one window pixel.
    layout.scale = perTwip * Twips::PerPixel;
    // Clamped so that on a tiny screen the strip's top never goes above zero.
    const int stripHeight = std::min(qRound(StripHeight * perTwip), screen.height());
    const int lineHeight = qRound(LineHeight * perTwip);
    layout.strip = QRect(0, screen.height() - stripHeight, screen.width(), stripHeight);
    layout.upper = QRect(0, 0, screen.width(), lineHeight);
    layout.lower = QRect(0, qRound(LowerLineTop * perTwip), screen.width(), lineHeight);
    return layout;
}

QFont ScaledFont(const QFont& font, double scale) {
    // A zero, negative, NaN or infinite scale leaves the font unchanged.
    if (!std::isfinite(scale) || scale <= 0)
        return font;
    QFont scaled(font);
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
    return scaled;
}
