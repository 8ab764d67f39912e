/*
 * Handles arguments shared by the subcommands. ParseToolArguments reads the optional --encoding
 * and the positional file names. LoadInput loads a song and turns failures into exit statuses.
 * SameFile tells whether two paths are one file. The first two report their errors through Fail,
 * so callers only return the status they get.
 */
#include "songtool/toolarguments.h"

#include "lyricformats/songfiles.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <filesystem>

std::optional<ToolArguments> ParseToolArguments(const QStringList& arguments, qsizetype files,
                                                ToolStreams& streams) {
    QCommandLineParser parser;
    const QCommandLineOption encodingOption(QStringLiteral("encoding"), QString(),
                                            QStringLiteral("NAME"));
    parser.addOption(encodingOption);
    // QCommandLineParser treats the first entry as the program name, so one is put in front of the
    // subcommand's arguments. An unknown option, or --encoding without its NAME, makes parse()
    // fail.
    if (!parser.parse(QStringList{QStringLiteral("sonvela-song")} + arguments)) {
        Fail(streams, parser.errorText(), kExitUsage);
        return std::nullopt;
    }
    ToolArguments parsed;
    if (parser.isSet(encodingOption)) {
        // EncodingFromName gives nothing for a name it does not know. That is a usage error, and
        // the message lists the valid names.
        parsed.encoding = EncodingFromName(parser.value(encodingOption));
        if (!parsed.encoding) {
            Fail(streams,
                 QStringLiteral("unknown encoding %1 (encodings: %2)")
                     .arg(Quoted(parser.value(encodingOption)),
                          EncodingNames().join(QStringLiteral(", "))),
                 kExitUsage);
            return std::nullopt;
        }
    }
    parsed.files = parser.positionalArguments();
    // The count must match exactly. For example, convert asks for 2, so "convert a.svl" reports
    // "expected 2 file names, got 1". The "s" is added only when the expected count is not one.
    if (parsed.files.size() != files) {
        Fail(streams,
             QStringLiteral("expected %1 file name%2, got %3 (see sonvela-song --help)")
                 .arg(files)
                 .arg(files == 1 ? QString() : QStringLiteral("s"))
                 .arg(parsed.files.size()),
             kExitUsage);
        return std::nullopt;
    }
    return parsed;
}

LoadedInput LoadInput(const QString& path, std::optional<TextEncoding> encoding,
                      ToolStreams& streams) {
    const std::optional<SongFormat> format = FormatOfPath(path);
    // Checked before loading, so --encoding with a song file fails as a usage error without the
    // file being read. An unknown extension leaves `format` empty and skips this check.
    if (encoding && format == SongFormat::SongFile) {
        return {std::nullopt, std::nullopt,
                Fail(streams,
                     QStringLiteral("%1: --encoding does not apply to a song file, whose text is "
                                    "always TCVN3")
                         .arg(Quoted(path)),
                     kExitUsage)};
    }
    SongResult loaded = LoadSong(path, encoding);
    if (!loaded.song) {
        // An unknown extension is a mistake on the command line.
        return {std::nullopt, std::nullopt,
                Fail(streams, loaded.error, format ? kExitFailed : kExitUsage)};
    }
    return {std::move(loaded.song), loaded.encoding, kExitDone};
}

bool SameFile(const QString& a, const QString& b) {
    // Equal absolute paths decide at once, which also covers an OUT that does not exist yet.
    // Otherwise std::filesystem::equivalent compares the files the paths lead to. Its error code
    // turns a missing file, or any other failure, into false instead of an exception.
    if (QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath())
        return true;
    std::error_code error;
    return std::filesystem::equivalent(QFileInfo(a).filesystemAbsoluteFilePath(),
                                       QFileInfo(b).filesystemAbsoluteFilePath(), error);
}
