#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// One player at a time: a second start hands its files to the running
// player through a local socket and ends. The socket's name comes from the
// player's data folder and the user, so each user's player has its own; it
// lies in the user's runtime folder, which only the user can enter. The
// live sign (sonvela.lock) says whether a player runs at all.
QString InstanceChannelName(const QString& dataFolder);

// The running player's end: takes the files other starts send.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr);

    // Listens on `name`. A socket a killed player left behind is cleared
    // first: call it only while holding the live sign.
    bool listen(const QString& name);
    QString errorString() const;

    // The most a start may send: many paths, never a flood.
    static constexpr qint64 kMaxMessageBytes = 1 << 20;

signals:
    // Absolute paths, in the order given; empty for a start without files.
    void filesArrived(const QStringList& files);

private:
    void takeConnection();

    QLocalServer* m_server = nullptr;
};

// Sends `files` to the player listening on `name` and waits, at most
// `timeoutMs`, for it to confirm that it took them.
bool SendToRunningPlayer(const QString& name, const QStringList& files, int timeoutMs);

enum class HandOff {
    Delivered, // the running player took the files
    NoPlayer,  // no live player holds the sign: become the player
    NoAnswer,  // a live player holds the sign but did not take the files
};

// Hands `files` to the player of `dataFolder`, trying until `timeoutMs` has
// passed (a player that has just started may not listen yet).
HandOff HandToRunningPlayer(const QString& dataFolder, const QStringList& files, int timeoutMs);
