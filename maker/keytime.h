#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

// True when `s` holds a character other than ".", "/" and "0" to "9"
// (codes 46 to 57); false for the empty text.
bool HoldsNonTimeCharacter(const QString& s);

// `s` without its first character outside that set.
QString WithoutFirstNonTimeCharacter(QString s);

// The key time field's text for a line's time part. A time that reads as a
// number but holds characters the field refuses (a decimal comma, an
// exponent) is written as a plain decimal with a point, so the filter does
// not eat its digits; anything else is shown as it stands.
QString KeyTimeText(const QByteArray& time, const QLocale& locale);
