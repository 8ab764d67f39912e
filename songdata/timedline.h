#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>

// A timed line is "<seconds> <lyric>": the time before the first blank.
QByteArray gettime(const QByteArray& line);
QByteArray getloi(const QByteArray& line);

// Index of the line being sung at `position` seconds: the highest index,
// scanning from the end, whose time lies strictly below the position; -1
// when none has started. A line whose time does not read as a number
// counts as never started.
int hientai(double position, const QList<QByteArray>& loi, const QLocale& locale = QLocale());
