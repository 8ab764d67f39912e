// Songs opened from files, and seeking in the music.
#include "media/mediaplayer.h"
#include "player/playercore.h"
#include "player/songopening.h"

#include <algorithm>

QStringList PlayerCore::openSongs(const QStringList& files, const QString& workingFolder) {
    QStringList refusals;
    QList<QByteArray> songs;
    FolderNames names;
    for (const SongRequest& request : SongRequests(files, workingFolder, names)) {
        const OpenedSong song = OpenSong(request, names);
        if (song.error.isEmpty())
            songs.append(song.dropFile);
        else
            refusals.append(song.error);
    }
    if (songs.isEmpty())
        return refusals;
    // The waiting songs are in the playlist at once.
    for (qsizetype i = 1; i < songs.size(); ++i)
        m_intake.keepSong(songs[i]);
    // The songs opened now take the place of those still waiting, which
    // stay in the playlist.
    m_queue.clear();
    m_queue.append(songs.mid(1));
    m_intake.takeSong(songs.first());
    return refusals;
}

void PlayerCore::seekBy(double seconds) {
    const int state = m_music.playState();
    if (state != MediaPlayer::Playing && state != MediaPlayer::Paused)
        return;
    double target = std::max(0.0, m_music.currentPosition() + seconds);
    if (const double duration = m_music.duration(); duration > 0)
        target = std::min(target, duration);
    m_music.setCurrentPosition(target);
    displayTimer.tickSoon();
}

void PlayerCore::seekToStart() {
    seekBy(-m_music.currentPosition());
}
