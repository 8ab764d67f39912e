#include "common/olecolor.h"

#include <array>

namespace {

// System colours 0 to 30 with the values of the classic "Windows Standard"
// colour scheme, fixed so that text drawn in them keeps its contrast under
// any desktop theme (caption text stays white on a dark caption).
constexpr std::array<quint32, 31> kSystemColours = {
    0xD4D0C8, // 0 scroll bar
    0x3A6EA5, // 1 desktop
    0x0A246A, // 2 active caption
    0x808080, // 3 inactive caption
    0xD4D0C8, // 4 menu
    0xFFFFFF, // 5 window
    0x000000, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0xFFFFFF, // 9 caption text
    0xD4D0C8, // 10 active border
    0xD4D0C8, // 11 inactive border
    0x808080, // 12 application workspace
    0x0A246A, // 13 highlight
    0xFFFFFF, // 14 highlighted text
    0xD4D0C8, // 15 button face
    0x808080, // 16 button shadow
    0x808080, // 17 grey text
    0x000000, // 18 button text
    0xD4D0C8, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x404040, // 21 3D dark shadow
    0xD4D0C8, // 22 3D light
    0x000000, // 23 tooltip text
    0xFFFFE1, // 24 tooltip background
    0xB5B5B5, // 25 unused
    0x000080, // 26 hot-tracked item
    0xA6CAF0, // 27 active caption gradient
    0xC0C0C0, // 28 inactive caption gradient
    0x0A246A, // 29 menu highlight
    0xD4D0C8, // 30 menu bar
};

} // namespace

QColor OleColorToQColor(qint32 color) {
    const auto bits = static_cast<quint32>(color);
    if (bits & 0x80000000u) {
        // GetSysColor answers 0, black, for an index it does not know.
        const quint32 index = bits & 0xFFu;
        return QColor::fromRgb(index < kSystemColours.size() ? kSystemColours[index] : 0);
    }
    return QColor(int(bits & 0xFFu), int((bits >> 8) & 0xFFu), int((bits >> 16) & 0xFFu));
}
