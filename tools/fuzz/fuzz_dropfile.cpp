// The drop file as the player reads it, the archive name its title gives
// (never outside the archive folder), and the music line's check (nothing
// but a file or a web address of another host passes).
#include "common/musicsource.h"
#include "player/archivename.h"
#include "songdata/songrecord.h"
#include "songdata/tcvn3.h"
#include "suite/dropfile.h"

#include <QDir>
#include <QRegularExpression>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const DropFile drop = ParseDropFile(content);
    const QByteArray record = UnescapeSongRecord(drop.record);
    const QByteArray title = CheckSongRecord(record) ? ParseSongRecord(record).title : record;
    const QString folder = QStringLiteral("/srv/player/sonvex");
    for (const FileNameRules rules : {FileNameRules::Posix, FileNameRules::Windows}) {
        const QString path = ArchiveFilePath(folder, Tcvn3::toUnicode(title), rules);
        if (path.isEmpty())
            continue;
        const QString name = path.mid(folder.size() + 1);
        if (!path.startsWith(folder + QLatin1Char('/')) || name.contains(QLatin1Char('/')) ||
            name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.')) ||
            QDir::cleanPath(path) != path || !name.endsWith(QLatin1String(".dat")))
            std::abort();
    }
    // What passes names no scheme but http, https or file (a drive letter is
    // no scheme).
    const QString music = QString::fromLocal8Bit(drop.music);
    static const QRegularExpression schemed(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QString scheme = schemed.match(music).captured(1).toLower();
    if (CheckMusicSource(music).allowed && !scheme.isEmpty() && scheme != QLatin1String("http") &&
        scheme != QLatin1String("https") && scheme != QLatin1String("file"))
        std::abort();
    return 0;
}
