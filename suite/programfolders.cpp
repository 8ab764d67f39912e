/*
 * Decides whether a program runs portable or installed, which fixes where it reads shipped files
 * and where it writes its own. ChooseProgramFolders checks the disk for the shipped background
 * video and for a writable folder. ProgramFoldersFromShipped first maps a share folder back to its
 * bin folder, then makes the same choice.
 */
#include "suite/programfolders.h"

#include "suite/programfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// A real file put there and taken away: access rights say yes to root and
// no to nothing on a read-only mount.
bool TakesNewFiles(const QString& folder) {
    // open() creates the file, and it is removed again when probe goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".sonvela-probe-XXXXXX")));
    return probe.open();
}

bool HoldsShippedFiles(const QString& folder) {
    return QFileInfo(ProgramFiles::defaultVideo(folder)).isFile();
}

} // namespace

QString InstalledShareFolder(const QString& programFolder) {
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/sonvela"));
}

ProgramFolders ChooseProgramFolders(const QString& programFolder, const QString& dataHome) {
    ProgramFolders folders;
    folders.shipped = programFolder;
    folders.data = programFolder;
    const QString share = InstalledShareFolder(programFolder);
    // The share test runs first, so a bin folder next to a share folder that holds the shipped
    // files counts as installed even when the bin folder can be written.
    if (!HoldsShippedFiles(programFolder) && HoldsShippedFiles(share))
        folders.shipped = share;
    else if (TakesNewFiles(programFolder))
        return folders;

    folders.installed = true;
    const QString home = dataHome.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             : dataHome;
    folders.data = QDir(home).filePath(QStringLiteral("sonvela"));
    if (QDir().mkpath(folders.data))
        QFile::setPermissions(folders.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folders;
}

ProgramFolders ProgramFoldersFromShipped(const QString& shipped, const QString& dataHome) {
    const QString bin = QDir::cleanPath(shipped + QStringLiteral("/../../bin"));
    // Example: "/usr/share/sonvela" gives the bin folder "/usr/bin", whose share folder matches,
    // so the choice starts from "/usr/bin".
    if (QFileInfo(bin).isDir() && InstalledShareFolder(bin) == QDir::cleanPath(shipped))
        return ChooseProgramFolders(bin, dataHome);
    return ChooseProgramFolders(shipped, dataHome);
}
