/*
 * Path helpers that take native or forward separators. The existence checks treat an empty path as
 * absent. JoinPath never doubles a trailing separator. The containment check walks up from the
 * path to the folder, testing each step for a symbolic link.
 */
#include "common/fileutil.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isNormalFile(const QFileInfo& info) {
    return info.isFile() && !info.isHidden();
}

} // namespace

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    return isNormalFile(QFileInfo(QDir::fromNativeSeparators(path)));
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

bool IsInsideWithoutLinks(const QString& folder, const QString& path) {
    const QString root = QDir::cleanPath(QDir(QDir::fromNativeSeparators(folder)).absolutePath());
    QString part = QDir::cleanPath(QDir(root).absoluteFilePath(QDir::fromNativeSeparators(path)));
    // The folder itself counts as outside, and the added slash keeps /a/bc from passing as inside
    // /a/b.
    if (part == root || !part.startsWith(root + QLatin1Char('/')))
        return false;
    while (part != root) {
        if (QFileInfo(part).isSymLink())
            return false;
        part = QFileInfo(part).path();
    }
    return true;
}
