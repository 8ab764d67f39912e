#include "songdata/songrecord.h"

namespace {

constexpr char kMagic[] = "SVL10";
constexpr qsizetype kShortestRecord = 27;

// A text editor may leave one line end after the record.
QByteArrayView withoutTrailingLineEnd(QByteArrayView record) {
    if (record.endsWith("\r\n"))
        return record.chopped(2);
    if (record.endsWith('\n') || record.endsWith('\r'))
        return record.chopped(1);
    return record;
}

} // namespace

QByteArray BuildSongRecord(const QByteArray& title, const QByteArray& author,
                           const QList<QByteArray>& lines) {
    QByteArray record;
    qsizetype size = 9 + title.size() + author.size();
    for (const QByteArray& line : lines)
        size += line.size() + 1;
    record.reserve(size);
    record.append(kMagic).append('|');
    record.append(title).append('|');
    record.append(author).append('|');
    for (const QByteArray& line : lines)
        record.append(line).append('|');
    record.append('%');
    return record;
}

QByteArray EscapeSongRecord(const QByteArray& raw) {
    QByteArray escaped = raw;
    escaped.replace('\'', "#39");
    escaped.replace('"', "#34");
    return escaped;
}

QByteArray UnescapeSongRecord(const QByteArray& escaped) {
    QByteArray raw = escaped;
    raw.replace("#39", "'");
    raw.replace("#34", "\"");
    return raw;
}

bool CheckSongRecord(const QByteArray& record) {
    const QByteArrayView text = withoutTrailingLineEnd(record);
    return text.size() >= kShortestRecord && text.startsWith(kMagic);
}

SongRecord ParseSongRecord(const QByteArray& record) {
    SongRecord song;
    QByteArrayView rest = withoutTrailingLineEnd(record);
    rest = rest.size() > 6 ? rest.sliced(6) : QByteArrayView();

    // Takes the text up to the next "|". Without one, the rest is taken
    // and the record is marked malformed.
    auto takeField = [&]() {
        const qsizetype bar = rest.indexOf('|');
        if (bar < 0) {
            song.wellFormed = false;
            const QByteArray field = rest.toByteArray();
            rest = QByteArrayView();
            return field;
        }
        const QByteArray field = rest.first(bar).toByteArray();
        rest = rest.sliced(bar + 1);
        return field;
    };

    song.title = takeField();
    if (!song.wellFormed)
        return song;
    song.author = takeField();
    while (song.wellFormed && rest.size() > 1)
        song.lines.append(takeField());
    // A trailing piece without its "|" is kept as a last line so nothing the
    // record held is lost; the caller still sees the record as malformed.
    return song;
}
