/*
 * Prints a summary of one song for the info subcommand. It loads the song with LoadInput and
 * writes one "Name: value" line per fact to the output stream. The duration comes from the latest
 * line stamp, formatted as an LRC stamp without its brackets. The encoding line appears only when
 * the loader reports an encoding, and the music line only when the song names a music file.
 */
#include "songtool/infocommand.h"

#include "lyricformats/lrcstamp.h"
#include "songtool/toolarguments.h"

namespace {

QString duration(const Song& song) {
    const std::optional<double> last = LastStamp(song);
    if (!last)
        return QStringLiteral("none (the lines have no times)");
    const QString stamp = FormatLrcStamp(*last);
    // Drops the first and last characters of the formatted stamp, its enclosing brackets, leaving
    // only the time.
    return stamp.mid(1, stamp.size() - 2);
}

} // namespace

int RunInfo(const QStringList& arguments, ToolStreams& streams) {
    const std::optional<ToolArguments> parsed = ParseToolArguments(arguments, 1, streams);
    if (!parsed)
        return kExitUsage;
    const LoadedInput input = LoadInput(parsed->files.at(0), parsed->encoding, streams);
    if (!input.song)
        return input.status;
    const Song& song = *input.song;
    QTextStream& out = streams.out;
    out << "Title: " << song.title << '\n';
    out << "Author: " << song.author << '\n';
    out << "Lines: " << song.lines.size() << '\n';
    out << "Duration: " << duration(song) << '\n';
    if (input.encoding) {
        out << "Encoding: " << EncodingName(input.encoding->encoding);
        // When --encoding was given, the text was read as that encoding, so no confidence is
        // shown. Otherwise the guess's confidence prints with two decimals, e.g. 0.8 as "0.80".
        if (parsed->encoding)
            out << " (chosen)\n";
        else
            out << " (guessed, confidence " << QString::number(input.encoding->confidence, 'f', 2)
                << ")\n";
    }
    if (!song.music.isEmpty())
        out << "Music: " << song.music << '\n';
    out.flush();
    return kExitDone;
}
