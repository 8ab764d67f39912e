/*
 * Lists files and subfolders through QDir, mapping the attribute bits onto QDir filters. It also
 * walks the archive recursively for ".dat" song files and sorts song names. The walk records each
 * folder's canonical path, so a folder reached twice is searched only once.
 */
#include "player/songfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

QString withSeparator(const QString& folder) {
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder;
    return folder + QLatin1Char('/');
}

QDir::Filters filtersFor(int attributes) {
    // Links are never followed: they may lead out of the archive.
    QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    if (attributes & SongFiles::Hidden)
        filters |= QDir::Hidden;
    if (attributes & SongFiles::System)
        filters |= QDir::System;
    if (attributes & SongFiles::Directory)
        filters |= QDir::Dirs;
#ifndef Q_OS_WIN
    // Name patterns match as the platform's own lookups do.
    filters |= QDir::CaseSensitive;
#endif
    return filters;
}

void findSongFiles(const QString& folder, QStringList& list, QSet<QString>& searched) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // An empty canonical path means the folder does not exist. Skipping a folder already searched
    // also stops the walk from going round in a cycle.
    if (canonical.isEmpty() || searched.contains(canonical))
        return;
    searched.insert(canonical);

    const QString prefix = withSeparator(folder);
    for (const QString& name : ListFiles(prefix + QStringLiteral("*.dat"), SongFiles::Normal))
        list << name.chopped(4);
    for (const QString& name : ListSubfolders(prefix, SongFiles::Hidden, false))
        findSongFiles(prefix + name, list, searched);
}

} // namespace

QStringList ListFiles(const QString& pattern, int attributes) {
    const QFileInfo info(QDir::fromNativeSeparators(pattern));
    QDir folder = info.dir();
    if (!folder.exists())
        return {};
    // The name part of the pattern, such as "*.dat", is the only name filter, and the folder part
    // is the directory searched.
    folder.setNameFilters({info.fileName()});
    folder.setFilter(filtersFor(attributes));
    folder.setSorting(QDir::Unsorted);
    return folder.entryList();
}

QStringList ListSubfolders(const QString& folder, int attributes, bool fullpaths) {
    const QString prefix = withSeparator(folder);
    QStringList names;
    for (const QString& name :
         ListFiles(prefix + QStringLiteral("*"), attributes | SongFiles::Directory)) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // The Directory bit adds folders alongside files rather than replacing them, so each name
        // is checked to be a folder.
        if (!QFileInfo(prefix + name).isDir())
            continue;
        names << (fullpaths ? prefix + name : name);
    }
    return names;
}

void FindSongFiles(const QString& folder, QStringList& list) {
    QSet<QString> searched;
    findSongFiles(folder, list, searched);
}

void SortSongNames(QStringList& names) {
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        // Names that are equal apart from case fall back to a case-sensitive comparison, so their
        // order is fixed; "Bac", "abc", "ABC" sort as "ABC", "abc", "Bac".
        return folded != 0 ? folded < 0 : a < b;
    });
}
