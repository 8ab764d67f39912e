#pragma once

#include <QByteArray>
#include <QString>

// How a character that a reference on the page names becomes bytes of the
// drop file. Both append to `out` and return false for a character the
// line cannot hold, appending nothing.

// Line 1, the song record: the byte the song control received on Windows
// (U+0000..U+00FF as that byte, Windows-1252's own characters as theirs),
// and a Vietnamese letter as its TCVN3 byte.
bool AppendRecordCharacter(char32_t code, QByteArray& out);

// Line 2, the music path: in the 8-bit encoding the player reads it with
// (the system's own, UTF-8 on Linux), so the path names the same file.
bool AppendMusicCharacter(char32_t code, QByteArray& out);

// "U+1EA0 "Ạ"": a character as a message names it.
QString DescribeCharacter(char32_t code);
