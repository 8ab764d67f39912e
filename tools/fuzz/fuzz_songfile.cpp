// A song file opened in the timing editor, then previewed: the editor
// either takes the song or says the file is invalid.
#include "common/dialogs/fakecommondialog.h"
#include "common/dialogs/fakemessageboxes.h"
#include "maker/songeditor.h"
#include "media/fakemediaplayer.h"
#include "tests/maker/recordingeditorview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {
QTemporaryDir* dir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Its own arguments: the application keeps a reference to them.
    static int argc = 1;
    static char name[] = "fuzz_songfile";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    dir = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = dir->filePath(QStringLiteral("song.svl"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    FakeMediaPlayer player;
    FakeCommonDialog cd;
    FakeMessageBoxes boxes;
    RecordingEditorView view;
    SongEditor editor(player, cd, boxes, view);
    editor.newSong();
    cd.answerFile(path);
    // A completed file dialog moves the current folder, as the real one does.
    const QString cwd = QDir::currentPath();
    editor.open();
    QDir::setCurrent(cwd);
    if (boxes.shown.size() > 1)
        std::abort();
    const bool refused = boxes.shown.size() == 1;
    if (refused && editor.lineList().count() != 1) // the new song stays as it was
        std::abort();
    for (const double position : {0.0, 5.5, 1e9})
        editor.preview(position);
    editor.refreshPreview();
    return 0;
}
