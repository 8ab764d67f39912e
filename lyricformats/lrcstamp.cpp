#include "lyricformats/lrcstamp.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this a stamp's minutes are not read: two thousand years, well
// inside a 64-bit count of hundredths.
constexpr qsizetype kMaxMinuteDigits = 9;

// The value of the digits at the front of `text`, taken off it.
std::optional<qint64> takeDigits(QStringView& text, qsizetype maxDigits) {
    qsizetype n = 0;
    qint64 value = 0;
    while (n < text.size() && text[n] >= u'0' && text[n] <= u'9') {
        if (n == maxDigits)
            return std::nullopt;
        value = value * 10 + (text[n].unicode() - u'0');
        ++n;
    }
    if (n == 0)
        return std::nullopt;
    text = text.sliced(n);
    return value;
}

} // namespace

std::optional<double> ReadLrcStamp(QStringView inside) {
    const std::optional<qint64> minutes = takeDigits(inside, kMaxMinuteDigits);
    if (!minutes || !inside.startsWith(u':'))
        return std::nullopt;
    inside = inside.sliced(1);
    const std::optional<qint64> seconds = takeDigits(inside, 2);
    if (!seconds || *seconds >= 60)
        return std::nullopt;
    double fraction = 0;
    if (!inside.isEmpty()) {
        if (!inside.startsWith(u'.'))
            return std::nullopt;
        inside = inside.sliced(1);
        const qsizetype digits = inside.size();
        const std::optional<qint64> value = takeDigits(inside, 3);
        if (!value || !inside.isEmpty())
            return std::nullopt;
        fraction = double(*value) / std::pow(10.0, double(digits));
    }
    return double(*minutes) * 60 + double(*seconds) + fraction;
}

QString FormatLrcStamp(double seconds) {
    if (!(seconds > 0)) // below 0, or not a number
        seconds = 0;
    const qint64 hundredths = std::llround(std::min(seconds, kMaxLrcSeconds) * 100);
    return QStringLiteral("[%1:%2.%3]")
        .arg(hundredths / 6000, 2, 10, QLatin1Char('0'))
        .arg(hundredths / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}
