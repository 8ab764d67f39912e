#pragma once

#include "lyricformats/songresult.h"

#include <QLocale>
#include <QString>
#include <optional>

// The file formats a song converts between.
enum class SongFormat {
    SongFile,  // .svl, the maker's song file
    Lrc,       // .lrc
    PlainText, // .txt, lines without times
    Kar,       // .kar (.mid, .midi), karaoke MIDI: read only
};

// The format a file name's extension names, case-insensitively.
std::optional<SongFormat> FormatOfPath(const QString& path);
bool CanWrite(SongFormat format);
// ".svl, .lrc, .txt, .kar, .mid, .midi" (or those written).
QString FormatExtensions(bool writable);

// The song in `bytes`. `encoding` is the text's encoding where a format
// carries text in one (else it is guessed); a song file is TCVN3 always.
// `locale` reads a song file's times (either decimal separator is taken).
SongResult ReadSong(const QByteArray& bytes, SongFormat format,
                    std::optional<TextEncoding> encoding = {}, const QLocale& locale = QLocale());

// The bytes of `song` in `format`; a song file's times in `locale`'s
// decimal separator. Refused for a format that is only read, and for a
// song file that cannot hold the song's text.
BytesResult WriteSong(const Song& song, SongFormat format, const QLocale& locale = QLocale());
