#pragma once

#include "suite/programfolders.h"

#include <QString>
#include <QStringList>
#include <functional>

class RegistryStore;

// The installation, run once: leftover running marker removed, dialog
// control file placed where missing, the web page song control registered,
// fonts registered, default player settings written.
//
// Shipped files (control, fonts, dialog control, default video) are read from
// and named in `folders.shipped`; the marker and the settings file live in
// `folders.data`.
class InstallSequence {
public:
    static constexpr const char* kSuccessText = "Sonvela Player was installed on your system !";

    InstallSequence(ProgramFolders folders, QString windowsFolder, RegistryStore& registry,
                    std::function<bool(const QString&)> registerFont);
    // A portable installation: everything in the program's own folder.
    InstallSequence(const QString& programFolder, QString windowsFolder, RegistryStore& registry,
                    std::function<bool(const QString&)> registerFont);

    // Runs every step in order; returns the names of the steps that failed.
    QStringList run();

    // The final message: the success text, or the failed steps.
    static QString message(const QStringList& failures);

private:
    bool removeMarker();
    bool placeDialogControl(const QString& systemFolder);
    bool registerControl(QStringList& failures);
    void registerFonts();
    bool writeSettings();

    ProgramFolders m_folders;
    QString m_windows;
    RegistryStore& m_registry;
    std::function<bool(const QString&)> m_registerFont;
};
