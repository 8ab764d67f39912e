#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPaintDevice;

// Where and in which size one line of text is drawn in a box.
struct TextFit {
    QFont font;     // the chosen font, or the same font in a smaller size
    QPointF origin; // the start of the baseline, for QPainter::drawText
};

// Places `text` in `box` as QPainter::drawText(box, alignment) would, at
// `font`. When its ink (marks above and below the letters included) would
// leave the box, the text is moved just far enough to keep it inside; when
// the ink is wider or taller than the box, the largest smaller size of the
// same font whose ink fits is taken. Measured for `device` (the screen when
// none).
TextFit FitText(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment,
                const QPaintDevice* device = nullptr);
