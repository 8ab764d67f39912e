/*
 * Holds the setup helpers and the public Show entry points of the common dialog base. The Show
 * methods delegate to the virtual run methods, and for file dialogs they afterwards move InitDir,
 * and unless OFNNoChangeDir is set the current folder, to the chosen file's folder. Two helpers
 * convert between QColor and 0x00BBGGRR numbers.
 */
#include "common/dialogs/commondialog.h"

#include <QDir>
#include <QFileInfo>

void CommonDialog::setFileDialog(const QString& filter, int filterIndex, const QString& defaultExt,
                                 FileFlags flags, const QString& title, const QString& fileName) {
    Filter = filter;
    FilterIndex = filterIndex;
    DefaultExt = defaultExt;
    // File and font flags share this one plain number, so the setup called last decides its
    // meaning.
    Flags = flags.toInt();
    DialogTitle = title;
    FileName = fileName;
    // Every file setup resets CancelError, so a cancel returns false rather than raising.
    CancelError = false;
}

void CommonDialog::setFontDialog(FontFlags flags, int minSize, int maxSize) {
    Flags = flags.toInt();
    Min = minSize;
    Max = maxSize;
}

bool CommonDialog::ShowOpen() {
    return finishFile(runFile(Open));
}

bool CommonDialog::ShowSave() {
    return finishFile(runFile(Save));
}

bool CommonDialog::ShowColor() {
    return runColor();
}

bool CommonDialog::ShowFont() {
    return runFont();
}

bool CommonDialog::finishFile(bool accepted) {
    if (accepted && !FileName.isEmpty()) {
        const QString folder = QFileInfo(FileName).absolutePath();
        // absolutePath resolves a relative FileName against the current folder; only a folder that
        // exists becomes InitDir.
        if (QFileInfo(folder).isDir()) {
            // The next file dialog starts where this one ended.
            InitDir = folder;
            if (!(Flags & OFNNoChangeDir))
                QDir::setCurrent(folder);
        }
    }
    return accepted;
}

QColor CommonDialog::toQColor(quint32 bgr) {
    // 0x00336699 gives red 0x99, green 0x66 and blue 0x33; fromQColor packs them back the same
    // way.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

quint32 CommonDialog::fromQColor(const QColor& color) {
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}
