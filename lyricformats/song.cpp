/*
 * Helpers that derive times and line numbers from a Song without changing it.
 */
#include "lyricformats/song.h"

#include <algorithm>

// Lines at 7 s and 3 s give 3; no timed line gives 5.
double DefaultTitleTime(const Song& song) {
    double earliest = kDefaultTitleTime;
    for (const LyricLine& line : song.lines) {
        if (line.time)
            earliest = std::min(earliest, *line.time);
    }
    return earliest;
}

double TitleTimeOf(const Song& song) {
    return song.titleTime.value_or(DefaultTitleTime(song));
}

QList<double> WrittenTimes(const Song& song) {
    QList<double> times;
    times.reserve(song.lines.size());
    // Untimed lines at the start take 0: times none, 4, none give 0, 4, 4.
    double previous = 0;
    for (const LyricLine& line : song.lines) {
        previous = line.time.value_or(previous);
        times.append(previous);
    }
    return times;
}

std::optional<double> LastStamp(const Song& song) {
    std::optional<double> last;
    for (const LyricLine& line : song.lines) {
        // Untimed lines are passed over; lines are not assumed to be in time order.
        if (line.time && (!last || *line.time > *last))
            last = line.time;
    }
    return last;
}

int LineNumberOf(const Song& song, qsizetype index) {
    const int source = song.lines.at(index).sourceLine;
    // A sourceLine of 0 gives the line's place among the song's lines, counted from 1.
    return source > 0 ? source : int(index) + 1;
}
