#include "songdelivery.h"

#include "fileutil.h"
#include "registrystore.h"
#include "wholefile.h"

#include <QDir>
#include <QFileInfo>

SongDelivery::SongDelivery(QString folder, Hooks hooks, int maxPauses)
    : m_folder(std::move(folder)), m_hooks(std::move(hooks)), m_maxPauses(maxPauses) {}

QByteArray SongDelivery::dropFileContent(const PageSong& song) {
    return song.loibaihat + "\r\n" + song.nhacnen + "\r\n";
}

bool SongDelivery::playerRunning() const {
    return FileExists(JoinPath(m_folder, QStringLiteral("sonvela.tmp")));
}

QString SongDelivery::deliver(const PageSong& song) {
    for (const QByteArray& value : {song.nhacnen, song.loibaihat}) {
        if (value.contains('\n') || value.contains('\r'))
            return QStringLiteral("a parameter of the song control holds a line break");
    }
    if (!FolderExists(m_folder))
        return QStringLiteral("the player's folder %1 does not exist").arg(m_folder);

    const QString drop = JoinPath(m_folder, QStringLiteral("sonvela.dat"));
    bool started = false;
    if (QFileInfo::exists(drop)) {
        // The player takes a waiting song at start and on its poll.
        if (!playerRunning()) {
            if (!m_hooks.startPlayer(m_folder))
                return QStringLiteral("an earlier song waits in %1 and the player could not be "
                                      "started")
                    .arg(drop);
            started = true;
        }
        for (int i = 0; i < m_maxPauses && QFileInfo::exists(drop); ++i)
            m_hooks.pause();
        if (QFileInfo::exists(drop))
            return QStringLiteral("an earlier song still waits in %1; the player has not taken "
                                  "it")
                .arg(drop);
    }

    if (!WriteWholeFile(drop, dropFileContent(song)))
        return QStringLiteral("cannot write %1").arg(drop);

    if (!started && !playerRunning() && !m_hooks.startPlayer(m_folder))
        return QStringLiteral("the song waits in %1, but the player could not be started")
            .arg(drop);
    return QString();
}

QString RegisteredPlayerFolder() {
    const auto server = RegistryStore().stringValue(
        QStringLiteral("CLSID\\{6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62}\\InprocServer32"), QString());
    if (!server || server->isEmpty())
        return QString();
    return QFileInfo(QDir::fromNativeSeparators(*server)).absolutePath();
}
