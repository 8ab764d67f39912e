#include "lyricformats/windows1258.h"

#include "lyricformats/composedtext.h"

#include <array>

namespace {

// 0x80..0x9F; an unassigned byte stands for the C1 control of its value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x008A,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x009A, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

// Where 0xA0..0xFF differs from Latin-1: the Vietnamese letters, the five
// tone marks and the dong sign.
constexpr std::pair<unsigned char, char16_t> kVietnamese[] = {
    {0xC3, 0x0102}, {0xCC, 0x0300}, {0xD0, 0x0110}, {0xD2, 0x0309}, {0xD5, 0x01A0},
    {0xDD, 0x01AF}, {0xDE, 0x0303}, {0xE3, 0x0103}, {0xEC, 0x0301}, {0xF0, 0x0111},
    {0xF2, 0x0323}, {0xF5, 0x01A1}, {0xFD, 0x01B0}, {0xFE, 0x20AB},
};

constexpr std::array<char16_t, 256> makeTable() {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[size_t(b)] = b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b);
    for (const auto& [byte, code] : kVietnamese)
        table[byte] = code;
    return table;
}

constexpr std::array<char16_t, 256> kTable = makeTable();

} // namespace

namespace Windows1258 {

QString toUnicode(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes)
        *out++ = QChar(kTable[static_cast<unsigned char>(b)]);
    return ComposedText(text);
}

} // namespace Windows1258
