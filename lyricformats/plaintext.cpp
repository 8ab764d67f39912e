/*
 * Reads and writes untimed lyric text. Reading keeps each non-blank line, trimmed, without a time
 * and with its 1-based line in the file. Writing puts each line's text on a single line ended by
 * CR LF.
 */
#include "lyricformats/plaintext.h"

#include "lyricformats/textlines.h"

SongResult ReadPlainText(QByteArrayView bytes, std::optional<TextEncoding> encoding) {
    EncodingGuess used;
    const QString text = DecodeLyricText(bytes, encoding, &used);
    Song song;
    const QList<QStringView> lines = SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.at(i).trimmed();
        if (!line.isEmpty())
            song.lines.append({std::nullopt, line.toString(), int(i + 1)});
    }
    if (song.lines.isEmpty())
        return {std::nullopt, QStringLiteral("the text holds no lyric line"), used};
    return {std::move(song), QString(), used};
}

QByteArray WritePlainText(const Song& song) {
    QByteArray bytes;
    for (const LyricLine& line : song.lines)
        bytes += OnOneLine(line.text).toUtf8() + "\r\n";
    return bytes;
}
