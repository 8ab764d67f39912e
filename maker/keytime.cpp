/*
 * Decides which characters the key time field keeps, and turns a line's time bytes into text that
 * the field will not pare.
 */
#include "maker/keytime.h"

#include "songdata/numbertext.h"
#include "songdata/tcvn3.h"

#include <algorithm>

namespace {

bool IsNonTimeCharacter(QChar c) {
    return c.unicode() < 46 || c.unicode() > 57;
}

} // namespace

bool HoldsNonTimeCharacter(const QString& s) {
    return std::any_of(s.begin(), s.end(), IsNonTimeCharacter);
}

QString WithoutFirstNonTimeCharacter(QString s) {
    const auto found = std::find_if(s.begin(), s.end(), IsNonTimeCharacter);
    if (found != s.end())
        s.remove(found - s.begin(), 1);
    return s;
}

QString KeyTimeText(const QByteArray& time, const QLocale& locale) {
    const QString text = Tcvn3::toUnicode(time);
    if (!HoldsNonTimeCharacter(text))
        return text;
    const std::optional<double> value = ReadNumber(time, locale);
    // A time that does not read as a number, or reads as negative, keeps its own text; otherwise a
    // read value of 1.5 is written "1.5", with a point whatever the locale.
    if (!value || *value < 0)
        return text;
    return QLocale::c().toString(*value, 'f', QLocale::FloatingPointShortest);
}
