#pragma once

#include "lyricformats/midimeta.h"

#include <QByteArray>
#include <QList>

struct KarLine {
    quint64 tick = 0; // of its first syllable
    QByteArray text;  // bytes as the file holds them, blanks simplified
};

struct KarLyrics {
    QList<QByteArray> titles; // the "@T" headers in order: the title, then artist and others
    QList<KarLine> lines;
};

// The lyric of karaoke MIDI text (0x01) and lyric (0x05) meta events, in the
// KAR convention:
// - text starting with "@" is a header, not lyric: "@T" title lines (kept),
//   "@L" language, "@I" information, "@K", "@V" (skipped);
// - the lyric is the track and event type with the most events (files that
//   carry it twice, as text and as lyric events, give it once);
// - syllables join as they come; a word ends where an event's text holds a
//   blank; "/" before a syllable starts a new line, "\" a new paragraph
//   (a new line too), and so does a CR or LF within the text;
// - a lyric without any of those marks has one event a line.
// Blank lines are dropped.
KarLyrics CollectKarLyrics(const QList<MidiMetaEvent>& textEvents);
