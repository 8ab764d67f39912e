/*
 * Builds a font from a family and style flags, applying the point size only when it is above zero.
 */
#include "common/fontstyle.h"

QFont MakeFont(const QString& family, double pointSize, bool bold, bool italic, bool underline,
               bool strikeOut) {
    QFont font(family);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}
