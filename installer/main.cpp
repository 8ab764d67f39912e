#include "common/dialogs/plainmessagebox.h"
#include "common/platform.h"
#include "common/registrystore.h"
#include "installer/installsequence.h"
#include "suite/programfolders.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SONVEX-SETUP"));
    QApplication::setApplicationDisplayName(QStringLiteral("SONVEX-SETUP"));

    RegistryStore registry;
    // Installed: shipped files from share/sonvela, settings in the user's data folder.
    InstallSequence install(ChooseProgramFolders(Platform::programFolder()),
                            Platform::windowsFolder(), registry, &Platform::registerFont);
    const QStringList failures = install.run();

    // The message names the folders the steps worked in.
    ShowPlainMessage(nullptr, failures.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                     QApplication::applicationName(), InstallSequence::message(failures));
    return failures.isEmpty() ? 0 : 1;
}
