/*
 * Chooses the two display lines' texts and colours from the index of the line being sung.
 */
#include "suite/lyricdisplay.h"

#include "songdata/timedline.h"

namespace {

QByteArray lyricAt(const QList<QByteArray>& lines, int index) {
    return index >= 0 && index < lines.size() ? getloi(lines.at(index)) : QByteArray();
}

} // namespace

DisplayedLines DisplayFor(int current, const QByteArray& title, const QByteArray& author,
                          const QList<QByteArray>& lines, DisplayColours colours) {
    if (current < 0)
        return {title, std::nullopt, author, kAuthorColour};
    if (current == 0)
        return {lyricAt(lines, 1), colours.inactive, lyricAt(lines, 2), colours.inactive};
    if (current % 2 == 1)
        return {lyricAt(lines, current), colours.active, lyricAt(lines, current + 1),
                colours.inactive};
    return {lyricAt(lines, current + 1), colours.inactive, lyricAt(lines, current), colours.active};
}
