/*
 * Builds the forms' fonts from a family, a size and a weight, and shrinks a caption's font to fit
 * its label.
 */
#include "maker/designfont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

QFont DesignFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont WindowFont() {
    const QString family = QStringLiteral("MS Sans Serif");
    if (!QFontDatabase::hasFamily(family) && QFont::substitutes(family).isEmpty())
        QFont::insertSubstitutions(family, {QStringLiteral("Microsoft Sans Serif"),
                                            QStringLiteral("DejaVu Sans Condensed"),
                                            QStringLiteral("Liberation Sans Narrow"),
                                            QStringLiteral("Arial Narrow")});
    return DesignFont(family, 8.25);
}

void ShrinkToFit(QLabel* label) {
    QFont font = label->font();
    // The font steps down a quarter point at a time and stops at 6.5 points even if the text still
    // overflows; a font already at or below 6.5 stays as it is.
    while (font.pointSizeF() > 6.5 &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    label->setFont(font);
}
