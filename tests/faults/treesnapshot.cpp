/*
 * Records every entry below a root folder as a map from its relative path to a short description,
 * then compares two such maps. describe gives a folder, a link's target or a file's size and SHA-1
 * of its bytes, and SnapshotTree walks the whole tree with hidden and system entries included.
 * ChangedPaths and UnexpectedChanges turn two snapshots into a sorted list of the paths that
 * differ.
 */
#include "treesnapshot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

QByteArray describe(const QFileInfo& info) {
    // Links are tested before isDir, which follows links, so a link to a folder is described by
    // its target.
    if (info.isSymLink())
        return "link:" + info.symLinkTarget().toUtf8();
    if (info.isDir())
        return "dir";
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QFile file(info.filePath());
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return "file:" + QByteArray::number(info.size()) + ":" + hash.result().toHex();
}

} // namespace

TreeSnapshot SnapshotTree(const QString& root) {
    TreeSnapshot tree;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        tree.insert(base.relativeFilePath(it.filePath()), describe(it.fileInfo()));
    }
    return tree;
}

QStringList ChangedPaths(const TreeSnapshot& before, const TreeSnapshot& after) {
    QSet<QString> paths;
    for (auto it = before.begin(); it != before.end(); ++it) {
        // A removed path gives an empty value here, which no description equals, so removals are
        // caught by this loop too.
        if (after.value(it.key()) != it.value())
            paths.insert(it.key());
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            paths.insert(it.key());
    }
    QStringList sorted(paths.begin(), paths.end());
    sorted.sort();
    return sorted;
}

QStringList UnexpectedChanges(const TreeSnapshot& before, const TreeSnapshot& after,
                              const QStringList& allowed) {
    QStringList unexpected;
    for (const QString& path : ChangedPaths(before, after)) {
        if (!allowed.contains(path))
            unexpected << path;
    }
    return unexpected;
}
