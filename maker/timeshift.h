#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>

// Which lines a shift moves: indexes [first, last] of the lyric lines
// (from 1); the title line (index 0) moves when `title` is set.
struct TimeShift {
    double seconds = 0; // negative moves lines earlier
    int first = 1;
    int last = -1; // -1: to the last line
    bool title = false;
};

// The lines with the chosen ones moved by the shift, none below 0 s. A
// line's time keeps its form: the title line six decimals, a lyric line
// the shortest form in `locale`. A line whose time does not read stays.
QList<QByteArray> ShiftTimes(const QList<QByteArray>& lines, const TimeShift& shift,
                             const QLocale& locale);
