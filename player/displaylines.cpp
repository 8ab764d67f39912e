/*
 * Keeps, for each display line, the bytes it last decoded, the text it shows and its colour, and
 * compares each request with them. The same source and bytes skip the decode, and the same text or
 * colour skips the view call. Each real view call raises the write count.
 */
#include "player/displaylines.h"

#include "songdata/tcvn3.h"
#include "songdata/timedline.h"

void DisplayLines::showLyric(PlayerView::Line line, const QByteArray& timedLine) {
    showDecoded(line, Source::Lyric, timedLine);
}

void DisplayLines::showBytes(PlayerView::Line line, const QByteArray& bytes) {
    showDecoded(line, Source::Bytes, bytes);
}

void DisplayLines::showDecoded(PlayerView::Line line, Source source, const QByteArray& bytes) {
    Shown& shown = m_shown[line];
    if (shown.source == source && shown.bytes == bytes)
        return;
    shown.source = source;
    shown.bytes = bytes;
    // Different bytes that decode to the same text update the record but write nothing to the
    // view.
    QString text = Tcvn3::toUnicode(source == Source::Lyric ? getloi(bytes) : bytes);
    if (!shown.textSet || text != shown.text) {
        shown.textSet = true;
        shown.text = std::move(text);
        m_view.setLineText(line, shown.text);
        ++m_writes;
    }
}

void DisplayLines::showText(PlayerView::Line line, const QString& text) {
    Shown& shown = m_shown[line];
    // Clearing the source makes a later showBytes or showLyric always decode again, instead of
    // matching bytes left from earlier.
    shown.source = Source::None;
    shown.bytes.clear();
    if (!shown.textSet || text != shown.text) {
        shown.textSet = true;
        shown.text = text;
        m_view.setLineText(line, shown.text);
        ++m_writes;
    }
}

void DisplayLines::setColor(PlayerView::Line line, qint32 color) {
    Shown& shown = m_shown[line];
    // colorSet makes the first call always reach the view, even when its colour equals the default
    // of -1.
    if (shown.colorSet && shown.color == color)
        return;
    shown.colorSet = true;
    shown.color = color;
    m_view.setLineColor(line, color);
    ++m_writes;
}
