/*
 * Picks the two preview rows and their colours for the current line's index, so that one line
 * after another alternates between the upper and the lower row.
 */
#include "preview.h"

#include "timedline.h"

namespace {

// An index outside the list gives an empty row, such as the row after the last line.
QByteArray LyricAt(const QList<QByteArray>& lines, int index) {
    return index >= 0 && index < lines.size() ? getloi(lines.at(index)) : QByteArray();
}

} // namespace

PreviewLines PreviewFor(int current, const QByteArray& title, const QByteArray& author,
                        const QList<QByteArray>& lines) {
    if (current < 0)
        return {title, std::nullopt, author, kPreviewLightYellow};
    if (current == 0)
        return {LyricAt(lines, 1), kPreviewGreen, LyricAt(lines, 2), kPreviewGreen};
    if (current % 2 == 1)
        return {LyricAt(lines, current), kPreviewHighlight, LyricAt(lines, current + 1),
                kPreviewGreen};
    return {LyricAt(lines, current + 1), kPreviewGreen, LyricAt(lines, current), kPreviewHighlight};
}
