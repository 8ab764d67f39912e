#include "webcontrol/dropplacement.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

PlacementResult PlaceWithoutReplacing(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    // Without MOVEFILE_REPLACE_EXISTING the move fails when `to` exists.
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    if (MoveFileExW(reinterpret_cast<LPCWSTR>(source.utf16()),
                    reinterpret_cast<LPCWSTR>(target.utf16()), MOVEFILE_WRITE_THROUGH))
        return {Placement::Placed, QString()};
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return {Placement::Occupied, QString()};
    return {Placement::Failed, qt_error_string(int(error))};
#else
    // A second name for the written file; link() never replaces nor follows
    // what lies at `to`.
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        const int error = errno;
        if (error == EEXIST)
            return {Placement::Occupied, QString()};
        return {Placement::Failed, qt_error_string(error)};
    }
    ::unlink(QFile::encodeName(from).constData());
    return {Placement::Placed, QString()};
#endif
}
