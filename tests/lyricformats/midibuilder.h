/*
 * Builds Standard MIDI File bytes for the tests. A MidiTrack gathers events in m_events, each
 * after its variable-length delta. chunk() closes those events with an end-of-track event inside
 * an MTrk chunk. MidiFile puts an MThd header before the chunks of every given track.
 * VariableLength and BigEndian encode the numbers that both parts need.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

// Standard MIDI Files made in the tests.

inline QByteArray VariableLength(quint32 value) {
    // Seven bits go in each byte, most significant group first, and every byte but the last has
    // its top bit set. So 200 gives 0x81 0x48, and 0 gives the single byte 0x00.
    QByteArray bytes(1, char(value & 0x7F));
    while (value >>= 7)
        bytes.prepend(char(0x80 | (value & 0x7F)));
    return bytes;
}

// Keeps only the low `bytes` bytes, most significant first: BigEndian(500000, 3) gives 0x07 0xA1
// 0x20.
inline QByteArray BigEndian(quint32 value, int bytes) {
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

// One track's events, each after its delta time in ticks.
class MidiTrack {
public:
    // A meta event is the delta, 0xFF and its type, then the data length as a variable-length
    // number, then the data.
    MidiTrack& meta(quint32 delta, quint8 type, const QByteArray& data) {
        m_events += VariableLength(delta) + char(0xFF) + char(type) +
                    VariableLength(quint32(data.size())) + data;
        return *this;
    }
    MidiTrack& text(quint32 delta, const QByteArray& data) { return meta(delta, 0x01, data); }
    MidiTrack& lyric(quint32 delta, const QByteArray& data) { return meta(delta, 0x05, data); }
    MidiTrack& name(quint32 delta, const QByteArray& data) { return meta(delta, 0x03, data); }
    MidiTrack& tempo(quint32 delta, quint32 microsecondsPerQuarter) {
        return meta(delta, 0x51, BigEndian(microsecondsPerQuarter, 3));
    }
    // Any event, written as given after its delta (running status, sysex...).
    MidiTrack& event(quint32 delta, const QByteArray& bytes) {
        m_events += VariableLength(delta) + bytes;
        return *this;
    }

    // The "MTrk" chunk, ended by an end-of-track event.
    QByteArray chunk() const {
        // The end-of-track event sits at delta 0, and the chunk length counts it.
        const QByteArray body = m_events + QByteArray("\x00\xFF\x2F\x00", 4);
        return "MTrk" + BigEndian(quint32(body.size()), 4) + body;
    }

private:
    QByteArray m_events;
};

inline QByteArray MidiHeader(quint16 format, quint16 tracks, quint16 division) {
    return "MThd" + BigEndian(6, 4) + BigEndian(format, 2) + BigEndian(tracks, 2) +
           BigEndian(division, 2);
}

inline QByteArray MidiFile(quint16 format, quint16 division, const QList<MidiTrack>& tracks) {
    QByteArray file = MidiHeader(format, quint16(tracks.size()), division);
    for (const MidiTrack& track : tracks)
        file += track.chunk();
    return file;
}
