#include "common/platform.h"
#include "media/gstmediaplayer.h"
#include "player/mainwindow.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sonvela"));

    GstMediaPlayer music(false, nullptr);
    GstMediaPlayer video(true, nullptr);
    MainWindow window(Platform::programFolder(), music, video);
    QObject::connect(&window, &MainWindow::closed, &app, &QApplication::quit);
    window.start();

    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return app.exec();
}
