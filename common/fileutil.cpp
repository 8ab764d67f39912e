#include "fileutil.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isNormalFile(const QFileInfo& info) {
    return info.isFile() && !info.isHidden();
}

bool hasWildcard(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

} // namespace

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(QDir::fromNativeSeparators(path));
    if (!hasWildcard(info.fileName()))
        return isNormalFile(info);
    const QDir folder = info.dir();
    if (hasWildcard(folder.path()) || !folder.exists())
        return false;
    // QDir::Files without QDir::Hidden/System skips hidden and special files.
    return !folder.entryList({info.fileName()}, QDir::Files).isEmpty();
}

bool FolderExists(const QString& path) {
    if (path.isEmpty())
        return false;
    return QFileInfo(QDir::fromNativeSeparators(path)).isDir();
}

QString JoinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
