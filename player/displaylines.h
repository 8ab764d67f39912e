#pragma once

#include "player/playerview.h"

// Writes the two display labels through the view, skipping what a label
// already shows: the tick mostly repeats itself.
// Every write goes through here, so the record of what is shown stays true.
class DisplayLines {
public:
    explicit DisplayLines(PlayerView& view) : m_view(view) {}

    // The lyric part of a timed line, decoded from TCVN3.
    void showLyric(PlayerView::Line line, const QByteArray& timedLine);
    // TCVN3 bytes shown whole (title, author line).
    void showBytes(PlayerView::Line line, const QByteArray& bytes);
    void showText(PlayerView::Line line, const QString& text);
    void setColor(PlayerView::Line line, qint32 color);

    const QString& text(PlayerView::Line line) const { return m_shown[line].text; }
    qint32 color(PlayerView::Line line) const { return m_shown[line].color; }
    // Writes made so far, to tell whether a tick changed anything.
    int writes() const { return m_writes; }

private:
    enum class Source { None, Lyric, Bytes };
    struct Shown {
        Source source = Source::None;
        QByteArray bytes; // what the text was decoded from
        QString text;
        bool textSet = false;
        qint32 color = -1;
        bool colorSet = false;
    };

    void showDecoded(PlayerView::Line line, Source source, const QByteArray& bytes);

    PlayerView& m_view;
    Shown m_shown[2];
    int m_writes = 0;
};
