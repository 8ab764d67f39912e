#include "webcontrol/songdelivery.h"

#include "common/fileutil.h"
#include "common/musicsource.h"
#include "suite/dropfile.h"
#include "suite/playerlock.h"
#include "suite/programfiles.h"
#include "webcontrol/dropplacement.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// What lies at `info` when it is not something the stand-in may hand a song
// through; empty when it is missing or a plain file.
QString notAPlainFile(const QFileInfo& info) {
    if (info.isSymLink())
        return QStringLiteral("a link");
    if (!info.exists() || info.isFile())
        return QString();
    return info.isDir() ? QStringLiteral("a folder") : QStringLiteral("a device or pipe");
}

} // namespace

SongDelivery::SongDelivery(QString folder, Hooks hooks, int maxPauses)
    : m_folder(std::move(folder)), m_hooks(std::move(hooks)), m_maxPauses(maxPauses) {}

QString SongDelivery::refusal(const PageSong& song) const {
    for (const QByteArray& value : {song.music, song.record}) {
        if (value.contains('\n') || value.contains('\r'))
            return QStringLiteral("the song holds a line break in its song text or music path, "
                                  "which the player cannot take");
    }
    const QFileInfo folder(m_folder);
    if (folder.isSymLink())
        return QStringLiteral("the player's folder %1 is a link, not the folder itself")
            .arg(m_folder);
    if (!folder.exists())
        return QStringLiteral("the player's folder %1 does not exist").arg(m_folder);
    if (!folder.isDir())
        return QStringLiteral("the player's folder %1 is not a folder").arg(m_folder);
    // The player reads the music path as 8-bit text of the system, and a
    // relative one in its folder, where it is started.
    const MusicSourceVerdict music = CheckMusicSource(QString::fromLocal8Bit(song.music), m_folder);
    if (!music.allowed)
        return QStringLiteral("the song's music cannot be played: %1").arg(music.reason);
    return QString();
}

QString SongDelivery::deliver(const PageSong& song) {
    if (const QString why = refusal(song); !why.isEmpty())
        return why;
    const QString drop = ProgramFiles::dropFile(m_folder);
    const auto refuseWhatLiesThere = [&drop]() -> QString {
        const QString what = notAPlainFile(QFileInfo(drop));
        if (what.isEmpty())
            return QString();
        return QStringLiteral("%1 is %2, not a song waiting for the player; remove it and try "
                              "again")
            .arg(drop, what);
    };
    if (const QString why = refuseWhatLiesThere(); !why.isEmpty())
        return why;

    // The whole song is written first, beside the drop file.
    // Hidden beside the drop file, so the player never sees it.
    const QFileInfo final(drop);
    QTemporaryFile written(
        final.dir().filePath(QLatin1Char('.') + final.fileName() + QStringLiteral("-XXXXXX")));
    const QByteArray content = FormatDropFile(song.record, song.music);
    if (!written.open() || written.write(content) != content.size() || !written.flush())
        return QStringLiteral("cannot write the song into the player's folder %1: %2")
            .arg(m_folder, written.errorString());
    written.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                           QFile::ReadOther);
    written.close();

    // A player that crashed leaves its running marker but not its lock.
    bool started = false;
    const auto startPlayerUnlessRunning = [&] {
        if (started || PlayerLock::isHeld(m_folder))
            return true;
        started = m_hooks.startPlayer(m_folder);
        return started;
    };

    for (int pauses = 0;; ++pauses) {
        const PlacementResult placed = PlaceWithoutReplacing(written.fileName(), drop);
        if (placed.placement == Placement::Placed) {
            written.setAutoRemove(false); // its name is free again, maybe for another writer
            break;
        }
        if (placed.placement == Placement::Failed)
            return QStringLiteral("cannot put the song into the player's folder %1: %2")
                .arg(m_folder, placed.error);
        if (const QString why = refuseWhatLiesThere(); !why.isEmpty())
            return why;
        // An earlier song waits: the player takes it at start and on its poll.
        if (!startPlayerUnlessRunning())
            return QStringLiteral("an earlier song waits for the player in %1, and the player "
                                  "could not be started; this song was not handed over")
                .arg(drop);
        if (pauses == m_maxPauses)
            return QStringLiteral("an earlier song still waits for the player in %1; the player "
                                  "has not taken it, so this song was not handed over")
                .arg(drop);
        m_hooks.pause();
    }

    if (!startPlayerUnlessRunning())
        return QStringLiteral("the song waits for the player in %1, but the player could not be "
                              "started; start it to sing the song")
            .arg(drop);
    return QString();
}
