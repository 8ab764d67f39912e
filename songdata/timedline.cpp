/*
 * Splits a timed line at its first space into time and lyric. hientai() finds the current line by
 * scanning times from the last line backwards, reading each with ReadNumber. LineTimes gives the
 * same answer by binary search.
 */
#include "songdata/timedline.h"

#include "songdata/numbertext.h"

// A line without a blank has no time part.
QByteArray gettime(const QByteArray& line) {
    const qsizetype blank = line.indexOf(' ');
    return blank < 0 ? QByteArray() : line.first(blank);
}

QByteArray getloi(const QByteArray& line) {
    const qsizetype blank = line.indexOf(' ');
    // Without a space the whole line is the lyric, so an untimed line still shows its text.
    return blank < 0 ? line : line.sliced(blank + 1);
}

int hientai(double position, const QList<QByteArray>& loi, const QLocale& locale) {
    int n = static_cast<int>(loi.size()) - 1;
    while (n >= 0) {
        const std::optional<double> time = ReadNumber(gettime(loi.at(n)), locale);
        if (time && *time < position)
            break;
        --n;
    }
    return n;
}
