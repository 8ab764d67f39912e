/*
 * Writes a singing page to disk, optionally copying its music file beside it. WriteSingingPage
 * checks the target and the music, then builds the whole page in memory through buildPage, which
 * also embeds the song record in a sonvela: link. Only after that does it copy the music if asked,
 * and it writes the page last. copyMusicInto fills a temporary file and renames it into place, so
 * a partial copy never appears under the music's name. If the page then cannot be written, a copy
 * made by this call is removed again.
 */
#include "webpage/pagewriter.h"

#include "common/wholefile.h"
#include "lyricformats/songfileformat.h"
#include "lyricformats/songfiles.h"
#include "songdata/songrecord.h"
#include "suite/playersettings.h"
#include "webpage/pagetext.h"
#include "webpage/singingpage.h"
#include "webpage/sonvelalink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace {

// Result of buildPage: an empty `error` means `page` holds the complete page.
struct PageOrError {
    QByteArray page;
    QString error;
};

// The page names `music` exactly as given, so for a copied file the caller passes only its file
// name. This fails before anything touches the disk when the music has no usable address or the
// song record cannot be written.
PageOrError buildPage(const Song& song, const QString& music) {
    const std::optional<QString> address = MusicAddress(music);
    if (!address)
        return {{},
                QStringLiteral("the music %1 is neither a file nor an http, https or file "
                               "address")
                    .arg(Quoted(music))};
    // The record the player takes, with the times in the maker's own form.
    const BytesResult record = WriteSongFile(song, QLocale::c());
    if (!record.bytes)
        return {{}, record.error};

    SingingPageContent content;
    content.title = song.title;
    content.author = song.author;
    content.titleTime = TitleTimeOf(song);
    // Times are read by index, one per lyric line, so WrittenTimes must give at least as many
    // entries as song.lines has.
    const QList<double> times = WrittenTimes(song);
    for (qsizetype i = 0; i < song.lines.size(); ++i)
        content.lines.append({times.at(i), song.lines.at(i).text});
    content.musicAddress = *address;
    // The link carries the same music text the page plays, plus the record escaped for the link,
    // so handing the link to the player gives it this song.
    content.link = BuildSonvelaLink(music, EscapeSongRecord(*record.bytes));
    // Colours and font are those of PlayerSettings::defaults called with an empty string.
    const PlayerSettings settings = PlayerSettings::defaults(QString());
    content.active = quint32(settings.activeColor);
    content.inactive = quint32(settings.inactiveColor.value());
    content.background = quint32(settings.textBackground);
    content.fontFamily = settings.fontName;
    content.bold = settings.bold;
    content.italic = settings.italic;
    content.picture = DefaultPanelPicture();
    return {BuildSingingPage(content), {}};
}

// Sizes are compared first, then both files are read in 1 MiB blocks. A file that cannot be opened
// counts as different.
bool sameContent(const QString& a, const QString& b) {
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd()) {
        if (first.read(1 << 20) != second.read(1 << 20))
            return false;
    }
    return true;
}

// Copies the music file into `folder` under its own name, whole or not at
// all. `copied` tells whether a new file was made there.
QString copyMusicInto(const QString& music, const QString& folder, QString& target, bool& copied) {
    const QFileInfo source(music);
    if (!source.isFile())
        return QStringLiteral("cannot copy the music %1: it is not a file").arg(Quoted(music));
    // The copy keeps the source's file name, which is the name buildPage was given.
    target = QDir(folder).filePath(source.fileName());
    const QFileInfo there(target);
    std::error_code error;
    // exists() follows links, so isSymLink also catches a dangling link. A taken name is accepted
    // only when it is the source itself or a plain file with the same bytes. Then nothing is
    // copied and `copied` stays false.
    if (there.exists() || there.isSymLink()) {
        if (std::filesystem::equivalent(source.filesystemAbsoluteFilePath(),
                                        there.filesystemAbsoluteFilePath(), error) ||
            (there.isFile() && !there.isSymLink() && sameContent(music, target)))
            return {};
        return QStringLiteral("cannot copy the music beside the page: %1 already holds another "
                              "file")
            .arg(Quoted(target));
    }
    QFile in(music);
    // The temporary file is made in the target's own folder, so the final rename does not cross
    // file systems. While auto-removal is on, any early return deletes it.
    QTemporaryFile out(QDir(folder).filePath(QStringLiteral(".sonvela-music-XXXXXX")));
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the music %1").arg(Quoted(music));
    if (!out.open())
        return QStringLiteral("cannot copy the music into %1: the folder takes no new files")
            .arg(Quoted(folder));
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        // An empty chunk together with an error means a failed read, not the end of the file.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return QStringLiteral("cannot read the music %1").arg(Quoted(music));
        if (out.write(chunk) != chunk.size())
            return QStringLiteral("cannot copy the music to %1: %2")
                .arg(Quoted(target), out.errorString());
    }
    if (!out.flush())
        return QStringLiteral("cannot copy the music to %1: %2")
            .arg(Quoted(target), out.errorString());
    out.close();
    // QTemporaryFile creates its file for the owner only. This gives group and others read access,
    // as an ordinary copy would have.
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // rename() refuses a name that is taken.
    if (!out.rename(target))
        return QStringLiteral("cannot copy the music to %1").arg(Quoted(target));
    // Auto-removal is turned off only after the rename succeeds, so the file now at `target`
    // outlives `out`.
    out.setAutoRemove(false);
    copied = true;
    return {};
}

} // namespace

QString WriteSingingPage(const Song& song, const QString& music, const QString& outPath,
                         bool copyMusic) {
    const QFileInfo page(outPath);
    if (page.isDir())
        return QStringLiteral("cannot write %1: it is a folder").arg(Quoted(outPath));
    // Copying needs a local file, so a URL is refused before anything is built.
    if (copyMusic && IsMusicUrl(music))
        return QStringLiteral("only a music file can be copied beside the page, not %1")
            .arg(Quoted(music));
    // With copying, the page names the music by its file name alone, which the page reads as a
    // relative address. For example, /music/a b.mp3 appears in the page as a%20b.mp3.
    const QString pageMusic = copyMusic ? QFileInfo(music).fileName() : music;
    const PageOrError built = buildPage(song, pageMusic);
    if (!built.error.isEmpty())
        return built.error;

    QString target;
    bool copied = false;
    // The copy is made only after the page is built, so a bad song or music address leaves no
    // copied file.
    if (copyMusic) {
        if (const QString error = copyMusicInto(music, page.absolutePath(), target, copied);
            !error.isEmpty())
            return error;
    }
    // If the page write fails, only a copy made by this call is removed. A matching file that was
    // already there stays.
    if (!WriteWholeFile(outPath, built.page)) {
        if (copied)
            QFile::remove(target);
        return QStringLiteral("cannot write %1: %2")
            .arg(Quoted(outPath), page.isSymLink()
                                      ? QStringLiteral("it is a symbolic link, never written "
                                                       "through")
                                      : QStringLiteral("its folder is missing or takes no new "
                                                       "files"));
    }
    return {};
}
