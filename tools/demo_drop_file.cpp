// demo-drop-file SONG.txt MUSIC FOLDER
// Turns a UTF-8 song text (title, author, then "<seconds> <lyric>" lines)
// into the player's drop file FOLDER/sonvela.dat, playing MUSIC.
#include "common/wholefile.h"
#include "songdata/songrecord.h"
#include "songdata/tcvn3.h"
#include "suite/dropfile.h"
#include "suite/programfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // arguments() includes the program name, so four entries means three arguments. Wrong usage
    // exits with 2, and other failures exit with 1.
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: demo-drop-file SONG.txt MUSIC FOLDER\n");
        return 2;
    }
    QFile song(args[1]);
    if (!song.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QStringList rows = QString::fromUtf8(song.readAll()).split(QLatin1Char('\n'));
    // Trailing blank rows are dropped so a final newline does not count as a lyric line, while
    // blank rows in the middle are kept.
    while (!rows.isEmpty() && rows.last().trimmed().isEmpty())
        rows.removeLast();
    if (rows.size() < 3) {
        std::fprintf(stderr, "%s: needs a title, an author and timed lines\n", qPrintable(args[1]));
        return 1;
    }
    QList<char32_t> bad;
    QList<QByteArray> lines;
    // Rows from the third on are the lyric lines. Each character TCVN3 cannot hold is appended to
    // bad, and the title and author add theirs too.
    for (qsizetype i = 2; i < rows.size(); ++i)
        lines.append(Tcvn3::fromUnicode(rows[i].trimmed(), &bad));
    const QByteArray record = BuildSongRecord(Tcvn3::fromUnicode(rows[0].trimmed(), &bad),
                                              Tcvn3::fromUnicode(rows[1].trimmed(), &bad), lines);
    // The record is already built, but nothing is written if any character was lost.
    if (!bad.isEmpty()) {
        std::fprintf(stderr, "%s: %d characters TCVN3 cannot hold\n", qPrintable(args[1]),
                     int(bad.size()));
        return 1;
    }
    // The music path is stored in the file system's name encoding, and the record is escaped
    // before both go into the drop file.
    if (!WriteWholeFile(ProgramFiles::dropFile(args[3]),
                        FormatDropFile(EscapeSongRecord(record), QFile::encodeName(args[2])))) {
        std::fprintf(stderr, "cannot write into %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
