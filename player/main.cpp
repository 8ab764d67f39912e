#include "common/dialogs/qtmessageboxes.h"
#include "common/platform.h"
#include "media/gstmediaplayer.h"
#include "player/instancechannel.h"
#include "player/mainwindow.h"
#include "suite/playerlock.h"
#include "suite/programfiles.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>

namespace {

// Hands the files to the running player. The program's exit status when it
// should end now; -1 when it should become the player itself.
int HandOver(const QString& dataFolder, const QStringList& files) {
    switch (HandToRunningPlayer(dataFolder, files, 5000)) {
    case HandOff::Delivered:
        return 0;
    case HandOff::NoPlayer:
        return -1;
    case HandOff::NoAnswer:
        break;
    }
    const QString message =
        QStringLiteral("Another Sonvela player is running (it holds %1) but did not answer "
                       "within 5 seconds. It may still open the songs when it does; if it "
                       "does not, close it, or end it, and start again.")
            .arg(QDir::toNativeSeparators(ProgramFiles::lock(dataFolder)));
    std::fprintf(stderr, "%s\n", qPrintable(message));
    QtMessageBoxes(nullptr).warning(message);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sonvela"));
    // Docks match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sonvela.Sonvela"));

    const ProgramFolders folders = ChooseProgramFolders(Platform::programFolder());
    // Absolute: the running player's working folder is another.
    QStringList files;
    for (const QString& argument : QApplication::arguments().mid(1))
        files << QDir::cleanPath(QDir::current().absoluteFilePath(argument));

    if (PlayerLock::isHeld(folders.data)) {
        if (const int status = HandOver(folders.data, files); status >= 0)
            return status;
    }

    GstMediaPlayer music(false, nullptr);
    GstMediaPlayer video(true, nullptr);
    MainWindow window(folders, music, video);
    // Another start may have taken the live sign meanwhile; a folder that
    // cannot hold it leaves this start the player without it, as before.
    if (!window.core().holdLiveSign()) {
        if (const int status = HandOver(folders.data, files); status >= 0)
            return status;
    }
    InstanceServer server;
    QObject::connect(&server, &InstanceServer::filesArrived, &window,
                     [&window](const QStringList& arrived) {
                         window.raise();
                         window.activateWindow();
                         if (!arrived.isEmpty())
                             window.openSongs(arrived);
                     });
    if (!server.listen(InstanceChannelName(folders.data)))
        std::fprintf(stderr, "Sonvela: other starts cannot hand songs to this player: %s\n",
                     qPrintable(server.errorString()));

    QObject::connect(&window, &MainWindow::closed, &app, &QApplication::quit);
    window.start();

    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    if (!files.isEmpty())
        window.openSongs(files);
    return app.exec();
}
