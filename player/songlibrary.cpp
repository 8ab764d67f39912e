/*
 * Lists, plays and removes archived songs for the playlist. Play reads the archive file through
 * the file-ops seam and runs the shared intake's steps on its bytes in the intake's order: read,
 * panel title, archive copy, then background video.
 */
#include "player/songlibrary.h"

#include "common/dialogs/messageboxes.h"
#include "common/fileutil.h"
#include "media/mediaplayer.h"
#include "player/archivename.h"
#include "player/playercore.h"
#include "player/songfiles.h"
#include "songdata/tcvn3.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Canonical paths, which resolve links and dot segments, are compared only when both files exist;
// otherwise the absolute paths are compared as text, so a title file not yet written never
// matches.
bool sameFile(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

} // namespace

SongLibrary::SongLibrary(PlayerCore& core, MediaPlayer& music, MessageBoxes& boxes)
    : m_core(core), m_music(music), m_boxes(boxes), m_ops(DropFileOps::real()) {}

QStringList SongLibrary::entries() const {
    QStringList names;
    // An archive folder that is a link leads out of the program folder.
    if (QFileInfo(m_core.archiveFolder()).isSymLink())
        return names;
    FindSongFiles(m_core.archiveFolder(), names);
    SortSongNames(names);
    return names;
}

QString SongLibrary::archiveFile(const QString& entry) const {
    return JoinPath(m_core.archiveFolder(), entry + QStringLiteral(".dat"));
}

void SongLibrary::play(const QString& entry) {
    const QString file = archiveFile(entry);
    const bool readable = FileExists(file) && IsInsideWithoutLinks(m_core.programFolder(), file);
    // Reading needs both checks to pass; a failed check and a failed read both lead to the empty
    // branch below.
    const std::optional<QByteArray> content = readable ? m_ops.read(file) : std::nullopt;
    if (!content) {
        // An unreadable entry stops the display timer and clears the music URL instead of showing
        // anything.
        m_core.setDisplayTimerEnabled(false);
        m_music.setURL(QString());
        return;
    }
    SongIntake& intake = m_core.intake();
    m_core.setDisplayTimerEnabled(true);
    const bool accepted = intake.readSong(ParseDropFile(*content), false);
    intake.showTitleOnPanel();
    if (accepted) {
        // Under its title, unless that is the file just played.
        const QString titled =
            ArchiveFilePath(m_core.archiveFolder(), Tcvn3::toUnicode(intake.title()));
        // Copying under the title when that title's file is the entry itself would overwrite the
        // file with its own bytes; an empty title path skips the copy too.
        if (!titled.isEmpty() && !sameFile(titled, file))
            intake.archiveSong(*content);
        m_core.setDisplayTimerEnabled(true);
    }
    intake.restartBackgroundVideo();
}

bool SongLibrary::remove(const QString& entry) {
    const QString file = archiveFile(entry);
    if (m_ops.remove(file))
        return true;
    m_boxes.warning(QStringLiteral("The song \"%1\" could not be removed: the file\n%2\ncould not "
                                   "be deleted.")
                        .arg(entry, QDir::toNativeSeparators(file)));
    return false;
}
