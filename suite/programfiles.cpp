/*
 * Turns the programs' shared folder into the full path of each file they use there. Each function
 * joins one fixed name onto the given folder with JoinPath and touches nothing on disk, so a path
 * comes back whether or not the file exists.
 */
#include "suite/programfiles.h"

#include "common/fileutil.h"

namespace ProgramFiles {

QString settings(const QString& folder) {
    return JoinPath(folder, QStringLiteral("sonvela.ini"));
}

QString playerPrefs(const QString& folder) {
    return JoinPath(folder, QStringLiteral("sonvela-prefs.json"));
}

QString marker(const QString& folder) {
    return JoinPath(folder, QStringLiteral("sonvela.tmp"));
}

QString lock(const QString& folder) {
    return JoinPath(folder, QStringLiteral("sonvela.lock"));
}

QString dropFile(const QString& folder) {
    return JoinPath(folder, QStringLiteral("sonvela.dat"));
}

QString archive(const QString& folder) {
    return JoinPath(folder, QStringLiteral("sonvex"));
}

QString defaultVideo(const QString& folder) {
    return JoinPath(folder, QStringLiteral("sonvela.wav"));
}

QString songControl(const QString& folder) {
    return JoinPath(folder, QStringLiteral("sonvela.ocx"));
}

QStringList fonts(const QString& folder) {
    return {JoinPath(folder, QStringLiteral("VNAVANB.ttf")),
            JoinPath(folder, QStringLiteral("vknt.fon"))};
}

QString player(const QString& folder) {
#ifdef Q_OS_WIN
    return JoinPath(folder, QStringLiteral("Sonvela.exe"));
#else
    return JoinPath(folder, QStringLiteral("Sonvela"));
#endif
}

} // namespace ProgramFiles
