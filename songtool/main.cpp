// sonvela-song COMMAND ARGUMENTS: converts songs between the song file and
// other lyric formats, and tells what a song holds. See sonvela-song --help.
#include "songtool/subcommands.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sonvela-song"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    ToolStreams streams{out, err};
    const int status = RunSongTool(QCoreApplication::arguments().mid(1), streams);
    out.flush();
    err.flush();
    return status;
}
