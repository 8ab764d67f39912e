/*
 * Maps file extensions to song formats and hands reading and writing to each format's own reader
 * or writer. One table of suffixes feeds both FormatOfPath, which matches a path's suffix, and
 * FormatExtensions, which lists the suffixes in table order. ReadSong and WriteSong switch on the
 * format, so a new format needs a row in the table and a case in each switch.
 */
#include "lyricformats/songformat.h"

#include "lyricformats/karformat.h"
#include "lyricformats/lrcformat.h"
#include "lyricformats/plaintext.h"
#include "lyricformats/songfileformat.h"

#include <QFileInfo>
#include <array>

namespace {

struct Extension {
    QLatin1StringView suffix;
    SongFormat format;
};

// Three suffixes map to Kar, so FormatExtensions(true) drops .kar, .mid and .midi together and
// gives ".svl, .lrc, .txt".
constexpr std::array<Extension, 6> kExtensions = {{
    {QLatin1StringView("svl"), SongFormat::SongFile},
    {QLatin1StringView("lrc"), SongFormat::Lrc},
    {QLatin1StringView("txt"), SongFormat::PlainText},
    {QLatin1StringView("kar"), SongFormat::Kar},
    {QLatin1StringView("mid"), SongFormat::Kar},
    {QLatin1StringView("midi"), SongFormat::Kar},
}};

} // namespace

std::optional<SongFormat> FormatOfPath(const QString& path) {
    // QFileInfo::suffix is what follows the last dot of the file name, so "song.backup.LRC" gives
    // "LRC", which matches lrc; a name without a dot gives an empty suffix and no format.
    const QString suffix = QFileInfo(path).suffix();
    for (const Extension& e : kExtensions) {
        if (suffix.compare(e.suffix, Qt::CaseInsensitive) == 0)
            return e.format;
    }
    return std::nullopt;
}

bool CanWrite(SongFormat format) {
    return format != SongFormat::Kar;
}

QString FormatExtensions(bool writable) {
    QStringList names;
    for (const Extension& e : kExtensions) {
        if (!writable || CanWrite(e.format))
            names.append(QLatin1Char('.') + e.suffix);
    }
    return names.join(QStringLiteral(", "));
}

SongResult ReadSong(const QByteArray& bytes, SongFormat format,
                    std::optional<TextEncoding> encoding, const QLocale& locale) {
    switch (format) {
    case SongFormat::SongFile:
        return ReadSongFile(bytes, locale);
    case SongFormat::Lrc:
        return ReadLrc(bytes, encoding);
    case SongFormat::PlainText:
        return ReadPlainText(bytes, encoding);
    case SongFormat::Kar:
        return ReadKar(bytes, encoding);
    }
    // Reached only for a value outside the enumerators; the song and the encoding stay empty.
    return {std::nullopt, QStringLiteral("unknown format"), std::nullopt};
}

BytesResult WriteSong(const Song& song, SongFormat format, const QLocale& locale) {
    switch (format) {
    case SongFormat::SongFile:
        return WriteSongFile(song, locale);
    case SongFormat::Lrc:
        return {WriteLrc(song), QString()};
    case SongFormat::PlainText:
        return {WritePlainText(song), QString()};
    case SongFormat::Kar:
        break;
    }
    // Kar breaks out of the switch to share this refusal with any value outside the enumerators.
    return {std::nullopt, QStringLiteral("songs are not written as karaoke MIDI")};
}
