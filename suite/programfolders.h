#pragma once

#include <QString>

// Where a program of the suite finds the files it ships with and where it
// keeps the files it writes (settings, running marker, lock, drop file,
// archive, preferences).
//
// Portable: a build or an unpacked folder holds the shipped files beside
// the programs and can be written; both folders are the program's own.
// Installed: the programs live in <prefix>/bin and their files in
// <prefix>/share/sonvela; or the program's folder takes no new file. The
// written files then go to the user's data folder (XDG data home,
// "sonvela").
struct ProgramFolders {
    QString shipped;
    QString data;
    bool installed = false;
};

// `dataHome` is the user's data home; empty for the desktop's
// (QStandardPaths::GenericDataLocation). In installed mode the data folder
// is created (owner only); when that fails `data` is still named and the
// programs report the failures of the files they write there.
ProgramFolders ChooseProgramFolders(const QString& programFolder,
                                    const QString& dataHome = QString());

// The shipped files' folder of an installation, relative to its programs.
QString InstalledShareFolder(const QString& programFolder);

// The folders of the programs whose shipped files lie in `shipped` (the
// folder the song control's registration names): an installation's share
// folder stands for the programs in its bin folder.
ProgramFolders ProgramFoldersFromShipped(const QString& shipped,
                                         const QString& dataHome = QString());
