#include "maker/keytime.h"

#include "songdata/numbertext.h"
#include "songdata/tcvn3.h"

#include <algorithm>

bool cochu(const QString& s) {
    return std::any_of(s.begin(), s.end(),
                       [](QChar c) { return c.unicode() < 46 || c.unicode() > 57; });
}

QString KeyTimeText(const QByteArray& time, const QLocale& locale) {
    const QString text = Tcvn3::toUnicode(time);
    if (!cochu(text))
        return text;
    const std::optional<double> value = ReadNumber(time, locale);
    if (!value || *value < 0)
        return text;
    return QLocale::c().toString(*value, 'f', QLocale::FloatingPointShortest);
}
