#include "form1.h"
#include "platform.h"
#include "qtcommondialog.h"
#include "qtmediaplayer.h"
#include "qtmessageboxes.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sonvex-maker"));

    QtMediaPlayer player(true);
    QtCommonDialog cd;
    QtMessageBoxes boxes;
    Form1 form(player, cd, boxes, Platform::programFolder());
    cd.setOwner(&form);
    boxes.setOwner(&form);
    form.show();
    return app.exec();
}
