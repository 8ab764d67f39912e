/*
 * Reads a karaoke MIDI file into a Song. It sorts the meta events into tempo changes, the first
 * track-0 name and text events, then collects the lyric lines. One encoding is guessed from all
 * titles and lines together, and each line's tick is converted to seconds through a TempoMap built
 * from the file's ticks per quarter. Lines that decode to nothing are skipped, and the rest are
 * numbered from 1.
 */
#include "lyricformats/karformat.h"

#include "lyricformats/karlyrics.h"
#include "lyricformats/tempomap.h"

#include <cmath>

namespace {

constexpr quint8 kText = 0x01;
constexpr quint8 kTrackName = 0x03;
constexpr quint8 kLyric = 0x05;
constexpr quint8 kTempo = 0x51;

double toMilliseconds(double seconds) {
    // Rounds to three decimals: 1.23456 s becomes 1.235.
    return std::round(seconds * 1000) / 1000;
}

} // namespace

SongResult ReadKar(QByteArrayView bytes, std::optional<TextEncoding> encoding) {
    const MidiMetaResult midi = ReadMidiMetaEvents(bytes, {kText, kTrackName, kLyric, kTempo});
    if (!midi.content)
        return {std::nullopt, midi.error, std::nullopt};

    QList<MidiMetaEvent> texts;
    QList<TempoChange> tempos;
    QByteArray trackName;
    for (const MidiMetaEvent& event : midi.content->events) {
        // The tempo is a 24-bit big-endian value, and shorter data is ignored; bytes 07 A1 20 give
        // 500000.
        if (event.type == kTempo && event.data.size() >= 3) {
            const quint32 value = quint32(quint8(event.data[0])) << 16 |
                                  quint32(quint8(event.data[1])) << 8 | quint8(event.data[2]);
            tempos.append({event.tick, value});
        } else if (event.type == kTrackName) {
            // Only the first name on track 0 is kept, as the fallback title.
            if (event.track == 0 && trackName.isEmpty())
                trackName = event.data.toByteArray().simplified();
        } else if (event.type == kText || event.type == kLyric) {
            texts.append(event);
        }
    }

    const KarLyrics lyrics = CollectKarLyrics(texts);
    const QString noLyrics = QStringLiteral("no lyrics: the MIDI file holds no lyric events");
    if (lyrics.lines.isEmpty())
        return {std::nullopt, noLyrics, std::nullopt};

    // The encoding is guessed from all the text at once.
    QByteArrayList all = lyrics.titles;
    for (const KarLine& line : lyrics.lines)
        all.append(line.text);
    const EncodingGuess used =
        encoding ? EncodingGuess{*encoding, 1.0} : GuessEncoding(all.join('\n'));
    // Blanks of the encoding (a no-break space, a mark alone) go too.
    auto decode = [&used](const QByteArray& text) {
        return DecodeText(text, used.encoding).trimmed();
    };

    Song song;
    // Without an @T header, the track name is the title.
    song.title = decode(lyrics.titles.isEmpty() ? trackName : lyrics.titles.first());
    QStringList authors;
    for (qsizetype i = 1; i < lyrics.titles.size(); ++i) {
        const QString author = decode(lyrics.titles.at(i));
        if (!author.isEmpty())
            authors.append(author);
    }
    song.author = authors.join(QStringLiteral(" - "));
    const TempoMap tempo(midi.content->ticksPerQuarter, tempos);
    for (const KarLine& line : lyrics.lines) {
        const QString text = decode(line.text);
        if (!text.isEmpty())
            song.lines.append(
                {toMilliseconds(tempo.seconds(line.tick)), text, int(song.lines.size() + 1)});
    }
    // Every line can decode to blanks even when its raw bytes were not blank, so emptiness is
    // checked again, and this time the guess is returned.
    if (song.lines.isEmpty())
        return {std::nullopt, noLyrics, used};
    return {std::move(song), QString(), used};
}
