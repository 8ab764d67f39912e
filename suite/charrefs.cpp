#include "suite/charrefs.h"

#include "suite/htmlentities.h"
#include "suite/windows1252.h"

#include <algorithm>

namespace {

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAsciiHexDigit(char c) {
    return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isAsciiAlphanumeric(char c) {
    return isAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int hexValue(char c) {
    if (isAsciiDigit(c))
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// The character a numeric reference stands for, with a browser's repairs.
char32_t numericCharacter(quint32 value) {
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0xFFFD;
    if (value >= 0x80 && value <= 0x9F)
        return kWindows1252High[value - 0x80];
    return value;
}

struct Reference {
    qsizetype length = 0; // from the '&' on
    char32_t codes[2] = {0, 0};
};

// The numeric reference at raw[at] == '&', raw[at + 1] == '#'.
std::optional<Reference> numericReference(QByteArrayView raw, qsizetype at) {
    qsizetype i = at + 2;
    const bool hex = i < raw.size() && (raw[i] == 'x' || raw[i] == 'X');
    if (hex)
        ++i;
    const qsizetype digits = i;
    quint32 value = 0;
    constexpr quint32 kTooLarge = 0x110000; // stays past the last code point once reached
    while (i < raw.size() && (hex ? isAsciiHexDigit(raw[i]) : isAsciiDigit(raw[i]))) {
        const quint32 digit = hex ? quint32(hexValue(raw[i])) : quint32(raw[i] - '0');
        value = std::min<quint32>(kTooLarge, value * (hex ? 16 : 10) + digit);
        ++i;
    }
    if (i == digits)
        return std::nullopt;
    if (i < raw.size() && raw[i] == ';')
        ++i;
    return Reference{i - at, {numericCharacter(value), 0}};
}

// The named reference at raw[at] == '&': the longest name of the table.
std::optional<Reference> namedReference(QByteArrayView raw, qsizetype at) {
    // The table is sorted by bytes, so the names sharing a prefix form a
    // range, and a name equal to the prefix comes first in it.
    const NamedReference* lo = std::begin(kNamedReferences);
    const NamedReference* hi = std::end(kNamedReferences);
    const NamedReference* best = nullptr;
    for (size_t k = 0; k < kLongestReferenceName && at + 1 + qsizetype(k) < raw.size(); ++k) {
        const char c = raw[at + 1 + qsizetype(k)];
        if (!isAsciiAlphanumeric(c) && c != ';')
            break;
        const auto charAt = [k](const NamedReference& r) {
            return r.name.size() > k ? r.name[k] : '\0';
        };
        lo = std::lower_bound(lo, hi, c,
                              [&](const NamedReference& r, char v) { return charAt(r) < v; });
        hi = std::upper_bound(lo, hi, c,
                              [&](char v, const NamedReference& r) { return v < charAt(r); });
        if (lo == hi)
            break;
        if (lo->name.size() == k + 1)
            best = lo;
    }
    if (!best)
        return std::nullopt;
    const qsizetype after = at + 1 + qsizetype(best->name.size());
    // In an attribute value a legacy name is left as text before these.
    if (best->name.back() != ';' && after < raw.size() &&
        (raw[after] == '=' || isAsciiAlphanumeric(raw[after])))
        return std::nullopt;
    return Reference{after - at, {best->first, best->second}};
}

} // namespace

ResolvedValue ResolveReferences(QByteArrayView raw, AppendCharacter append) {
    ResolvedValue result;
    result.bytes.reserve(raw.size());
    qsizetype i = 0;
    while (i < raw.size()) {
        const qsizetype amp = raw.indexOf('&', i);
        if (amp < 0) {
            result.bytes.append(raw.sliced(i));
            break;
        }
        result.bytes.append(raw.sliced(i, amp - i));
        const bool numeric = amp + 1 < raw.size() && raw[amp + 1] == '#';
        const std::optional<Reference> reference =
            numeric ? numericReference(raw, amp) : namedReference(raw, amp);
        if (!reference) {
            result.bytes.append('&');
            i = amp + 1;
            continue;
        }
        for (const char32_t code : reference->codes) {
            if (code != 0 && !append(code, result.bytes)) {
                result.unheld = code;
                return result;
            }
        }
        i = amp + reference->length;
    }
    return result;
}
