#pragma once

#include "lyricformats/songresult.h"
#include "songtool/subcommands.h"

#include <QStringList>
#include <optional>

struct ToolArguments {
    std::optional<TextEncoding> encoding; // --encoding NAME
    QStringList files;
};

// A subcommand's "[--encoding NAME] FILE..." with exactly `files` files
// ("--" ends the options, for a file whose name starts with "-"); nothing
// after saying what is wrong.
std::optional<ToolArguments> ParseToolArguments(const QStringList& arguments, qsizetype files,
                                                ToolStreams& streams);

struct LoadedInput {
    std::optional<Song> song;
    std::optional<EncodingGuess> encoding; // how its text was read
    int status = kExitDone;                // when `song` is empty
};

// The song in the file `path`, after saying why not. An encoding is
// refused for a song file, whose text is always TCVN3.
LoadedInput LoadInput(const QString& path, std::optional<TextEncoding> encoding,
                      ToolStreams& streams);

// True when both names lead to one file (or are the same name).
bool SameFile(const QString& a, const QString& b);
