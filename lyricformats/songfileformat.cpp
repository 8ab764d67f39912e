/*
 * Converts between a song record of TCVN3 bytes and a Song. Reading decodes the title and author,
 * and splits each record line into a time and a lyric; a first line whose lyric is "</Title>"
 * becomes the title time rather than a lyric line. Writing encodes each field through fieldBytes,
 * stopping at the first one refused. It then emits the title line from TitleTimeOf and each lyric
 * line with its time from WrittenTimes, written in the locale's form.
 */
#include "lyricformats/songfileformat.h"

#include "lyricformats/tcvn3text.h"
#include "songdata/numbertext.h"
#include "songdata/tcvn3.h"
#include "songdata/timedline.h"

namespace {

constexpr char kTitleLyric[] = "</Title>";

// The TCVN3 bytes of one field of the record; `error` names it when refused.
std::optional<QByteArray> fieldBytes(const QString& text, const QString& where, QString& error) {
    // `error` is written only when the field is refused; otherwise it stays as it was.
    QString refused;
    std::optional<QByteArray> bytes = ToTcvn3(text, &refused);
    if (!bytes) {
        error = QStringLiteral("%1: %2").arg(where, refused);
    } else if (bytes->contains('|')) {
        error = QStringLiteral("%1: \"|\" cannot stand in a song file, it separates the fields")
                    .arg(where);
        bytes.reset();
    }
    return bytes;
}

QByteArray timeText(double seconds, const QLocale& locale) {
    return FormatNumber(seconds, locale).toLatin1();
}

// The maker's title line is "5.000000 </Title>" in every region.
QByteArray titleTimeText(double seconds) {
    // Fixed notation with six decimals and no locale, so 5 always gives "5.000000".
    return QByteArray::number(seconds, 'f', 6);
}

} // namespace

Song SongFromRecord(const SongRecord& record, const QLocale& locale) {
    Song song;
    song.title = Tcvn3::toUnicode(record.title);
    song.author = Tcvn3::toUnicode(record.author);
    for (qsizetype i = 0; i < record.lines.size(); ++i) {
        const QByteArray& line = record.lines.at(i);
        // The time part is read in `locale`; a part that does not read as a number gives no time.
        const std::optional<double> time = ReadNumber(gettime(line), locale);
        // Only the record's first line can be the title line, and it is not added as a lyric line.
        // Its time may be absent.
        if (i == 0 && getloi(line) == kTitleLyric) {
            song.titleTime = time;
            continue;
        }
        // Without a readable time the whole record line is kept as text, so nothing of it is lost.
        const QByteArray text = time ? getloi(line) : line;
        // sourceLine stays 0, so messages number these lines by their place.
        song.lines.append({time, Tcvn3::toUnicode(text)});
    }
    return song;
}

SongResult ReadSongFile(const QByteArray& bytes, const QLocale& locale) {
    if (!CheckSongRecord(bytes))
        return {std::nullopt,
                QStringLiteral("not a Sonvela song file (it must start with "
                               "\"SVL10\" and hold at least 27 bytes)"),
                std::nullopt};
    const SongRecord record = ParseSongRecord(bytes);
    if (!record.wellFormed)
        return {std::nullopt,
                QStringLiteral("damaged Sonvela song file: a field lacks its closing \"|\""),
                std::nullopt};
    return {SongFromRecord(record, locale), QString(), std::nullopt};
}

BytesResult WriteSongFile(const Song& song, const QLocale& locale) {
    QString error;
    const std::optional<QByteArray> title = fieldBytes(song.title, QStringLiteral("title"), error);
    if (!title)
        return {std::nullopt, error};
    const std::optional<QByteArray> author =
        fieldBytes(song.author, QStringLiteral("author line"), error);
    if (!author)
        return {std::nullopt, error};

    QList<QByteArray> lines;
    lines.reserve(song.lines.size() + 1);
    // A title line is always written; without a title time of its own, the song gets the default
    // from DefaultTitleTime.
    lines.append(titleTimeText(TitleTimeOf(song)) + ' ' + kTitleLyric);
    const QList<double> times = WrittenTimes(song);
    for (qsizetype i = 0; i < song.lines.size(); ++i) {
        const std::optional<QByteArray> text = fieldBytes(
            song.lines.at(i).text, QStringLiteral("line %1").arg(LineNumberOf(song, i)), error);
        if (!text)
            return {std::nullopt, error};
        lines.append(timeText(times.at(i), locale) + ' ' + *text);
    }
    return {BuildSongRecord(*title, *author, lines), QString()};
}
