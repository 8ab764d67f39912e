/*
 * Reads and writes numbers as text under a locale. The byte overload trims spaces and tabs, then
 * tries a fast plain-decimal parse with std::from_chars. Anything that fails falls back to the
 * QString overload, which tries the locale strictly and then the C locale with commas turned into
 * full stops. Every reader gives nothing for infinities and NaN.
 */
#include "songdata/numbertext.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

std::optional<double> finiteOnly(double value) {
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Plain decimals ("-12.5", "12,5", "7") without going through QString:
// the display reads one per line at every tick.
std::optional<double> readPlainDecimal(QByteArrayView text) {
    // The text is copied so a comma can be rewritten as a full stop for from_chars. Empty text,
    // and text of 64 bytes or more, is left to the slower path.
    std::array<char, 64> buffer{};
    if (text.isEmpty() || text.size() >= qsizetype(buffer.size()))
        return std::nullopt;
    bool separatorSeen = false;
    bool digitSeen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digitSeen = true;
        } else if ((c == '.' || c == ',') && !separatorSeen) {
            separatorSeen = true;
            c = '.';
        } else if (!(c == '-' && i == 0)) {
            return std::nullopt;
        }
        buffer[size_t(i)] = c;
    }
    if (!digitSeen)
        return std::nullopt;
    double value = 0;
    const char* end = buffer.data() + text.size();
    const auto result = std::from_chars(buffer.data(), end, value);
    // A partial read counts as failure, so the locale readers get the text.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return finiteOnly(value);
}

} // namespace

std::optional<double> ReadNumber(QStringView text, const QLocale& locale) {
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QLocale strict = locale;
    // Group separators are rejected, so "1,234" under a full-stop locale is not read as 1234. It
    // fails here and the swap below reads it as 1.234.
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = strict.toDouble(text, &ok);
    if (ok)
        return finiteOnly(value);
    QString swapped = text.toString();
    swapped.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    const double other = c.toDouble(swapped, &ok);
    return ok ? finiteOnly(other) : std::nullopt;
}

std::optional<double> ReadNumber(const QByteArray& text, const QLocale& locale) {
    QByteArrayView view(text);
    while (!view.isEmpty() && isBlank(view.front()))
        view = view.sliced(1);
    while (!view.isEmpty() && isBlank(view.back()))
        view.chop(1);
    if (const auto plain = readPlainDecimal(view))
        return plain;
    return ReadNumber(QString::fromLatin1(view), locale);
}

QString FormatNumber(double value, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // 'g' with 15 significant digits drops trailing zeros, so 12.5 prints as "12.5" and 0.1 + 0.2
    // as "0.3".
    return plain.toString(value, 'g', 15);
}
