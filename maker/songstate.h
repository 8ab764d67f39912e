#pragma once

#include <QByteArray>
#include <QList>

// Everything of the song being made that the author changes and can undo:
// title, author line, the timed lines ("<time> <lyric>", line 0 the title
// line) and the lyric lines still waiting for their stamp. TCVN3 bytes.
struct SongState {
    QByteArray title;
    QByteArray author;
    QList<QByteArray> lines;
    QList<QByteArray> waiting;

    bool operator==(const SongState&) const = default;
};
