#pragma once

#include "lyricformats/textencoding.h"

#include <QByteArrayView>
#include <optional>

struct EncodingGuess {
    TextEncoding encoding = TextEncoding::Utf8;
    double confidence = 1.0; // 0 (a coin toss) to 1 (certain)
};

// Which encoding lyric text is in. A byte-order mark settles it (UTF-8,
// UTF-16 LE or BE); plain ASCII reads alike in all of them (UTF-8, certain);
// text that is valid UTF-8 with multi-byte characters is UTF-8, more surely
// the more such characters it holds (8-bit Vietnamese text is almost never
// valid UTF-8). Other text is TCVN3 or Windows-1258, whichever reads as
// more plausible Vietnamese: more Vietnamese letters, fewer stray symbols,
// controls and loose tone marks, at most one tone mark a word. The
// confidence then says how clearly one reading wins.
EncodingGuess GuessEncoding(QByteArrayView bytes);

// The text of `bytes` in `chosen`, or else in the guessed encoding; `used`
// (when given) tells which, with confidence 1 for a chosen one.
QString DecodeLyricText(QByteArrayView bytes, std::optional<TextEncoding> chosen,
                        EncodingGuess* used = nullptr);
