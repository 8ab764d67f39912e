/*
 * Draws the label's text itself, in the font and at the baseline origin that FitText works out for
 * the contents rectangle inset by the margin. The result is cached together with the text, font,
 * box and alignment it was computed for, and it is recomputed only when one of these differs.
 */
#include "common/widgets/fittinglabel.h"

#include <QPainter>

FittingLabel::FittingLabel(QWidget* parent, Qt::WindowFlags f) : PlainLabel(parent, f) {}

FittingLabel::FittingLabel(const QString& text, QWidget* parent, Qt::WindowFlags f)
    : PlainLabel(text, parent, f) {}

QFont FittingLabel::fittedFont() const {
    return fit().font;
}

QSize FittingLabel::minimumSizeHint() const {
    // A width of zero keeps layouts from reserving room for the full text; the height stays
    // QLabel's.
    return {0, PlainLabel::minimumSizeHint().height()};
}

QRect FittingLabel::textBox() const {
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

const TextFit& FittingLabel::fit() const {
    Key key{text(), font(), textBox(), alignment()};
    if (m_fitFor != key) {
        m_fit = FitText(key.text, key.font, key.box, key.alignment, this);
        m_fitFor = std::move(key);
    }
    return m_fit;
}

void FittingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    if (text().isEmpty())
        return;
    const TextFit& how = fit();
    painter.setFont(how.font);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(how.origin, text());
}
