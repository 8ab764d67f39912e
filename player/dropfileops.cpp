/*
 * Builds the production DropFileOps by binding each operation to the real file system, with reads
 * capped at kMaxSongFileBytes.
 */
#include "player/dropfileops.h"

#include "common/wholefile.h"

#include <QFile>
#include <QFileInfo>

DropFileOps DropFileOps::real() {
    DropFileOps ops;
    ops.read = [](const QString& path) { return ReadWholeFile(path, kMaxSongFileBytes); };
    ops.write = WriteWholeFile;
    ops.remove = [](const QString& path) { return QFile::remove(path); };
    ops.modified = [](const QString& path) {
        // A missing file yields an invalid QDateTime.
        return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
    };
    return ops;
}
