#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The song the whole-program benchmarks play: a title line, then lyric lines
// every 0.25 to 0.45 seconds (a fixed pseudo-random spacing), over a generated
// tone in a WAV file that lasts two seconds past the last line.
struct BenchSong {
    QList<double> times;     // times[0] is the title line's, times[k] lyric line k's
    QList<QByteArray> lines; // the record's timed lines, TCVN3
    double musicSeconds = 0; // length of the music

    static BenchSong make(int lyricLines = 200);

    // The record's lines as the player reads them (index 0 the title line).
    QByteArray dropFile(const QString& musicPath) const;
    // The lyric text of line `k` as the player shows it; empty past the end.
    QString lyric(int k) const;
};

// A 44.1 kHz stereo 16-bit WAV of `seconds`: a soft tone that changes pitch
// every quarter second. False when it cannot be written.
bool WriteToneWav(const QString& path, double seconds);
