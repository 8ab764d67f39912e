/*
 * Rewrites the time field of the chosen lines, reading each time with the locale and putting the
 * shifted value back in front of the line's lyric. A too-large last index is clamped to the final
 * line. Index 0 is only moved through the title flag, never through first.
 */
#include "maker/timeshift.h"

#include "songdata/numbertext.h"
#include "songdata/tcvn3.h"
#include "songdata/timedline.h"

#include <algorithm>

QList<QByteArray> ShiftTimes(const QList<QByteArray>& lines, const TimeShift& shift,
                             const QLocale& locale) {
    QList<QByteArray> shifted = lines;
    // With 10 lines, last 20 or -1 both give 9.
    const int last =
        shift.last < 0 ? int(lines.size()) - 1 : std::min<int>(shift.last, lines.size() - 1);
    QList<int> moved;
    if (shift.title)
        moved.append(0);
    for (int i = std::max(shift.first, 1); i <= last; ++i)
        moved.append(i);
    for (const int i : moved) {
        const QByteArray& line = lines.at(i);
        if (!line.contains(' '))
            continue;
        const std::optional<double> time = ReadNumber(gettime(line), locale);
        if (!time)
            continue;
        // Times never go below zero: 1.5 s shifted by -3 becomes 0.
        const double moved = std::max(0.0, *time + shift.seconds);
        const QByteArray text = i == 0 ? QByteArray::number(moved, 'f', 6)
                                       : Tcvn3::fromUnicode(FormatNumber(moved, locale));
        shifted[i] = text + ' ' + getloi(line);
    }
    return shifted;
}
