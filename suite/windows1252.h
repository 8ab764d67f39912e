#pragma once

#include <optional>

// Windows-1252's characters for the bytes 0x80..0x9F; its five unassigned
// bytes stand for the C1 control of the same value.
inline constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte 0x80..0x9F that stands for `code` in Windows-1252, if any.
inline std::optional<unsigned char> Windows1252HighByte(char32_t code) {
    for (int i = 0; i < 32; ++i) {
        if (kWindows1252High[i] == code)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}
