#pragma once

#include <QString>

// True when a directory lookup of `path` finds a normal file: not a folder,
// not hidden (a dot name counts as hidden here), not a system file. A
// wildcard in the file name part matches as in a directory lookup. Every
// failure gives false.
bool FileExists(const QString& path);

// True when `path` names an existing folder. Every failure gives false.
bool FolderExists(const QString& path);

// Joins the program folder (or any folder) and a fixed name with the
// platform's separator: the design's folder + "\" + name.
QString JoinPath(const QString& folder, const QString& name);
