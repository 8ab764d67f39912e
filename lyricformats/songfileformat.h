#pragma once

#include "lyricformats/songresult.h"
#include "songdata/songrecord.h"

#include <QLocale>

// The song file (.svl): one song record of TCVN3 bytes, as the maker saves
// it. Line 0 is the title line "<time> </Title>"; every other line is
// "<time> <lyric>".

// Reading: a record line whose text is "</Title>" at index 0 gives the
// title time; a line whose time part does not read as a number is kept
// whole, not timed. TCVN3 decodes without loss.
Song SongFromRecord(const SongRecord& record, const QLocale& locale = QLocale());
// A record that fails the maker's check, or lacks a "|", is refused.
SongResult ReadSongFile(const QByteArray& bytes, const QLocale& locale = QLocale());

// Writing: the title line's time with six decimals and a full stop, as the
// maker's own "5.000000"; each line's time as the maker stamps it (shortest
// form, up to 15 significant digits, in `locale`'s decimal separator). Refused, naming
// the field or line, when a character has no TCVN3 byte or is a "|".
BytesResult WriteSongFile(const Song& song, const QLocale& locale = QLocale());
