#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// One meta event of a Standard MIDI File.
struct MidiMetaEvent {
    quint64 tick = 0;    // from the start of the song
    int track = 0;       // index of its track chunk
    quint8 type = 0;     // 0x01 text, 0x03 track name, 0x05 lyric, 0x51 tempo...
    QByteArrayView data; // into the file's bytes
};

struct MidiMetaContent {
    int ticksPerQuarter = 0;
    QList<MidiMetaEvent> events; // track after track, each in time order
};

struct MidiMetaResult {
    std::optional<MidiMetaContent> content;
    QString error; // set when `content` is empty
};

// The meta events of the `wanted` types in a Standard MIDI File of type 0
// or 1, from every track chunk the file holds (system exclusive events and
// unknown chunks are stepped over; running status carries over meta and
// system exclusive events, as many files expect). Refused: no "MThd"
// header, a damaged header, type 2, a time division in SMPTE frames or of
// 0 ticks. Damage inside a track (the file cut short, a length past the
// end, a data byte without a status) ends that track where it starts: the
// events before it are kept. Time linear in the file's size.
MidiMetaResult ReadMidiMetaEvents(QByteArrayView file, const QList<quint8>& wanted);
