/*
 * Loads and saves songs by path. The extension picks the format, and reading goes through a
 * whole-file read bounded by kMaxSongFileBytes. ReadSong or WriteSong does the conversion. Every
 * failure comes back as one message that names the path, quoted.
 */
#include "lyricformats/songfiles.h"

#include "common/wholefile.h"

#include <QFileInfo>

namespace {

// `writing` picks both the verb and the list of extensions shown.
QString unknownExtension(const QString& path, bool writing) {
    return QStringLiteral("%1: unknown extension (songs are %2 %3)")
        .arg(Quoted(path), writing ? QStringLiteral("written as") : QStringLiteral("read from"),
             FormatExtensions(writing));
}

QString readOnlyFormat(const QString& path) {
    return QStringLiteral("%1: songs are not written as karaoke MIDI (write %2)")
        .arg(Quoted(path), FormatExtensions(true));
}

// Every refusal without its own case, Unreadable among them, reads as "not readable".
QString readRefusal(const QString& path, ReadRefusal refusal) {
    QString why;
    switch (refusal) {
    case ReadRefusal::Missing:
        why = QStringLiteral("it does not exist");
        break;
    case ReadRefusal::NotAFile:
        why = QStringLiteral("it is not a regular file (a folder, device or pipe)");
        break;
    case ReadRefusal::TooLarge:
        why = QStringLiteral("it is larger than %1 MiB").arg(kMaxSongFileBytes / (1024 * 1024));
        break;
    default:
        why = QStringLiteral("it is not readable");
        break;
    }
    return QStringLiteral("cannot read %1: %2").arg(Quoted(path), why);
}

QString writeRefusal(const QString& path) {
    const QFileInfo info(path);
    // The message used when no other cause is found.
    QString why = QStringLiteral("its folder is missing or takes no new files");
    // The link test comes first, because the folder and file tests look through the link to its
    // target.
    if (info.isSymLink())
        why = QStringLiteral("it is a symbolic link, never written through");
    else if (info.isDir())
        why = QStringLiteral("it is a folder");
    else if (info.exists() && !info.isFile())
        why = QStringLiteral("it is not a regular file");
    return QStringLiteral("cannot write %1: %2").arg(Quoted(path), why);
}

} // namespace

// Control characters show as \xNN, so a tab gives "\x09" and DEL "\x7F"; all other characters stay
// as they are.
QString Quoted(const QString& text) {
    QString shown;
    shown.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x") +
                     QString::number(c.unicode(), 16).rightJustified(2, u'0').toUpper();
        else
            shown += c;
    }
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

std::optional<QByteArray> ReadLyricFile(const QString& path, QString* error) {
    std::optional<QByteArray> bytes = ReadWholeFile(path, kMaxSongFileBytes);
    // The cause is asked for again only when a message is wanted. A failure with no cause found is
    // reported as unreadable.
    if (!bytes && error) {
        const ReadRefusal refusal = WholeFileRefusal(path, kMaxSongFileBytes);
        *error =
            readRefusal(path, refusal == ReadRefusal::None ? ReadRefusal::Unreadable : refusal);
    }
    return bytes;
}

SongResult LoadSong(const QString& path, std::optional<TextEncoding> encoding,
                    const QLocale& locale) {
    const std::optional<SongFormat> format = FormatOfPath(path);
    if (!format)
        return {std::nullopt, unknownExtension(path, false), std::nullopt};
    QString error;
    const std::optional<QByteArray> bytes = ReadLyricFile(path, &error);
    if (!bytes)
        return {std::nullopt, error, std::nullopt};
    SongResult result = ReadSong(*bytes, *format, encoding, locale);
    if (!result.song)
        result.error = QStringLiteral("%1: %2").arg(Quoted(path), result.error);
    else if (*format == SongFormat::Kar)
        result.song->music = QFileInfo(path).absoluteFilePath();
    return result;
}

QString SaveSong(const QString& path, const Song& song, const QLocale& locale) {
    const std::optional<SongFormat> format = FormatOfPath(path);
    if (!format)
        return unknownExtension(path, true);
    // Checked before converting, so nothing is written for a read-only format.
    if (!CanWrite(*format))
        return readOnlyFormat(path);
    const BytesResult bytes = WriteSong(song, *format, locale);
    if (!bytes.bytes)
        return QStringLiteral("%1: %2").arg(Quoted(path), bytes.error);
    if (!WriteWholeFile(path, *bytes.bytes))
        return writeRefusal(path);
    // An empty message means the song was written.
    return {};
}
