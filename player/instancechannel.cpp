/*
 * Carries file paths from a second start to the running player over QLocalSocket.
 * HandToRunningPlayer retries SendToRunningPlayer while the live lock is held, until its deadline.
 * Each send writes one length-prefixed frame and waits for a one-byte reply. InstanceServer reads
 * each connection until the frame is whole, acknowledges it, then emits filesArrived.
 */
#include "player/instancechannel.h"

#include "suite/playerlock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <algorithm>

namespace {

// The single byte the server writes back; any other reply, or none, counts as not delivered.
constexpr char kTaken = '1';
// What a socket's path may hold on Linux (sun_path less its end).
constexpr qsizetype kMaxSocketPath = 107;
constexpr int kLengthBytes = 4;

// The message: its length (4 bytes, big end first), then each path in UTF-8
// ended by a NUL, which no path holds.
QByteArray Message(const QStringList& files) {
    // For files "a" and "bc" the body is a, NUL, b, c, NUL (5 bytes), so the message is 00 00 00
    // 05 followed by that body.
    QByteArray paths;
    for (const QString& file : files)
        paths += file.toUtf8() + '\0';
    QByteArray message(kLengthBytes, '\0');
    qToBigEndian(quint32(paths.size()), message.data());
    return message + paths;
}

} // namespace

QString InstanceChannelName(const QString& dataFolder) {
    // Hashing the home folder and the cleaned absolute data folder gives a different name per user
    // and per data folder; the newline keeps the two parts apart.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QDir::homePath().toUtf8());
    hash.addData(QByteArrayView("\n"));
    hash.addData(QDir::cleanPath(QDir(dataFolder).absolutePath()).toUtf8());
    const QString name =
        QStringLiteral("sonvela-player-") + QString::fromLatin1(hash.result().toHex().left(32));
    // In the user's own runtime folder (owner only), where no other user can
    // take the name first; a bare name would live in the shared /tmp.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString path = QDir(runtime).filePath(name);
    // Falls back to the bare name when there is no runtime folder or when the full path would not
    // fit in a socket address.
    return !runtime.isEmpty() && path.toUtf8().size() < kMaxSocketPath ? path : name;
}

InstanceServer::InstanceServer(QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this)) {
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceServer::takeConnection);
}

bool InstanceServer::listen(const QString& name) {
    // Removing first lets listen succeed over a stale socket file; because it is done
    // unconditionally, the caller must hold the live sign.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

QString InstanceServer::errorString() const {
    return m_server->errorString();
}

void InstanceServer::takeConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < kLengthBytes)
                return;
            // peek leaves the prefix in the buffer, so a partial frame is read again from its
            // start on the next readyRead.
            const qint64 length = qFromBigEndian<quint32>(socket->peek(kLengthBytes).constData());
            // A frame over 1 MiB drops the peer without a reply, so the sender sees no
            // acknowledgement.
            if (length > kMaxMessageBytes) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < kLengthBytes + length)
                return; // the rest is still on its way
            const QByteArray paths = socket->read(kLengthBytes + length).mid(kLengthBytes);
            QStringList files;
            // Empty pieces, including the one after the final NUL, are skipped; an empty message
            // gives an empty list.
            for (const QByteArray& path : paths.split('\0'))
                if (!path.isEmpty())
                    files.append(QString::fromUtf8(path));
            socket->write(&kTaken, 1);
            socket->flush();
            socket->disconnectFromServer();
            // Emitted after replying, so the sender is released before the player opens the songs.
            emit filesArrived(files);
        });
    }
}

bool SendToRunningPlayer(const QString& name, const QStringList& files, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(Message(files));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

HandOff HandToRunningPlayer(const QString& dataFolder, const QStringList& files, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const QString name = InstanceChannelName(dataFolder);
    do {
        if (!PlayerLock::isHeld(dataFolder))
            return HandOff::NoPlayer;
        // Clamped to at least 1 ms, so a remaining time of 0 (expired) or -1 (forever) still gives
        // one short attempt.
        if (SendToRunningPlayer(name, files, int(std::max<qint64>(deadline.remainingTime(), 1))))
            return HandOff::Delivered;
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return HandOff::NoAnswer;
}
