#include "common/widgets/textfit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <optional>

namespace {

// Sizes are tried in these steps, so a few font sizes serve every text.
constexpr qreal kPointStep = 0.25;

struct Placed {
    QRectF ink;
    QPointF origin;
};

Placed Place(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment,
             const QPaintDevice* device) {
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const QRectF line =
        metrics.boundingRect(box, int(alignment) | Qt::TextSingleLine | Qt::TextDontClip, text);
    const QPointF origin(line.left(), line.top() + metrics.ascent());
    return {metrics.tightBoundingRect(text).translated(origin), origin};
}

// The move that brings `ink` inside `box`; nothing when it is bigger.
std::optional<QPointF> MoveInside(const QRectF& ink, const QRectF& box) {
    if (ink.width() > box.width() || ink.height() > box.height())
        return std::nullopt;
    const auto along = [](qreal low, qreal high, qreal boxLow, qreal boxHigh) {
        if (low < boxLow)
            return boxLow - low;
        if (high > boxHigh)
            return boxHigh - high;
        return qreal(0);
    };
    return QPointF(along(ink.left(), ink.right(), box.left(), box.right()),
                   along(ink.top(), ink.bottom(), box.top(), box.bottom()));
}

} // namespace

TextFit FitText(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment,
                const QPaintDevice* device) {
    const Placed chosen = Place(text, font, box, alignment, device);
    if (text.isEmpty() || box.isEmpty())
        return {font, chosen.origin};
    if (const auto move = MoveInside(chosen.ink, box))
        return {font, chosen.origin + *move};

    // Sizes in steps: points, or whole pixels for a font sized in pixels.
    const bool inPoints = font.pointSizeF() > 0;
    const qreal step = inPoints ? kPointStep : 1;
    const auto sized = [&](int steps) {
        QFont smaller(font);
        if (inPoints)
            smaller.setPointSizeF(steps * step);
        else
            smaller.setPixelSize(steps);
        return smaller;
    };
    const int chosenSteps = inPoints ? int(font.pointSizeF() / step) : font.pixelSize();
    if (chosenSteps <= 1)
        return {font, chosen.origin};

    // The ink grows with the size: the largest size that fits lies between
    // one that does and one that does not. The first try is the size at
    // which the ink, scaled evenly, would just fit.
    TextFit best{sized(1), Place(text, sized(1), box, alignment, device).origin};
    int fits = 0;
    int tooBig = chosenSteps;
    const qreal scale =
        std::min(box.width() / chosen.ink.width(), box.height() / chosen.ink.height());
    int next = std::clamp(int(chosenSteps * scale), 1, chosenSteps - 1);
    while (fits + 1 < tooBig) {
        const QFont candidate = sized(next);
        const Placed placed = Place(text, candidate, box, alignment, device);
        if (const auto move = MoveInside(placed.ink, box)) {
            fits = next;
            best = {candidate, placed.origin + *move};
        } else {
            tooBig = next;
        }
        next = (fits + tooBig) / 2;
    }
    return best;
}
