#pragma once

#include "lyricformats/songresult.h"

#include <QByteArrayView>
#include <optional>

// Plain lyric text (.txt): one lyric line a line, not timed. Reading drops
// blank lines and the blanks around each line, and takes any line end
// (CR LF, LF, CR); text without a single lyric line is refused. The text
// is read in `encoding`, else in the guessed one.
SongResult ReadPlainText(QByteArrayView bytes, std::optional<TextEncoding> encoding = {});

// The song's lines without their times, in UTF-8, each ended by CR LF.
QByteArray WritePlainText(const Song& song);
