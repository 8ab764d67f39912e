/*
 * Takes songs into the player from the drop file in the program folder, at start-up, when polling
 * and when songs are opened directly. lookForDropFile decides when a drop file is ready. readSong
 * starts the music and loads the record into the view, archiveAs copies accepted content into the
 * archive, and deleteDropFile removes the drop file. Two states span calls: m_undeleted keeps a
 * drop file that could not be removed from being played again, and m_incomplete lets an incomplete
 * file through only when it is read unchanged a second time.
 */
#include "player/songintake.h"

#include "common/fileutil.h"
#include "common/musicsource.h"
#include "common/wholefile.h"
#include "media/mediaplayer.h"
#include "player/archivename.h"
#include "player/displaylines.h"
#include "songdata/songrecord.h"
#include "songdata/tcvn3.h"
#include "suite/playersettings.h"
#include "suite/programfiles.h"

#include <QDir>

SongIntake::SongIntake(const QString& programFolder, MediaPlayer& music, MediaPlayer& video,
                       PlayerView& view, DisplayLines& lines, const PlayerSettings& settings,
                       std::function<void(bool)> setDisplayTimer)
    : m_folder(programFolder), m_music(music), m_video(video), m_view(view), m_display(lines),
      m_settings(settings), m_setDisplayTimer(std::move(setDisplayTimer)),
      m_ops(DropFileOps::real()) {}

std::optional<QByteArray> SongIntake::lookForDropFile() {
    const QString path = ProgramFiles::dropFile(m_folder);
    if (!FileExists(path)) {
        // With no drop file, both remembered states are cleared, so a later file with the same
        // bytes counts as a new drop.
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
    // Same bytes and modification time as a file already taken but not removed means the same
    // drop. Only the removal is retried, and nothing plays again.
    if (m_undeleted && m_undeleted->content == *content && m_undeleted->modified == modified) {
        if (m_ops.remove(path))
            m_undeleted.reset();
        return std::nullopt;
    }
    m_undeleted.reset();

    // An incomplete file is skipped the first time it is seen. If the next look reads the same
    // bytes, they are returned as they stand; different bytes are remembered and wait again.
    if (!ParseDropFile(*content).complete && m_incomplete != content) {
        m_incomplete = content;
        return std::nullopt;
    }
    m_incomplete.reset();
    return content;
}

void SongIntake::startup() {
    const std::optional<QByteArray> content = lookForDropFile();
    if (!content) {
        m_music.setURL(QString());
        return;
    }
    // The timer starts before the song is read, so a rejection inside readSong can stop it again.
    m_setDisplayTimer(true);
    const bool accepted = readSong(ParseDropFile(*content), true);
    showTitleOnPanel();
    m_view.setLevelWidth(275);
    if (accepted)
        archiveSong(*content);
    // The drop file is deleted whether or not the song was accepted, so a rejected song is not
    // retried.
    deleteDropFile(*content);
}

void SongIntake::poll() {
    const std::optional<QByteArray> content = lookForDropFile();
    if (!content)
        return;
    const bool accepted = readSong(ParseDropFile(*content), true);
    showTitleOnPanel();
    if (accepted)
        archiveSong(*content);
    // Unlike at start-up, the timer starts only for an accepted song.
    if (accepted)
        m_setDisplayTimer(true);
    deleteDropFile(*content);
    restartBackgroundVideo();
}

bool SongIntake::rejectOversized(const QString& path) {
    if (WholeFileRefusal(path, kMaxSongFileBytes) != ReadRefusal::TooLarge)
        return false;
    showRejected();
    m_ops.remove(path);
    return true;
}

bool SongIntake::readSong(const DropFile& drop, bool keepMusicPath) {
    const QByteArray record = UnescapeSongRecord(drop.record);
    const QString music = QString::fromLocal8Bit(drop.music);
    if (keepMusicPath)
        m_musicPath = music;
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
        if (m_musicStarted)
            m_musicStarted(QByteArray());
        return false;
    }
    // A malformed record is taken with what its split could read.
    SongRecord song = ParseSongRecord(record);
    m_title = std::move(song.title);
    m_author = std::move(song.author);
    m_lines = std::move(song.lines);
    m_lineTimes = LineTimes(m_lines);
    m_view.setSongData(m_title, m_author, m_lines);
    if (m_musicStarted)
        m_musicStarted(m_title);
    return true;
}

void SongIntake::showRejected() {
    m_display.setColor(PlayerView::Upper, ErrorColor);
    m_display.setColor(PlayerView::Lower, ErrorColor);
    m_display.showText(PlayerView::Upper, QStringLiteral("Error while reading lyric data !"));
    m_display.showText(PlayerView::Lower, QStringLiteral("Please verify your HTML code..."));
    m_setDisplayTimer(false);
}

void SongIntake::showRefusedMusic(const QString& reason) {
    m_display.setColor(PlayerView::Upper, ErrorColor);
    m_display.setColor(PlayerView::Lower, ErrorColor);
    m_display.showText(PlayerView::Upper, QStringLiteral("This song's music cannot be played !"));
    QString why = reason;
    // Only the first letter is raised, so "file not found" shows as "File not found".
    if (!why.isEmpty())
        why[0] = why[0].toUpper();
    m_display.showText(PlayerView::Lower, why);
    m_setDisplayTimer(false);
}

void SongIntake::showTitleOnPanel() {
    m_view.setSongTitle(Tcvn3::toUnicode(m_title));
}

bool SongIntake::takeSong(const QByteArray& content) {
    const bool accepted = readSong(ParseDropFile(content), true);
    showTitleOnPanel();
    if (accepted) {
        archiveSong(content);
        m_setDisplayTimer(true);
    }
    restartBackgroundVideo();
    return accepted;
}

bool SongIntake::keepSong(const QByteArray& content) {
    const QByteArray record = UnescapeSongRecord(ParseDropFile(content).record);
    // Archives a waiting song under its own record's title without touching the current song, the
    // music or the view. A record that fails the check is not kept.
    return CheckSongRecord(record) && archiveAs(ParseSongRecord(record).title, content);
}

bool SongIntake::archiveSong(const QByteArray& content) {
    return archiveAs(m_title, content);
}

bool SongIntake::archiveAs(const QByteArray& title, const QByteArray& content) {
    if (title.isEmpty())
        return false;
    const QString folder = ProgramFiles::archive(m_folder);
    const QString path = ArchiveFilePath(folder, Tcvn3::toUnicode(title));
    if (path.isEmpty())
        return false;
    // The song is written only when its path lies inside the program folder with no link on the
    // way. Otherwise the singer is told and nothing is written.
    if (!IsInsideWithoutLinks(m_folder, path)) {
        m_view.showNotice(QStringLiteral("The song was not kept in the archive: %1 or its folder "
                                         "is a link, which the player never writes through.")
                              .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    QDir().mkpath(folder);
    return m_ops.write(path, content);
}

void SongIntake::deleteDropFile(const QByteArray& content) {
    const QString path = ProgramFiles::dropFile(m_folder);
    // The time is read before the removal, so after a failed removal the stamp matches what
    // lookForDropFile sees next.
    const QDateTime modified = m_ops.modified(path);
    if (!m_ops.remove(path))
        m_undeleted = Stamp{content, modified};
}

void SongIntake::restartBackgroundVideo() {
    // The video is reloaded only when it is not playing, so a running video is not restarted.
    if (m_video.playState() != MediaPlayer::Playing)
        m_video.setURL(m_settings.backgroundVideo);
}
