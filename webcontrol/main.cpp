// sonvela-webcontrol [--folder DIR] [--wait SECONDS] [PAGE]
// Reads a web page that holds the Sonvela snippet (a file, or standard
// input when PAGE is missing or "-") and hands its song to the player.
#include "common/registrystore.h"
#include "suite/programfiles.h"
#include "suite/songcontrol.h"
#include "webcontrol/pageinput.h"
#include "webcontrol/songdelivery.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdio>

namespace {

int fail(const QString& text, int status) {
    std::fprintf(stderr, "sonvela-webcontrol: %s\n", qPrintable(text));
    return status;
}

bool startPlayer(const QString& folder) {
    return QProcess::startDetached(ProgramFiles::player(folder), {}, folder);
}

PageInput readPage(const QStringList& args) {
    if (!args.isEmpty() && args.first() != QLatin1String("-"))
        return ReadPageFile(args.first());
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("the page cannot be read from standard input: %1")
                                  .arg(in.errorString())};
    return ReadPageStream(in);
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
    parser.addPositionalArgument(QStringLiteral("page"),
                                 QStringLiteral("The page; standard input when missing or -."));
    parser.process(app);

    bool ok = false;
    const double seconds = parser.value(waitOption).toDouble(&ok);
    if (!ok || seconds < 0 || seconds > 24 * 3600)
        return fail(QStringLiteral("--wait needs a number of seconds (0 to 86400)"), 2);

    const PageInput page = readPage(parser.positionalArguments());
    if (!page.bytes)
        return fail(page.error, 2);
    const PageReadResult read = ReadSnippetPage(*page.bytes);
    if (!read.song)
        return fail(read.error, 2);

    const QString folder = parser.isSet(folderOption)
                               ? parser.value(folderOption)
                               : SongControl::registeredPlayerFolder(RegistryStore());
    if (folder.isEmpty())
        return fail(QStringLiteral("cannot find the Sonvela player: it is not installed here; run "
                                   "SONVEX-SETUP from the player's folder, or name that folder "
                                   "with --folder"),
                    3);

    constexpr int kPauseMs = 100;
    SongDelivery delivery(folder, {startPlayer, [] { QThread::msleep(kPauseMs); }},
                          int(seconds * 1000 / kPauseMs));
    const QString error = delivery.deliver(*read.song);
    if (!error.isEmpty())
        return fail(error, 4);
    return 0;
}
