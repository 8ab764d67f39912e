#pragma once

#include "lyricformats/song.h"
#include "maker/songstate.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// Between the editor's TCVN3 song and the Unicode songs of the lyric
// formats.

struct StateResult {
    std::optional<SongState> state;
    QString error; // set when `state` is empty: names the line and character
};

// A read song as the editor holds it: the title line at the song's title
// time, every timed line after it; lines without a time wait for a stamp.
StateResult StateFromSong(const Song& song, const QLocale& locale);

// The song's title, author line and timed lines (the waiting ones are not
// part of it).
Song SongFromState(const SongState& state, const QLocale& locale);

// Lyric text as lines waiting for a stamp: one a line, blank lines and the
// blanks around each line dropped. A line TCVN3 cannot hold, or holding the
// song file's "|", is refused, named.
struct WaitingResult {
    QList<QByteArray> lines;
    QString error;
};
WaitingResult WaitingLinesFromText(QStringView text);
