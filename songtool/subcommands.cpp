/*
 * Dispatches sonvela-song's command line. A fixed table of subcommands, each with its name,
 * argument text, summary and run function, drives both the usage text and the lookup. RunSongTool
 * takes the first argument as the command name and hands the remaining arguments to the matching
 * run function. Fail is the shared way commands report an error on the message stream and return
 * an exit status.
 */
#include "songtool/subcommands.h"

#include "lyricformats/songfiles.h"
#include "lyricformats/textencoding.h"
#include "songtool/convertcommand.h"
#include "songtool/infocommand.h"
#include "songtool/webcommand.h"

#include <array>

namespace {

// A new subcommand is one more row.
constexpr std::array<Subcommand, 3> kSubcommands = {{
    {QLatin1StringView("convert"), QLatin1StringView("[--encoding NAME] IN OUT"),
     QLatin1StringView("converts the song IN into OUT, each in the format of its extension"),
     RunConvert},
    {QLatin1StringView("info"), QLatin1StringView("[--encoding NAME] FILE"),
     QLatin1StringView("prints the song's title, author line, line count and duration"), RunInfo},
    {QLatin1StringView("web"), QLatin1StringView("[--encoding NAME] [--copy-music] SONG MUSIC OUT"),
     QLatin1StringView("writes the song as a web page OUT that plays MUSIC (a path from the page, "
                       "or a URL) and shows the lines in any browser; --copy-music copies MUSIC "
                       "beside the page"),
     RunWeb},
}};

// Lists every row of kSubcommands, then the formats and the names from EncodingNames(), so a new
// subcommand row or encoding shows up here without editing this text.
void printUsage(QTextStream& stream) {
    stream << "usage: sonvela-song COMMAND ARGUMENTS\n";
    for (const Subcommand& command : kSubcommands)
        stream << "  sonvela-song " << command.name << ' ' << command.arguments << "\n      "
               << command.summary << '\n';
    stream << "Songs are read from .svl, .lrc, .txt, .kar (.mid, .midi) and written as .svl, "
              ".lrc, .txt.\n"
              "--encoding names the encoding of a text, LRC or KAR file's lyrics (else it is "
              "guessed): "
           << EncodingNames().join(QStringLiteral(", ")) << ".\n";
}

} // namespace

std::span<const Subcommand> Subcommands() {
    return kSubcommands;
}

int Fail(ToolStreams& streams, const QString& message, int status) {
    streams.err << "sonvela-song: " << message << '\n';
    // Flushed at once, so the message is written out before anything the command prints
    // afterwards.
    streams.err.flush();
    return status;
}

int RunSongTool(const QStringList& arguments, ToolStreams& streams) {
    if (arguments.isEmpty()) {
        printUsage(streams.err);
        return kExitUsage;
    }
    const QString& name = arguments.first();
    // Help is checked before the table, so no subcommand can be named help, -h or --help.
    if (name == u"help" || name == u"-h" || name == u"--help") {
        printUsage(streams.out);
        return kExitDone;
    }
    // Names match case-sensitively and only in full. The command name itself is dropped from the
    // arguments handed on.
    for (const Subcommand& command : kSubcommands) {
        if (name == command.name)
            return command.run(arguments.mid(1), streams);
    }
    // The unknown-command message lists the table's names in table order, e.g. "convert, info,
    // web".
    QStringList names;
    for (const Subcommand& command : kSubcommands)
        names.append(command.name);
    return Fail(streams,
                QStringLiteral("unknown command %1 (commands: %2; see sonvela-song --help)")
                    .arg(Quoted(name), names.join(QStringLiteral(", "))),
                kExitUsage);
}
