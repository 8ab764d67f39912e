#pragma once

#include "lyricformats/songformat.h"

#include <QLocale>
#include <QString>
#include <optional>

// Songs in files, in the format each file's extension names.

// `text` in double quotes, its control characters shown as \xNN, for a
// message that names a file and stays one line.
QString Quoted(const QString& text);

// Reads a regular file of at most a song file's size limit (a folder,
// device or pipe is refused unopened). A karaoke MIDI file is the song's
// music as well.
SongResult LoadSong(const QString& path, std::optional<TextEncoding> encoding = {},
                    const QLocale& locale = QLocale());

// The bytes of a file read as LoadSong reads it; nothing when it cannot be,
// and `error` then says why, naming the file.
std::optional<QByteArray> ReadLyricFile(const QString& path, QString* error);

// Writes the whole file at once, or nothing: an error leaves an existing
// file as it was. Never writes through a symbolic link. Empty when done,
// else the error.
QString SaveSong(const QString& path, const Song& song, const QLocale& locale = QLocale());
