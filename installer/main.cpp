#include "installsequence.h"
#include "platform.h"
#include "registrystore.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SONVEX-SETUP"));
    QApplication::setApplicationDisplayName(QStringLiteral("SONVEX-SETUP"));

    RegistryStore registry;
    InstallSequence install(Platform::programFolder(), Platform::windowsFolder(), registry,
                            &Platform::registerFont);
    const QStringList failures = install.run();

    QMessageBox box(failures.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                    QApplication::applicationName(), InstallSequence::message(failures),
                    QMessageBox::Ok);
    box.exec();
    return failures.isEmpty() ? 0 : 1;
}
