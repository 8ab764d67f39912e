#pragma once

#include <QString>

namespace Platform {

// Folder of the running program, no trailing separator.
QString programFolder();

// Makes a font file available to this program (and, on Windows, to every
// program of the session). Returns false when the file could not be used.
bool registerFont(const QString& path);

// The Windows folder on Windows; elsewhere a per-user folder of our own
// that stands in for it (created on demand).
QString windowsFolder();

// Opens a file with the desktop's opener ("explorer.exe " + path on
// Windows). Returns false when nothing could be started.
bool openWithDesktop(const QString& path);

} // namespace Platform
