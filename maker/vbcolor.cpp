#include "vbcolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette::ColorRole SystemColorRole(quint32 index) {
    switch (index) {
    case 4: // menu
        return QPalette::Window;
    case 5: // window
        return QPalette::Base;
    case 6: // window frame: drawn like window text (black in the usual scheme)
        return QPalette::WindowText;
    case 13: // highlight
        return QPalette::Highlight;
    case 14: // highlighted text
        return QPalette::HighlightedText;
    case 15: // button face
        return QPalette::Button;
    case 18: // button text
        return QPalette::ButtonText;
    default: // window text and the rest
        return QPalette::WindowText;
    }
}

} // namespace

QColor VbColor(quint32 value) {
    if (value & 0x80000000u)
        return QGuiApplication::palette().color(SystemColorRole(value & 0xFFu));
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
