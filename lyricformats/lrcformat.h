#pragma once

#include "lyricformats/songresult.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <optional>

// LRC lyrics (.lrc).
//
// Reading, in `encoding` or else the guessed one (UTF-8 with or without a
// byte-order mark in practice), any line end:
// - a lyric line starts with one or more stamps "[mm:ss.xx]" ("[mm:ss]",
//   "[mm:ss.x]", "[mm:ss.xxx]" too); a line with several stamps (a chorus
//   sung again) gives one line a stamp; all lines are sorted by time, lines
//   of equal time in file order. The blanks around the text are dropped,
//   and so are enhanced LRC's word stamps "<mm:ss.xx>".
// - "[offset:+ms]" shows every line earlier by that many milliseconds
//   (later when negative); no time falls below 0.
// - "[ti:]" is the title. The author line joins "[ar:]", "[al:]" and
//   "[by:]" with " - ", the last as "by <name>": "Artist - Album - by Me".
// - "[sonvela-title:mm:ss.xx]" is the song file's title time (written
//   when the song's own differs from the default); other tags are skipped.
// - Refused, naming the line: a line whose first bracket starts with a
//   digit but is no stamp ("[1:xx]", "[00:75.00]": no silent loss of a
//   line), text without a stamp, an offset that is not whole milliseconds.
//   Refused too: a file with no lyric (empty or blank), a file without a
//   single stamp (plain text belongs in a .txt file), a song larger than a
//   song file may be once its repeated lines are written out.
SongResult ReadLrc(QByteArrayView bytes, std::optional<TextEncoding> encoding = {});

// UTF-8 without a byte-order mark, CR LF line ends: "[ti:title]",
// "[ar:author line]" (each when not empty; the author line whole, so "ar",
// "al" and "by" read together come back as one "ar"), the title time tag
// when needed, then "[mm:ss.xx]text" in time order (a line not timed takes
// the time of the line before it, 0 for the first; a line break inside a
// text becomes a blank). Reading it back gives the times within 5 ms and
// the same texts, but for blanks at either end of a text, a text that
// holds "<mm:ss.xx>" or starts with a stamp of its own.
QByteArray WriteLrc(const Song& song);

inline constexpr QLatin1StringView kLrcTitleTimeTag("sonvela-title");
