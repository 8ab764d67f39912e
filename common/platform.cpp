/*
 * Helpers with a Windows branch and a portable fallback: the program folder, font registration,
 * the Windows folder, and opening a file with the desktop.
 */
#include "common/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QProcess>
#include <windows.h>
#endif

namespace Platform {

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

bool registerFont(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
#ifdef Q_OS_WIN
    // The session-wide registration's result is ignored; only Qt's registration decides the return
    // value.
    AddFontResourceW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()));
#endif
    return QFontDatabase::addApplicationFont(path) != -1;
}

QString windowsFolder() {
#ifdef Q_OS_WIN
    wchar_t buffer[MAX_PATH + 1] = {};
    const UINT n = GetWindowsDirectoryW(buffer, MAX_PATH + 1);
    // A result of 0 is a failure and one above MAX_PATH means the buffer was too small; either way
    // the per-user folder below is used.
    if (n > 0 && n <= MAX_PATH)
        return QDir::fromNativeSeparators(QString::fromWCharArray(buffer, int(n)));
#endif
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/sonvela/windows";
    QDir().mkpath(folder);
    return folder;
}

bool openWithDesktop(const QString& path) {
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("explorer.exe"),
                                   {QDir::toNativeSeparators(path)});
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

} // namespace Platform
