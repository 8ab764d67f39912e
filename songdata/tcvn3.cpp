/*
 * Converts between TCVN3 bytes and Unicode through two tables built once on first use: a 256-entry
 * byte-to-character array and a hash back. Bytes listed in kLetters take their letter. The rest
 * take ASCII below 0x80, the kCp1252High row for 0x80 to 0x9F, or their own Latin-1 value. Any of
 * those that would reuse a letter's character, or that lie at 0xC0 and up, move into a private-use
 * block. Encoding normalises to composed form, looks each character up in the reverse hash, and
 * writes "?" for anything missing.
 */
#include "songdata/tcvn3.h"

#include <QHash>
#include <array>

namespace {

// Vietnamese letters of TCVN3 (ABC), byte -> code point.
constexpr std::pair<unsigned char, char16_t> kLetters[] = {
    {0xA1, u'\u0102'}, {0xA2, u'\u00C2'}, {0xA3, u'\u00CA'}, {0xA4, u'\u00D4'}, {0xA5, u'\u01A0'},
    {0xA6, u'\u01AF'}, {0xA7, u'\u0110'}, {0xA8, u'\u0103'}, {0xA9, u'\u00E2'}, {0xAA, u'\u00EA'},
    {0xAB, u'\u00F4'}, {0xAC, u'\u01A1'}, {0xAD, u'\u01B0'}, {0xAE, u'\u0111'}, {0xB5, u'\u00E0'},
    {0xB6, u'\u1EA3'}, {0xB7, u'\u00E3'}, {0xB8, u'\u00E1'}, {0xB9, u'\u1EA1'}, {0xBB, u'\u1EB1'},
    {0xBC, u'\u1EB3'}, {0xBD, u'\u1EB5'}, {0xBE, u'\u1EAF'}, {0xC6, u'\u1EB7'}, {0xC7, u'\u1EA7'},
    {0xC8, u'\u1EA9'}, {0xC9, u'\u1EAB'}, {0xCA, u'\u1EA5'}, {0xCB, u'\u1EAD'}, {0xCC, u'\u00E8'},
    {0xCE, u'\u1EBB'}, {0xCF, u'\u1EBD'}, {0xD0, u'\u00E9'}, {0xD1, u'\u1EB9'}, {0xD2, u'\u1EC1'},
    {0xD3, u'\u1EC3'}, {0xD4, u'\u1EC5'}, {0xD5, u'\u1EBF'}, {0xD6, u'\u1EC7'}, {0xD7, u'\u00EC'},
    {0xD8, u'\u1EC9'}, {0xDC, u'\u0129'}, {0xDD, u'\u00ED'}, {0xDE, u'\u1ECB'}, {0xDF, u'\u00F2'},
    {0xE1, u'\u1ECF'}, {0xE2, u'\u00F5'}, {0xE3, u'\u00F3'}, {0xE4, u'\u1ECD'}, {0xE5, u'\u1ED3'},
    {0xE6, u'\u1ED5'}, {0xE7, u'\u1ED7'}, {0xE8, u'\u1ED1'}, {0xE9, u'\u1ED9'}, {0xEA, u'\u1EDD'},
    {0xEB, u'\u1EDF'}, {0xEC, u'\u1EE1'}, {0xED, u'\u1EDB'}, {0xEE, u'\u1EE3'}, {0xEF, u'\u00F9'},
    {0xF1, u'\u1EE7'}, {0xF2, u'\u0169'}, {0xF3, u'\u00FA'}, {0xF4, u'\u1EE5'}, {0xF5, u'\u1EEB'},
    {0xF6, u'\u1EED'}, {0xF7, u'\u1EEF'}, {0xF8, u'\u1EE9'}, {0xF9, u'\u1EF1'}, {0xFA, u'\u1EF3'},
    {0xFB, u'\u1EF7'}, {0xFC, u'\u1EF9'}, {0xFD, u'\u00FD'}, {0xFE, u'\u1EF5'},
};

// Windows-1252 punctuation that TCVN3 fonts keep in 0x80..0x9F; the five
// holes of that code page stay as C1 controls.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Private-use block for the other bytes of the Latin-1 letter range: their
// Latin-1 letters are either taken by a Vietnamese letter or are capitals
// with tone marks, which TCVN3 does not hold. Decoding stays one to one.
constexpr char16_t kPrivateBase = 0xF700;

// Built once by tables(). toUnicode is indexed by the byte read as unsigned; fromUnicode is filled
// from it as the inverse.
struct Tables {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, unsigned char> fromUnicode;

    Tables() {
        std::array<bool, 256> isLetter{};
        for (const auto& [byte, letter] : kLetters) {
            toUnicode[byte] = letter;
            isLetter[byte] = true;
        }
        // Characters already given to a letter byte. A byte whose plain value would reuse one
        // moves to the private block, so two bytes do not decode alike.
        QHash<char16_t, bool> taken;
        for (const auto& entry : kLetters)
            taken.insert(entry.second, true);
        for (int b = 0; b < 256; ++b) {
            if (isLetter[size_t(b)])
                continue;
            // Example: byte 0x41 stays U+0041, byte 0x80 takes kCp1252High[0], and byte 0xC5, not
            // being a letter, becomes U+F7C5.
            char16_t c = b < 0x80 ? char16_t(b) : b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b);
            if (b >= 0xC0 || taken.contains(c))
                c = char16_t(kPrivateBase + b);
            toUnicode[size_t(b)] = c;
        }
        // Runs over every byte, so every character toUnicode can produce has an entry to encode
        // back from.
        for (int b = 0; b < 256; ++b)
            fromUnicode.insert(toUnicode[size_t(b)], static_cast<unsigned char>(b));
    }
};

// A function-local static is built on the first call, and the language guarantees it is
// initialised only once, even when several threads call together.
const Tables& tables() {
    static const Tables t;
    return t;
}

} // namespace

namespace Tcvn3 {

QString toUnicode(const QByteArray& bytes) {
    const auto& map = tables().toUnicode;
    // Output is one character per byte, so the string is sized up front and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes)
        *out++ = QChar(map[static_cast<unsigned char>(b)]);
    return text;
}

QByteArray fromUnicode(const QString& text, QList<char32_t>* unencodable) {
    const auto& map = tables().fromUnicode;
    // Composing first turns a base letter followed by a combining mark into the single precomposed
    // character the table may hold, so decomposed input can still encode.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QByteArray bytes;
    bytes.reserve(composed.size());
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed.at(i);
        const auto found = map.constFind(c.unicode());
        // Surrogates are never encoded. A valid pair is joined below, so the whole code point is
        // reported once and replaced by a single "?".
        if (found != map.constEnd() && !c.isSurrogate()) {
            bytes.append(static_cast<char>(found.value()));
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < composed.size() && composed.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, composed.at(i + 1));
            ++i;
        }
        if (unencodable)
            unencodable->append(code);
        bytes.append('?');
    }
    return bytes;
}

// Encodes and discards the bytes, keeping only the list of failures. Empty text gives true.
bool canEncode(const QString& text) {
    QList<char32_t> bad;
    fromUnicode(text, &bad);
    return bad.isEmpty();
}

} // namespace Tcvn3
