#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

// The rule of the two display lines, shared by the player's display and the
// maker's preview.
struct DisplayColours {
    quint32 active;   // the line being sung
    quint32 inactive; // the line that follows
};

// The author line's colour before the singing starts: light yellow.
constexpr quint32 kAuthorColour = 0x0080FFFF;

// What the upper and lower display lines show; texts are TCVN3 bytes.
struct DisplayedLines {
    QByteArray upper;
    std::optional<quint32> upperColour; // unset: the upper line keeps its colour
    QByteArray lower;
    quint32 lowerColour = 0;
};

// `current` is the index of the line being sung (-1 before the title line's
// time). Before the singing the title and author line show; then odd lines
// sit on the upper line and even ones on the lower, the line being sung in
// the active colour and the other line holding the one after it in the
// inactive colour. A line past the end shows as the empty text.
DisplayedLines DisplayFor(int current, const QByteArray& title, const QByteArray& author,
                          const QList<QByteArray>& lines, DisplayColours colours);
