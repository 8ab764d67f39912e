#include "common/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

ReadRefusal WholeFileRefusal(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (!info.exists())
        return ReadRefusal::Missing;
    if (!info.isFile())
        return ReadRefusal::NotAFile;
    if (info.size() > maxBytes)
        return ReadRefusal::TooLarge;
    return ReadRefusal::None;
}

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes) {
    // Checked before opening: opening a pipe would wait for a writer.
    if (WholeFileRefusal(path, maxBytes) != ReadRefusal::None)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file may have grown since it was looked at.
    QByteArray content = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || content.size() > maxBytes)
        return std::nullopt;
    return content;
}

namespace {

// Where the folder takes no new file, the file itself is written. Only a
// file that is there already; it may end up cut if the disk fails mid-way,
// as any write in place.
bool writeInPlace(const QString& path, const QByteArray& bytes) {
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    return file.write(bytes) == bytes.size() && file.resize(bytes.size()) && file.flush();
}

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile resolves links and would write to their targets.
    if (QFileInfo(path).isSymLink())
        return false;
    QSaveFile file(path);
    // Covers a folder without write permission; an immutable folder refuses
    // the temporary file differently, so it is handled below.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return writeInPlace(path, bytes);
    // commit() misses a buffered write that fails to reach the disk: flushed
    // first, a full disk never puts a cut file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
