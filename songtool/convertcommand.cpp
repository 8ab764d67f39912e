/*
 * Runs the convert subcommand. It checks the arguments and the output's format before reading
 * anything, loads the input through LoadInput, and saves it with SaveSong. A guessed encoding
 * below kSureEnough gets a note. Usage problems return kExitUsage, a failed save kExitFailed, and
 * a failed load the status LoadInput chose.
 */
#include "songtool/convertcommand.h"

#include "lyricformats/songfiles.h"
#include "songtool/toolarguments.h"

namespace {

// Below this a guessed encoding is worth a note.
constexpr double kSureEnough = 0.75;

} // namespace

int RunConvert(const QStringList& arguments, ToolStreams& streams) {
    const std::optional<ToolArguments> parsed = ParseToolArguments(arguments, 2, streams);
    if (!parsed)
        return kExitUsage;
    const QString& in = parsed->files.at(0);
    const QString& out = parsed->files.at(1);
    const std::optional<SongFormat> outFormat = FormatOfPath(out);
    // Checked before the input is read, so a wrong output extension fails at once and nothing is
    // written.
    if (!outFormat || !CanWrite(*outFormat))
        return Fail(streams,
                    QStringLiteral("%1: songs are written as %2 only")
                        .arg(Quoted(out), FormatExtensions(true)),
                    kExitUsage);
    // SameFile compares absolute paths and then the files themselves, so a link to IN or another
    // spelling of its path is refused too.
    if (SameFile(in, out))
        return Fail(streams,
                    QStringLiteral("%1 is both the song read and the song written").arg(Quoted(in)),
                    kExitUsage);

    const LoadedInput input = LoadInput(in, parsed->encoding, streams);
    if (!input.song)
        return input.status;
    const QString error = SaveSong(out, *input.song);
    if (!error.isEmpty())
        return Fail(streams, error, kExitFailed);
    // The note comes only after a successful save and leaves the exit status at kExitDone.
    if (input.encoding && input.encoding->confidence < kSureEnough) {
        streams.err << "sonvela-song: note: " << Quoted(in) << " was read as "
                    << EncodingName(input.encoding->encoding)
                    << " (a guess; --encoding names another)\n";
    }
    return kExitDone;
}
