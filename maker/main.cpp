/*
 * Starts the timing editor: picks the program folders, builds the media player, dialogs and
 * message boxes, and hands them to the editor window.
 */
#include "common/dialogs/qtcommondialog.h"
#include "common/dialogs/qtmessageboxes.h"
#include "common/platform.h"
#include "maker/editorwindow.h"
#include "media/gstmediaplayer.h"
#include "suite/programfolders.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sonvex-maker"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sonvela.SonvexMaker"));

    const ProgramFolders folders = ChooseProgramFolders(Platform::programFolder());
    GstMediaPlayer player(true);
    QtCommonDialog cd;
    QtMessageBoxes boxes;
    EditorWindow form(player, cd, boxes, folders.shipped, nullptr, folders.data);
    // The dialogs get their owner once the window exists; since they are declared before the
    // window, they are destroyed after it.
    cd.setOwner(&form);
    boxes.setOwner(&form);
    form.show();
    return app.exec();
}
