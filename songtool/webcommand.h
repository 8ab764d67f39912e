#pragma once

#include "songtool/subcommands.h"

// sonvela-song web [--encoding NAME] [--copy-music] SONG MUSIC OUT
// Writes the song SONG as a singing page OUT that plays MUSIC (a path
// relative to the page, or a URL); with --copy-music, MUSIC is a file that
// is copied beside the page. On any failure nothing is written.
int RunWeb(const QStringList& arguments, ToolStreams& streams);
