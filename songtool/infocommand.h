#pragma once

#include "songtool/subcommands.h"

// sonvela-song info [--encoding NAME] FILE
// Prints the song's title, author line, number of lyric lines (the song
// file's title line not counted), duration (the song's last stamp: the
// latest line time, not the music's length), and where known the text's
// encoding and the music file, one "Name: value" a line.
int RunInfo(const QStringList& arguments, ToolStreams& streams);
