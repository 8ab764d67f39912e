#pragma once

#include "songtool/subcommands.h"

// sonvela-song convert [--encoding NAME] IN OUT
// Reads the song IN and writes it as OUT, each in the format its extension
// names. Text without times (.txt) gets the times of the timed formats as
// a song made in the maker does before it is timed: each line the time of
// the line before it, 0 at the start. On any failure OUT is not written
// (an existing OUT stays as it was); IN and OUT may not be one file.
int RunConvert(const QStringList& arguments, ToolStreams& streams);
