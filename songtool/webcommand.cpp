/*
 * Runs the web subcommand: it takes --copy-music out of the arguments and hands the rest to the
 * shared parser, which wants exactly three files. It refuses a song or music path that names the
 * page, then loads the song and writes the page. Each refusal returns before the page is written.
 */
#include "songtool/webcommand.h"

#include "lyricformats/songfiles.h"
#include "songtool/toolarguments.h"
#include "webpage/pagewriter.h"

namespace {

const QString kCopyMusic = QStringLiteral("--copy-music");

} // namespace

int RunWeb(const QStringList& arguments, ToolStreams& streams) {
    // --copy-music is this command's own; the rest are every command's.
    QStringList rest;
    bool copyMusic = false;
    // After "--", a later "--copy-music" is a file name and stays in `rest`; the "--" itself is
    // passed on too, so the shared parser also ends its options there.
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == kCopyMusic) {
            copyMusic = true;
            continue;
        }
        if (argument == u"--")
            options = false;
        rest.append(argument);
    }
    const std::optional<ToolArguments> parsed = ParseToolArguments(rest, 3, streams);
    if (!parsed)
        return kExitUsage;
    const QString& in = parsed->files.at(0);
    const QString& music = parsed->files.at(1);
    const QString& out = parsed->files.at(2);
    if (SameFile(in, out))
        return Fail(streams,
                    QStringLiteral("%1 is both the song read and the page written").arg(Quoted(in)),
                    kExitUsage);
    if (SameFile(music, out))
        return Fail(streams,
                    QStringLiteral("%1 is both the music and the page written").arg(Quoted(music)),
                    kExitUsage);

    const LoadedInput input = LoadInput(in, parsed->encoding, streams);
    if (!input.song)
        return input.status;
    const QString error = WriteSingingPage(*input.song, music, out, copyMusic);
    if (!error.isEmpty())
        return Fail(streams, error, kExitFailed);
    return kExitDone;
}
