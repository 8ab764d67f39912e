#include "maker/songconversion.h"

#include "lyricformats/songfileformat.h"
#include "lyricformats/tcvn3text.h"
#include "lyricformats/textlines.h"
#include "songdata/songrecord.h"

StateResult StateFromSong(const Song& song, const QLocale& locale) {
    Song timed = song;
    QList<LyricLine> untimed;
    timed.lines.clear();
    for (const LyricLine& line : song.lines)
        (line.time ? timed.lines : untimed).append(line);

    const BytesResult written = WriteSongFile(timed, locale);
    if (!written.bytes)
        return {std::nullopt, written.error};
    const SongRecord record = ParseSongRecord(*written.bytes);
    SongState state{record.title, record.author, record.lines, {}};
    for (const LyricLine& line : untimed) {
        QString refused;
        const std::optional<QByteArray> text = ToTcvn3(line.text, &refused);
        if (!text)
            return {std::nullopt, QStringLiteral("line %1: %2")
                                      .arg(line.sourceLine > 0 ? line.sourceLine : 1)
                                      .arg(refused)};
        state.waiting.append(*text);
    }
    return {state, {}};
}

Song SongFromState(const SongState& state, const QLocale& locale) {
    return SongFromRecord(SongRecord{state.title, state.author, state.lines, true}, locale);
}

WaitingResult WaitingLinesFromText(QStringView text) {
    WaitingResult result;
    int number = 0;
    for (QStringView line : SplitLines(text)) {
        ++number;
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        QString refused;
        const std::optional<QByteArray> bytes = ToTcvn3(line.toString(), &refused);
        if (!bytes)
            return {{}, QStringLiteral("line %1: %2").arg(number).arg(refused)};
        result.lines.append(*bytes);
    }
    return result;
}
