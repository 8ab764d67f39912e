// sonvela-webcontrol [--folder DIR] [--wait SECONDS] [PAGE | LINK]
// Reads a web page that holds the Sonvela snippet or a sonvela: link (a
// file, or standard input when PAGE is missing or "-"), or a sonvela: link
// itself, and hands its song to the player.
#include "common/registrystore.h"
#include "suite/programfiles.h"
#include "suite/programfolders.h"
#include "suite/songcontrol.h"
#include "webcontrol/pageinput.h"
#include "webcontrol/songdelivery.h"
#include "webcontrol/songsource.h"
#include "webpage/sonvelalink.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cstdio>

namespace {

int fail(const QString& text, int status) {
    std::fprintf(stderr, "sonvela-webcontrol: %s\n", qPrintable(text));
    return status;
}

// The player program: in the registered folder (portable), else beside
// this program (installed: both in <prefix>/bin).
QString playerProgram(const QString& registered) {
    const QString beside = ProgramFiles::player(registered);
    if (QFileInfo(beside).isFile())
        return beside;
    return ProgramFiles::player(QCoreApplication::applicationDirPath());
}

// The song of the argument: a sonvela: link, a page file, or the page on
// standard input.
PageReadResult readSong(const QStringList& args) {
    const QString argument = args.isEmpty() ? QStringLiteral("-") : args.first();
    if (IsSonvelaLink(argument.toUtf8()))
        return SongFromLink(argument.toUtf8());
    if (argument != QLatin1String("-")) {
        const PageInput page = ReadPageFile(argument);
        if (!page.bytes)
            return {std::nullopt, page.error};
        return SongFromPage(*page.bytes, QFileInfo(argument).absolutePath());
    }
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("the page cannot be read from standard input: %1")
                                  .arg(in.errorString())};
    const PageInput page = ReadPageStream(in);
    if (!page.bytes)
        return {std::nullopt, page.error};
    return SongFromPage(*page.bytes);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sonvela-webcontrol"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Hands the song of a web page to the Sonvela player."));
    parser.addHelpOption();
    const QCommandLineOption folderOption(
        QStringLiteral("folder"),
        QStringLiteral("The player's folder (default: the one SONVEX-SETUP registered)."),
        QStringLiteral("DIR"));
    const QCommandLineOption waitOption(
        QStringLiteral("wait"),
        QStringLiteral("Seconds to wait for the player to take an earlier song (default 10)."),
        QStringLiteral("SECONDS"), QStringLiteral("10"));
    parser.addOption(folderOption);
    parser.addOption(waitOption);
    parser.addPositionalArgument(
        QStringLiteral("page"),
        QStringLiteral("The page, or a sonvela: link; standard input when missing or -."));
    parser.process(app);

    bool ok = false;
    const double seconds = parser.value(waitOption).toDouble(&ok);
    if (!ok || seconds < 0 || seconds > 24 * 3600)
        return fail(QStringLiteral("--wait needs a number of seconds (0 to 86400)"), 2);

    const PageReadResult read = readSong(parser.positionalArguments());
    if (!read.song)
        return fail(read.error, 2);

    const QString registered = parser.isSet(folderOption)
                                   ? QString()
                                   : SongControl::registeredPlayerFolder(RegistryStore());
    if (!parser.isSet(folderOption) && registered.isEmpty())
        return fail(QStringLiteral("cannot find the Sonvela player: it is not installed here; run "
                                   "SONVEX-SETUP from the player's folder, or name that folder "
                                   "with --folder"),
                    3);
    // The registration names the shipped files' folder; an installed
    // player keeps its drop file in the user's data folder.
    const QString folder = parser.isSet(folderOption) ? parser.value(folderOption)
                                                      : ProgramFoldersFromShipped(registered).data;
    const QString player = playerProgram(parser.isSet(folderOption) ? folder : registered);
    const auto startPlayer = [&player](const QString& dataFolder) {
        return QProcess::startDetached(player, {}, dataFolder);
    };

    constexpr int kPauseMs = 100;
    SongDelivery delivery(folder, {startPlayer, [] { QThread::msleep(kPauseMs); }},
                          int(seconds * 1000 / kPauseMs));
    const QString error = delivery.deliver(*read.song);
    if (!error.isEmpty())
        return fail(error, 4);
    return 0;
}
