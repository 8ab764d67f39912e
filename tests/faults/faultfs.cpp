/*
 * Makes real file-system faults on Linux. ImmutableFolder sets the immutable attribute with ioctl
 * and clears it on undo or destruction. SmallDisk mounts a size-limited tmpfs and detaches it when
 * destroyed. FillDisk writes until the disk refuses, and RandomBytes gives seeded noise. On other
 * platforms the classes only record an error, so made() is false.
 */
#include "faultfs.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

QString systemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

#ifdef Q_OS_LINUX
// Sets or clears the immutable attribute; empty on success.
QString setImmutable(const QString& path, bool on) {
    // O_DIRECTORY makes open fail unless the path is a folder.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return systemError("open");
    int flags = 0;
    QString error;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        error = systemError("reading attributes");
    } else {
        // The flags are read first so only the immutable bit changes.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            error = systemError("setting the immutable attribute");
    }
    ::close(fd);
    return error;
}
#endif

} // namespace

ImmutableFolder::ImmutableFolder(const QString& path) : m_path(path) {
#ifdef Q_OS_LINUX
    m_error = setImmutable(path, true);
    // m_set records whether undo has anything to clear; a failure leaves it false.
    m_set = m_error.isEmpty();
#else
    m_error = QStringLiteral("no immutable attribute on this platform");
#endif
}

ImmutableFolder::~ImmutableFolder() {
    undo();
}

void ImmutableFolder::undo() {
#ifdef Q_OS_LINUX
    if (m_set)
        setImmutable(m_path, false);
#endif
    // Cleared so the destructor's later undo does not clear the attribute a second time.
    m_set = false;
}

SmallDisk::SmallDisk(const QString& mountPoint, int kilobytes) : m_path(mountPoint) {
#ifdef Q_OS_LINUX
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0)
        m_error = systemError("mounting a small tmpfs");
    m_mounted = m_error.isEmpty();
#else
    Q_UNUSED(kilobytes);
    m_error = QStringLiteral("no tmpfs on this platform");
#endif
}

SmallDisk::~SmallDisk() {
#ifdef Q_OS_LINUX
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
#endif
}

bool FillDisk(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'x');
    // Down to single bytes, so not even a small file fits afterwards.
    for (qsizetype size = block.size(); size > 0; size /= 2) {
        // Writes blocks of this size until a write is short or fails, then tries half that size.
        while (file.write(block.constData(), size) == size) {
        }
    }
    return file.error() != QFileDevice::NoError;
}

QByteArray RandomBytes(quint32 seed, qsizetype size) {
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = static_cast<char>(generator.bounded(256));
    return bytes;
}
