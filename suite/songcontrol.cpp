/*
 * Builds the registry entries that register the web page song control under its fixed class id,
 * and reads the player's folder back from them. The InprocServer32 default value holds the control
 * file's native path, and that file's folder is the player's.
 */
#include "suite/songcontrol.h"

#include "common/registrystore.h"
#include "suite/programfiles.h"

#include <QDir>
#include <QFileInfo>

namespace SongControl {

QString classId() {
    return QStringLiteral("{6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62}");
}

QString classKey() {
    return QStringLiteral("CLSID\\") + classId();
}

QString serverKey() {
    return classKey() + QStringLiteral("\\InprocServer32");
}

QList<RegistryValue> registryValues(const QString& playerFolder) {
    return {
        {classKey(), QString(), QStringLiteral("Sonvela 3.0 - Quorvin's Software Corporation")},
        {classKey(), QStringLiteral("AppID"), classId()},
        {serverKey(), QString(), QDir::toNativeSeparators(ProgramFiles::songControl(playerFolder))},
        {serverKey(), QStringLiteral("ThreadingModel"), QStringLiteral("Both")},
    };
}

QString registeredPlayerFolder(const RegistryStore& registry) {
    const auto server = registry.stringValue(serverKey(), QString());
    if (!server || server->isEmpty())
        return QString();
    // Example: a registered "C:\Player\x.ocx" gives "C:/Player".
    return QFileInfo(QDir::fromNativeSeparators(*server)).absolutePath();
}

} // namespace SongControl
