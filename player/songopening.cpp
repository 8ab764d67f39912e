/*
 * Turns files from a command line, a drop or the open dialog into drop-file bytes for the intake.
 * SongRequests pairs each lyric with the music right after it and drops repeats. OpenSong then
 * finds the request's lyric and music and checks both. It loads the lyric and builds the drop file
 * from the escaped song record and the music path, or returns an error naming the file.
 * FolderNames lists each folder once across the calls that share it; the overloads without one
 * make a fresh one per call.
 */
#include "player/songopening.h"

#include "common/musicsource.h"
#include "lyricformats/songfileformat.h"
#include "lyricformats/songfiles.h"
#include "songdata/songrecord.h"
#include "suite/dropfile.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QSet>
#include <QUrl>

namespace {

// Files that can only be a lyric; kar is left out because a karaoke file is also music.
const QStringList kSongOnlySuffixes = {QStringLiteral("svl"), QStringLiteral("lrc"),
                                       QStringLiteral("txt")};

bool HasSuffix(const QString& path, const QStringList& suffixes) {
    return suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

// Dotted of svl and lrc gives ".svl, .lrc" for the error texts.
QString Dotted(const QStringList& suffixes) {
    return QLatin1Char('.') + suffixes.join(QStringLiteral(", ."));
}

OpenedSong Refused(const QString& file, const QString& why) {
    return {QByteArray(),
            QStringLiteral("%1: %2").arg(Quoted(QDir::toNativeSeparators(file)), why)};
}

// Why `path` cannot be read as a file; empty when it can.
QString FileProblem(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("the file does not exist");
    if (!info.isFile())
        return QStringLiteral("it is not a file (a folder, device or pipe)");
    return {};
}

// The lyric and music files of a request, or why there are none.
struct SongFiles {
    QString lyric;
    QString music; // empty for a karaoke MIDI file, which is its own music
    QString error;
};

// A lyric-only file takes the request's music, or else the first music beside it in suffix order.
// A music file takes the first lyric beside it. Since kar is in both lists, a .kar with no other
// lyric finds itself; it then serves as its own lyric with empty music when FormatOfPath reports
// Kar.
SongFiles FindSongFiles(const SongRequest& request, FolderNames& names) {
    const QString& file = request.file;
    const bool songOnly = HasSuffix(file, kSongOnlySuffixes);
    if (songOnly) {
        if (!request.music.isEmpty())
            return {file, request.music, {}};
        const QString music = names.beside(file, MusicSuffixes());
        if (music.isEmpty())
            return {{},
                    {},
                    QStringLiteral("no music file of the same name beside it (tried %1)")
                        .arg(Dotted(MusicSuffixes()))};
        return {file, music, {}};
    }
    if (!HasSuffix(file, MusicSuffixes()))
        return {{},
                {},
                QStringLiteral("unknown kind of file (songs are %1; music is %2)")
                    .arg(Dotted(kSongOnlySuffixes), Dotted(MusicSuffixes()))};
    const QString lyric = names.beside(file, LyricSuffixes());
    if (!lyric.isEmpty() && lyric != file)
        return {lyric, file, {}};
    // A MIDI file without a lyric beside it carries its own.
    if (FormatOfPath(file) == SongFormat::Kar)
        return {file, {}, {}};
    return {{},
            {},
            QStringLiteral("no lyric file of the same name beside it (tried %1)")
                .arg(Dotted(LyricSuffixes()))};
}

} // namespace

const QStringList& MusicSuffixes() {
    static const QStringList suffixes = {
        QStringLiteral("mp3"),  QStringLiteral("ogg"),  QStringLiteral("opus"),
        QStringLiteral("flac"), QStringLiteral("m4a"),  QStringLiteral("wav"),
        QStringLiteral("mid"),  QStringLiteral("midi"), QStringLiteral("kar")};
    return suffixes;
}

const QStringList& LyricSuffixes() {
    static const QStringList suffixes = {QStringLiteral("svl"), QStringLiteral("lrc"),
                                         QStringLiteral("txt"), QStringLiteral("kar")};
    return suffixes;
}

// The suffix loop is outside the name loop, so suffix order decides: beside song.lrc, with
// song.ogg and song.mp3 present, song.mp3 is returned because mp3 comes before ogg.
QString FolderNames::beside(const QString& path, const QStringList& suffixes) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    auto listed = m_folders.find(folder);
    if (listed == m_folders.end()) {
        QMultiHash<QString, QString> byBase;
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            byBase.insert(
                QFileInfo(name).completeBaseName().normalized(QString::NormalizationForm_C), name);
        listed = m_folders.insert(folder, byBase);
    }
    const QStringList names =
        listed->values(info.completeBaseName().normalized(QString::NormalizationForm_C));
    for (const QString& suffix : suffixes) {
        for (const QString& name : names) {
            if (QFileInfo(name).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
                return QDir(folder).absoluteFilePath(name);
        }
    }
    return {};
}

QList<SongRequest> SongRequests(const QStringList& files, const QString& workingFolder,
                                FolderNames& names) {
    const QDir base(workingFolder);
    QList<SongRequest> requests;
    QSet<QString> songs; // lyric and music of each song taken
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Cleaned absolute paths make the same file given twice compare equal in the repeat check
        // below.
        SongRequest request{QDir::cleanPath(base.absoluteFilePath(files[i])), QString()};
        // A karaoke file is a song of its own, even after a lyric, and so is
        // music with a lyric of its own beside it.
        if (HasSuffix(request.file, kSongOnlySuffixes) && i + 1 < files.size() &&
            HasSuffix(files[i + 1], MusicSuffixes()) &&
            !HasSuffix(files[i + 1], {QStringLiteral("kar")})) {
            const QString music = QDir::cleanPath(base.absoluteFilePath(files[i + 1]));
            // The music is taken only when its own lyric is missing or is this lyric. For a.lrc
            // then b.mp3 with b.lrc beside it, they stay two songs, and ++i is skipped so b.mp3 is
            // handled next.
            const QString ownLyric = names.beside(music, LyricSuffixes());
            if (ownLyric.isEmpty() || ownLyric == request.file) {
                request.music = music;
                ++i;
            }
        }
        const SongFiles found = FindSongFiles(request, names);
        // Requests are keyed by lyric and music together. For a.mp3 then a.lrc, with no other
        // music beside them, both resolve to a.lrc with a.mp3, so the second is skipped. Requests
        // that fail to resolve are kept for OpenSong to report.
        if (found.error.isEmpty() && !found.lyric.isEmpty()) {
            const QString song = found.lyric + QLatin1Char('\n') + found.music;
            if (songs.contains(song))
                continue;
            songs.insert(song);
        }
        requests.append(request);
    }
    return requests;
}

QList<SongRequest> SongRequests(const QStringList& files, const QString& workingFolder) {
    FolderNames names;
    return SongRequests(files, workingFolder, names);
}

QString FileBeside(const QString& path, const QStringList& suffixes) {
    return FolderNames().beside(path, suffixes);
}

OpenedSong OpenSong(const SongRequest& request) {
    FolderNames names;
    return OpenSong(request, names);
}

OpenedSong OpenSong(const SongRequest& request, FolderNames& names) {
    if (const QString problem = FileProblem(request.file); !problem.isEmpty())
        return Refused(request.file, problem);
    const SongFiles files = FindSongFiles(request, names);
    if (!files.error.isEmpty())
        return Refused(request.file, files.error);

    const SongResult read = LoadSong(files.lyric);
    if (!read.song)
        return {QByteArray(), read.error};
    // A lone karaoke file found no separate music, so the music path stored in the loaded song is
    // used and checked like any other.
    const QString music = files.music.isEmpty() ? read.song->music : files.music;
    if (const QString problem = FileProblem(music); !problem.isEmpty())
        return Refused(music, QStringLiteral("the music cannot be played: %1").arg(problem));
    // The intake reads the drop file by lines, so a line break in the path would split it.
    if (music.contains(QLatin1Char('\n')) || music.contains(QLatin1Char('\r')))
        return Refused(music, QStringLiteral("a music file name with a line break cannot be "
                                             "handed to the player"));
    const MusicSourceVerdict verdict = CheckMusicSource(music);
    if (!verdict.allowed)
        return Refused(music, verdict.reason);

    Song song = *read.song;
    // A lyric without a title is named after its file, so it is kept in the
    // archive under that name.
    if (song.title.trimmed().isEmpty())
        song.title = QFileInfo(files.lyric).completeBaseName();
    if (song.title.trimmed().isEmpty()) // ".lrc"
        song.title = QFileInfo(files.lyric).fileName();
    const BytesResult record = WriteSongFile(song);
    if (!record.bytes)
        return Refused(files.lyric, record.error);
    // The music path goes in the local 8-bit encoding.
    return {FormatDropFile(EscapeSongRecord(*record.bytes), music.toLocal8Bit()), QString()};
}

QString SongFileFilter() {
    QStringList patterns;
    for (const QString& suffix : kSongOnlySuffixes + MusicSuffixes())
        patterns.append(QStringLiteral("*.") + suffix);
    // Description and pattern pairs are joined by |, with a trailing |, e.g. "Songs and
    // music|*.svl;*.lrc;...;*.kar|All files (*.*)|*.*|".
    return QStringLiteral("Songs and music|%1|All files (*.*)|*.*|")
        .arg(patterns.join(QLatin1Char(';')));
}

QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls()) {
        // Non-local URLs are skipped, so the list may be shorter than the drop's URLs.
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}
