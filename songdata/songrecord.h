#pragma once

#include <QByteArray>
#include <QList>

// One song: title, author line and timed lines, all TCVN3 bytes.
struct SongRecord {
    QByteArray title;
    QByteArray author;
    QList<QByteArray> lines;
    // False when the record passed the check but lacks a "|" the split
    // needs; the fields then hold what was read up to that point.
    bool wellFormed = true;
};

QByteArray BuildSongRecord(const QByteArray& title, const QByteArray& author,
                           const QList<QByteArray>& lines);
QByteArray EscapeSongRecord(const QByteArray& raw);
QByteArray UnescapeSongRecord(const QByteArray& escaped);
// Magic "SVL10" and at least 27 characters. A single trailing line end
// (a text editor's) is not counted.
bool CheckSongRecord(const QByteArray& record);
// Split an accepted record. Never fails: see SongRecord::wellFormed.
SongRecord ParseSongRecord(const QByteArray& record);
