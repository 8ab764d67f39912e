/*
 * Converts between the lyric formats' Unicode Song and the editor's SongState of TCVN3 byte lines.
 * Reading a song splits its lines into timed and untimed ones. The timed part is written as a song
 * file and parsed back into the state, and each untimed line becomes a waiting TCVN3 line. Going
 * back builds a record and passes it to SongFromRecord. Failures come back as an error text that
 * names the line.
 */
#include "maker/songconversion.h"

#include "lyricformats/songfileformat.h"
#include "lyricformats/tcvn3text.h"
#include "lyricformats/textlines.h"
#include "songdata/songrecord.h"

namespace {

// The TCVN3 bytes of a lyric line that a song file can hold; else why not.
std::optional<QByteArray> LyricBytes(const QString& text, QString* refused) {
    // The check comes before encoding because a song file cannot hold "|", even though TCVN3
    // could.
    if (text.contains(u'|')) {
        *refused = QStringLiteral("\"|\" cannot stand in a song file");
        return std::nullopt;
    }
    return ToTcvn3(text, refused);
}

} // namespace

StateResult StateFromSong(const Song& song, const QLocale& locale) {
    // The copy keeps everything but the lines. Only the timed lines go through the song-file
    // writer and parser, so they come out in the same form as a saved file.
    Song timed = song;
    QList<LyricLine> untimed;
    timed.lines.clear();
    for (const LyricLine& line : song.lines)
        (line.time ? timed.lines : untimed).append(line);

    const BytesResult written = WriteSongFile(timed, locale);
    // A writer failure is passed on unchanged, with its own error text.
    if (!written.bytes)
        return {std::nullopt, written.error};
    const SongRecord record = ParseSongRecord(*written.bytes);
    SongState state{record.title, record.author, record.lines, {}};
    for (const LyricLine& line : untimed) {
        QString refused;
        const std::optional<QByteArray> text = LyricBytes(line.text, &refused);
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

// Refusal stops at the first bad line and drops the lines already read.
WaitingResult WaitingLinesFromText(QStringView text) {
    WaitingResult result;
    int number = 0;
    for (QStringView line : SplitLines(text)) {
        // number also counts blank lines, so an error names the line as it stands in the pasted
        // text.
        ++number;
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        QString refused;
        const std::optional<QByteArray> bytes = LyricBytes(line.toString(), &refused);
        if (!bytes)
            return {{}, QStringLiteral("line %1: %2").arg(number).arg(refused)};
        result.lines.append(*bytes);
    }
    return result;
}
