#pragma once

#include <QString>

// True when `path` names a normal file: not a folder, not hidden (a dot name
// counts as hidden here), not a device or pipe. The name is literal: `?`,
// `*`, `[` and `]` are characters of the name, never patterns. Every failure
// gives false.
bool FileExists(const QString& path);

// True when `path` names an existing folder. Every failure gives false.
bool FolderExists(const QString& path);

// Joins the program folder (or any folder) and a fixed name with the
// platform's separator: the design's folder + "\" + name.
QString JoinPath(const QString& folder, const QString& name);

// True when `path` lies inside `folder` and neither it nor any folder between
// them is a symbolic link (a dangling one included). Missing parts count as
// no link. Paths are compared as written, after cleaning.
bool IsInsideWithoutLinks(const QString& folder, const QString& path);
