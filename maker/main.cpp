#include "common/dialogs/qtcommondialog.h"
#include "common/dialogs/qtmessageboxes.h"
#include "common/platform.h"
#include "maker/editorwindow.h"
#include "media/gstmediaplayer.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sonvex-maker"));

    GstMediaPlayer player(true);
    QtCommonDialog cd;
    QtMessageBoxes boxes;
    EditorWindow form(player, cd, boxes, Platform::programFolder());
    cd.setOwner(&form);
    boxes.setOwner(&form);
    form.show();
    return app.exec();
}
