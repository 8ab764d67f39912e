#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <optional>

// What the preview's two labels show for a current line.
struct PreviewLines {
    QByteArray upper;                   // dong1
    std::optional<quint32> upperColour; // unset: dong1 keeps its colour
    QByteArray lower;                   // dong2
    quint32 lowerColour = 0;
};

constexpr quint32 kPreviewGreen = 0x0000C000;
constexpr quint32 kPreviewLightYellow = 0x0080FFFF;
constexpr quint32 kPreviewHighlight = 0x8000000E;

// `current` is the index `hientai` gives: -1 shows title and author line;
// odd lines sit on the upper label, even ones on the lower, the current one
// highlighted and the other label holding the line after it.
PreviewLines PreviewFor(int current, const QByteArray& title, const QByteArray& author,
                        const QList<QByteArray>& lines);
