#pragma once

#include <QList>
#include <QString>
#include <optional>

// One lyric line of a song being converted: its start time and its text.
struct LyricLine {
    std::optional<double> time; // seconds; none for a line not timed yet
    QString text;
    int sourceLine = 0; // where it came from in its file, 1-based; 0 when unknown
};

// A song on its way between formats, as Unicode text.
struct Song {
    QString title;
    QString author;
    // The time at which the title display ends (the song file's title line
    // "5.000000 </Title>"), when the source holds one.
    std::optional<double> titleTime;
    QList<LyricLine> lines;
    QString music; // the song's music file, when the source names one
};

// The title line's time of a song file: the title line's own time, else 5
// seconds, or the earliest line's time when that comes sooner.
constexpr double kDefaultTitleTime = 5.0;
double DefaultTitleTime(const Song& song);
double TitleTimeOf(const Song& song);

// The times the lines are written with in a timed format: a line not timed
// yet takes the time of the line before it (0 for the first), so it keeps
// its place.
QList<double> WrittenTimes(const Song& song);

// The song's last stamp: the latest line time; none when no line is timed.
std::optional<double> LastStamp(const Song& song);

// The number a message gives a line: its line in the file it came from,
// else its place among the song's lines (`index` from 0).
int LineNumberOf(const Song& song, qsizetype index);
