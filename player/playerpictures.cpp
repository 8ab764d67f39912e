/*
 * Draws the animation pictures as equalizer bars. Each row of a fixed table of bar heights becomes
 * one image of rounded bars on a dark background, and every bar is filled from a shared vertical
 * gradient.
 */
#include "player/playerpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace PlayerPictures {

QList<QImage> animationFrames(int width, int height) {
    // Bar heights, in eighths of the picture's height, for each picture.
    constexpr int BarCount = 9;
    // There are five rows, so five pictures. A level of 8 would fill the full height less two
    // pixels; with a height of 40, level 5 gives 40 * 5 / 8 - 2 = 23 pixels.
    constexpr std::array<std::array<int, BarCount>, 5> levels = {{
        {2, 3, 5, 4, 6, 4, 3, 2, 1},
        {3, 5, 7, 6, 4, 6, 5, 3, 2},
        {5, 7, 6, 8, 5, 3, 6, 4, 3},
        {4, 6, 4, 6, 7, 5, 7, 6, 4},
        {2, 4, 3, 5, 6, 7, 4, 5, 6},
    }};
    QList<QImage> frames;
    for (const auto& frame : levels) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(12, 16, 28));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Each bar gets an equal slot of the width and fills 62% of it, centred. With a width of
        // 90, a slot is 10 wide and a bar 6.2, starting 1.9 into its slot.
        const qreal slot = qreal(width) / BarCount;
        const qreal barWidth = slot * 0.62;
        // The gradient runs from green at the bottom to red at the top in picture coordinates, not
        // per bar, so only taller bars reach the warm colours.
        QLinearGradient gradient(0, height, 0, 0);
        gradient.setColorAt(0.0, QColor(40, 200, 120));
        gradient.setColorAt(0.6, QColor(240, 220, 60));
        gradient.setColorAt(1.0, QColor(240, 70, 50));
        for (int bar = 0; bar < BarCount; ++bar) {
            const qreal barHeight = height * frame[size_t(bar)] / 8.0 - 2;
            // A bar's bottom edge sits one pixel above the picture's bottom edge.
            const QRectF rect(bar * slot + (slot - barWidth) / 2, height - 1 - barHeight, barWidth,
                              barHeight);
            QPainterPath path;
            path.addRoundedRect(rect, barWidth / 3, barWidth / 3);
            painter.fillPath(path, gradient);
        }
        frames << image;
    }
    return frames;
}

} // namespace PlayerPictures
