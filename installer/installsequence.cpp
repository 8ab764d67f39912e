/*
 * Runs the install steps in a fixed order and collects a readable description of each failure
 * instead of stopping at the first one. Shipped files are read from m_folders.shipped, the marker
 * and settings file live in m_folders.data, and the dialog control file is copied into both the
 * system and system32 subfolders of the Windows folder. Registry writes go through the caller's
 * RegistryStore, and fonts go through the injected callback.
 */
#include "installer/installsequence.h"

#include "common/fileutil.h"
#include "common/registrystore.h"
#include "common/wholefile.h"
#include "suite/playersettings.h"
#include "suite/programfiles.h"
#include "suite/songcontrol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The dialog control file, when one is shipped beside the installer.
const QString kDialogControl = QStringLiteral("comdlg32.ocx");

} // namespace

InstallSequence::InstallSequence(ProgramFolders folders, QString windowsFolder,
                                 RegistryStore& registry,
                                 std::function<bool(const QString&)> registerFont)
    : m_folders(std::move(folders)), m_windows(std::move(windowsFolder)), m_registry(registry),
      m_registerFont(std::move(registerFont)) {}

// The program folder is passed as both the shipped and the data folder.
InstallSequence::InstallSequence(const QString& programFolder, QString windowsFolder,
                                 RegistryStore& registry,
                                 std::function<bool(const QString&)> registerFont)
    : InstallSequence(ProgramFolders{programFolder, programFolder, false}, std::move(windowsFolder),
                      registry, std::move(registerFont)) {}

QStringList InstallSequence::run() {
    QStringList failures;
    if (!removeMarker())
        failures << QStringLiteral("removing the running marker %1")
                        .arg(QFileInfo(ProgramFiles::marker(m_folders.data)).fileName());
    // Each subfolder is tried on its own, so a failure in one still lets the other be written and
    // reported separately.
    for (const char* system : {"system", "system32"}) {
        if (!placeDialogControl(JoinPath(m_windows, QString::fromLatin1(system))))
            failures << QStringLiteral("writing %1 into %2")
                            .arg(kDialogControl, QString::fromLatin1(system));
    }
    // Registry failures are appended inside registerControl, one per key or value, so its return
    // value is not needed here.
    registerControl(failures);
    registerFonts();
    if (!writeSettings())
        failures << QStringLiteral("writing the settings file %1")
                        .arg(QFileInfo(ProgramFiles::settings(m_folders.data)).fileName());
    return failures;
}

bool InstallSequence::removeMarker() {
    const QString marker = ProgramFiles::marker(m_folders.data);
    // A missing marker counts as success; only an existing one that cannot be removed fails.
    if (!FileExists(marker))
        return true;
    return QFile::remove(marker);
}

bool InstallSequence::placeDialogControl(const QString& systemFolder) {
    const QString target = JoinPath(systemFolder, kDialogControl);
    // An existing file is left as it is and never overwritten.
    if (FileExists(target))
        return true;
    const QString shipped = JoinPath(m_folders.shipped, kDialogControl);
    if (!FileExists(shipped))
        return true; // our toolkit needs no such file; nothing to place
    // The result of mkpath is not checked; only the read and the write decide the outcome.
    QDir().mkpath(systemFolder);
    const std::optional<QByteArray> bytes = ReadWholeFile(shipped);
    return bytes && WriteWholeFile(target, *bytes);
}

bool InstallSequence::registerControl(QStringList& failures) {
    // Success depends on whether this call added any entries, so failures already in the list do
    // not count against it.
    const int before = int(failures.size());
    for (const QString& key : {SongControl::classKey(), SongControl::serverKey()}) {
        if (!m_registry.createKey(key))
            failures << QStringLiteral("creating the registry key %1").arg(key);
    }
    // An empty value name is the key's default value and is reported as (default).
    for (const SongControl::RegistryValue& v : SongControl::registryValues(m_folders.shipped)) {
        if (!m_registry.setString(v.key, v.name, v.data))
            failures << QStringLiteral("writing the registry value %1 of %2")
                            .arg(v.name.isEmpty() ? QStringLiteral("(default)") : v.name, v.key);
    }
    return failures.size() == before;
}

void InstallSequence::registerFonts() {
    // Font registration results are not reported.
    for (const QString& font : ProgramFiles::fonts(m_folders.shipped))
        m_registerFont(font);
}

bool InstallSequence::writeSettings() {
    return WriteWholeFile(ProgramFiles::settings(m_folders.data),
                          InstallerSettingsFile(m_folders.shipped));
}

// An empty list gives the fixed success text; otherwise a heading is followed by one failed step
// per line.
QString InstallSequence::message(const QStringList& failures) {
    if (failures.isEmpty())
        return QString::fromLatin1(kSuccessText);
    return QStringLiteral("Sonvela Player was not installed completely. These steps failed:\n\n") +
           failures.join(QLatin1Char('\n'));
}
