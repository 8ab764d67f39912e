// Taking a song from the drop file sonvela.dat.
#include "player/playercore.h"

#include "common/fileutil.h"
#include "common/musicsource.h"
#include "common/wholefile.h"
#include "media/mediaplayer.h"
#include "player/archivename.h"
#include "songdata/songrecord.h"
#include "songdata/tcvn3.h"

#include <QDir>

std::optional<QByteArray> PlayerCore::lookForDropFile() {
    const QString path = dropPath();
    if (!FileExists(path)) {
        m_undeleted.reset();
        m_incomplete.reset();
        return std::nullopt;
    }
    if (rejectOversized(path))
        return std::nullopt;
    // Not readable yet (still being written, locked): the next look takes it.
    std::optional<QByteArray> content = m_ops.read(path);
    if (!content)
        return std::nullopt;

    const QDateTime modified = m_ops.modified(path);
    if (m_undeleted && m_undeleted->content == *content && m_undeleted->modified == modified) {
        if (m_ops.remove(path))
            m_undeleted.reset();
        return std::nullopt;
    }
    m_undeleted.reset();

    if (!ParseDropFile(*content).complete && m_incomplete != content) {
        m_incomplete = content;
        return std::nullopt;
    }
    m_incomplete.reset();
    return content;
}

void PlayerCore::startupIntake() {
    const std::optional<QByteArray> content = lookForDropFile();
    if (!content) {
        m_music.setURL(QString());
        return;
    }
    setTimer1Enabled(true);
    const bool accepted = readSong(ParseDropFile(*content), true);
    showTitleOnPanel();
    m_view.setLevelWidth(275);
    if (accepted)
        archiveSong(*content);
    deleteDropFile(*content);
}

void PlayerCore::pollIntake() {
    const std::optional<QByteArray> content = lookForDropFile();
    if (!content)
        return;
    const bool accepted = readSong(ParseDropFile(*content), true);
    showTitleOnPanel();
    if (accepted)
        archiveSong(*content);
    if (accepted)
        setTimer1Enabled(true);
    deleteDropFile(*content);
    restartBackgroundVideo();
}

bool PlayerCore::rejectOversized(const QString& path) {
    if (WholeFileRefusal(path, kMaxSongFileBytes) != ReadRefusal::TooLarge)
        return false;
    showRejected();
    m_ops.remove(path);
    return true;
}

bool PlayerCore::readSong(const DropFile& drop, bool keepUrl1) {
    const QByteArray record = UnescapeSongRecord(drop.record);
    const QString music = QString::fromLocal8Bit(drop.music);
    if (keepUrl1)
        m_url1 = music;
    const MusicSourceVerdict verdict = CheckMusicSource(music);
    if (!verdict.allowed) {
        // The old music stops: a new song has arrived, but it cannot play.
        m_music.setURL(QString());
        showRefusedMusic(verdict.reason);
        return false;
    }
    // The new music starts before the record is tested.
    m_music.setURL(music);
    if (!CheckSongRecord(record)) {
        showRejected();
        return false;
    }
    // A malformed record is taken with what its split could read.
    SongRecord song = ParseSongRecord(record);
    m_tenbai = std::move(song.title);
    m_nguoilam = std::move(song.author);
    m_loi = std::move(song.lines);
    m_lineTimes = LineTimes(m_loi);
    m_view.setSongData(m_tenbai, m_nguoilam, m_loi);
    return true;
}

void PlayerCore::showRejected() {
    m_lines.setColor(PlayerView::Dong1, ErrorColor);
    m_lines.setColor(PlayerView::Dong2, ErrorColor);
    m_lines.showText(PlayerView::Dong1, QStringLiteral("Error while reading lyric data !"));
    m_lines.showText(PlayerView::Dong2, QStringLiteral("Please verify your HTML code..."));
    setTimer1Enabled(false);
}

void PlayerCore::showRefusedMusic(const QString& reason) {
    m_lines.setColor(PlayerView::Dong1, ErrorColor);
    m_lines.setColor(PlayerView::Dong2, ErrorColor);
    m_lines.showText(PlayerView::Dong1, QStringLiteral("This song's music cannot be played !"));
    QString why = reason;
    if (!why.isEmpty())
        why[0] = why[0].toUpper();
    m_lines.showText(PlayerView::Dong2, why);
    setTimer1Enabled(false);
}

void PlayerCore::showTitleOnPanel() {
    m_view.setSongTitle(Tcvn3::toUnicode(m_tenbai));
}

bool PlayerCore::archiveSong(const QByteArray& content) {
    if (m_tenbai.isEmpty())
        return false;
    const QString path = ArchiveFilePath(archiveFolder(), Tcvn3::toUnicode(m_tenbai));
    if (path.isEmpty())
        return false;
    if (!IsInsideWithoutLinks(m_folder, path)) {
        m_view.showNotice(QStringLiteral("The song was not kept in the archive: %1 or its folder "
                                         "is a link, which the player never writes through.")
                              .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    QDir().mkpath(archiveFolder());
    return m_ops.write(path, content);
}

void PlayerCore::deleteDropFile(const QByteArray& content) {
    const QString path = dropPath();
    const QDateTime modified = m_ops.modified(path);
    if (!m_ops.remove(path))
        m_undeleted = Stamp{content, modified};
}

void PlayerCore::restartBackgroundVideo() {
    if (m_video.playState() != MediaPlayer::Playing)
        m_video.setURL(m_settings.url2);
}
