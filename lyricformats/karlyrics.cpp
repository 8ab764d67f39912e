/*
 * Turns karaoke text and lyric meta events into timed lines of raw bytes. Titles come from every
 * "@T" event, while the lyric itself comes from the single track and event type with the most
 * non-header events. If any of those events carries a break mark, LineBuilder joins syllables
 * across events and cuts the lines at the marks; otherwise each event becomes its own line.
 */
#include "lyricformats/karlyrics.h"

#include <QMap>
#include <algorithm>
#include <utility>

namespace {

bool isHeader(const MidiMetaEvent& event) {
    return event.data.startsWith('@');
}

bool hasBreak(QByteArrayView text) {
    return text.startsWith('/') || text.startsWith('\\') || text.contains('\r') ||
           text.contains('\n');
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The events of the track and type that carry the most lyric.
QList<MidiMetaEvent> lyricEvents(const QList<MidiMetaEvent>& events) {
    QMap<std::pair<int, quint8>, qsizetype> counts;
    for (const MidiMetaEvent& event : events) {
        if (!isHeader(event) && !event.data.isEmpty())
            ++counts[{event.track, event.type}];
    }
    if (counts.isEmpty())
        return {};
    // On equal counts max_element keeps the first, which is the lowest track and then the lowest
    // type in the map's order.
    const auto best = std::max_element(counts.begin(), counts.end());
    QList<MidiMetaEvent> chosen;
    for (const MidiMetaEvent& event : events) {
        if (event.track == best.key().first && event.type == best.key().second &&
            !isHeader(event) && !event.data.isEmpty())
            chosen.append(event);
    }
    return chosen;
}

class LineBuilder {
public:
    void add(quint64 tick, QByteArrayView piece) {
        // A line's time is that of its first piece with non-blank content, so leading blanks do
        // not move it earlier.
        if (!m_started && !piece.trimmed().isEmpty()) {
            m_tick = tick;
            m_started = true;
        }
        m_text += piece;
    }

    void finish() {
        // Simplifying collapses inner blanks and drops lines that hold only blanks.
        const QByteArray text = m_text.simplified();
        if (!text.isEmpty())
            m_lines.append({m_tick, text});
        m_text.clear();
        m_started = false;
    }

    QList<KarLine> take() {
        finish();
        return std::move(m_lines);
    }

private:
    QList<KarLine> m_lines;
    QByteArray m_text;
    quint64 m_tick = 0;
    bool m_started = false;
};

} // namespace

KarLyrics CollectKarLyrics(const QList<MidiMetaEvent>& textEvents) {
    KarLyrics lyrics;
    for (const MidiMetaEvent& event : textEvents) {
        if (event.data.startsWith("@T"))
            lyrics.titles.append(event.data.sliced(2).toByteArray().simplified());
    }

    const QList<MidiMetaEvent> events = lyricEvents(textEvents);
    const bool marked = std::any_of(events.begin(), events.end(),
                                    [](const MidiMetaEvent& e) { return hasBreak(e.data); });
    LineBuilder builder;
    for (const MidiMetaEvent& event : events) {
        QByteArrayView text = event.data;
        if (!marked) {
            builder.finish();
            builder.add(event.tick, text);
            continue;
        }
        if (text.startsWith('/') || text.startsWith('\\')) {
            builder.finish();
            // The mark itself is dropped from the text.
            text = text.sliced(1);
        }
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!isLineEnd(text[i]))
                continue;
            builder.add(event.tick, text.sliced(start, i - start));
            builder.finish();
            start = i + 1;
        }
        // Text after the last line end stays open and joins the next event's syllables.
        builder.add(event.tick, text.sliced(start));
    }
    lyrics.lines = builder.take();
    return lyrics;
}
