// The reference for start-up times: the smallest Qt widget program, one
// label in a window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hello"));
    label.resize(200, 80);
    label.show();
    return app.exec();
}
