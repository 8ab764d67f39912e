#include "common/platform.h"
#include "media/qtmediaplayer.h"
#include "player/mainwindow.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sonvela"));

    QtMediaPlayer music(false, nullptr);
    QtMediaPlayer video(true, nullptr);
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
