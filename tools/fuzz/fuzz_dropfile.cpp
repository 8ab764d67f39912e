// The drop file as the player reads it, and the archive name its title
// gives: never outside the archive folder.
#include "archivename.h"
#include "dropfile.h"
#include "songrecord.h"
#include "tcvn3.h"

#include <QDir>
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
    return 0;
}
