#pragma once

#include <QString>
#include <QStringList>

// Directory searches of the song library, with the attribute bits of a
// directory lookup. On this platform a name that starts with a dot counts as
// hidden.
namespace SongFiles {
enum Attribute { Normal = 0, Hidden = 2, System = 4, Directory = 16 };
}

// The names (no folders) that a directory search for `pattern` (a folder and
// a name with wildcards) returns: normal files, plus hidden files, system
// files and folders as `attributes` asks. In the order the search returns
// them; empty when the folder cannot be read.
QStringList ListFiles(const QString& pattern, int attributes);

// The subfolders of `folder` ("." and ".." skipped), as names or, with
// `fullpaths`, as the folder (ended by a separator) plus the name. Hidden
// subfolders are found when `attributes` holds Hidden.
QStringList ListSubfolders(const QString& folder, int attributes, bool fullpaths);

// Appends to `list` the name, without its ".dat", of every song file under
// `folder` and all its subfolders, hidden subfolders included, depth first.
// Hidden song files are not listed. Links, to files or folders, are neither
// listed nor entered.
void FindSongFiles(const QString& folder, QStringList& list);

// The list's own order: alphabetical, letter case aside; names that differ
// only in case keep a fixed order.
void SortSongNames(QStringList& names);
