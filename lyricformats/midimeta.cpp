/*
 * Collects meta events of chosen types from a Standard MIDI File. The header is checked first;
 * then chunks are stepped over by their stated lengths and each "MTrk" chunk goes to readTrack.
 * readTrack follows delta times, running status and event lengths to find each event's start.
 * Matching meta events are stored with their tick and track index, and their data stays a view
 * into `file`, which must outlive the result. Ticks restart at 0 in each track, and track indices
 * count only "MTrk" chunks.
 */
#include "lyricformats/midimeta.h"

#include <QtEndian>

namespace {

// A variable-length quantity: at most four bytes of seven bits.
std::optional<quint32> takeVariableLength(QByteArrayView data, qsizetype& pos) {
    // Seven bits a byte, high bit set while more follow: 0x81 0x00 gives 128. A fifth byte, or a
    // cut-off end, gives nothing.
    quint32 value = 0;
    for (int i = 0; i < 4 && pos < data.size(); ++i) {
        const quint8 byte = quint8(data[pos++]);
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            return value;
    }
    return std::nullopt;
}

// Reads four bytes at `pos` unchecked; callers make sure they are there.
quint32 bigEndian32(QByteArrayView data, qsizetype pos) {
    return qFromBigEndian<quint32>(data.data() + pos);
}

quint16 bigEndian16(QByteArrayView data, qsizetype pos) {
    return qFromBigEndian<quint16>(data.data() + pos);
}

// The length-prefixed body of a meta or system exclusive event.
std::optional<QByteArrayView> takeBody(QByteArrayView data, qsizetype& pos) {
    const std::optional<quint32> length = takeVariableLength(data, pos);
    // Compared as 64-bit against the bytes left, so a length past the end stops the track instead
    // of slicing beyond it.
    if (!length || *length > quint64(data.size() - pos))
        return std::nullopt;
    const QByteArrayView body = data.sliced(pos, *length);
    pos += *length;
    return body;
}

void readTrack(QByteArrayView data, int track, const QList<quint8>& wanted,
               QList<MidiMetaEvent>& events) {
    qsizetype pos = 0;
    quint64 tick = 0;
    quint8 running = 0;
    while (pos < data.size()) {
        const std::optional<quint32> delta = takeVariableLength(data, pos);
        // A delta with no byte after it means the track is cut short.
        if (!delta || pos >= data.size())
            return;
        tick += *delta;
        quint8 status = quint8(data[pos]);
        // With the high bit set, the status byte is consumed. Otherwise `pos` stays on a data byte
        // and the last channel status is reused.
        if (status & 0x80)
            ++pos;
        else if (running)
            status = running;
        else
            return; // a data byte with no status to run on
        if (status == 0xFF) {
            if (pos >= data.size())
                return;
            const quint8 type = quint8(data[pos++]);
            const std::optional<QByteArrayView> body = takeBody(data, pos);
            if (!body)
                return;
            // The type byte is matched against `wanted`; all other meta events are skipped by
            // their length.
            if (wanted.contains(type))
                events.append({tick, track, type, *body});
            // End of track stops reading even if bytes remain in the chunk.
            if (type == 0x2F) // end of track
                return;
        } else if (status == 0xF0 || status == 0xF7) {
            // System exclusive bodies are skipped and leave the running status as it was.
            if (!takeBody(data, pos))
                return;
        } else if (status >= 0xF0) {
            return; // real-time and common messages have no place in a file
        } else {
            // Only channel messages set the running status. Program change and channel pressure
            // take one data byte; the others take two. `pos` may land past the end, which ends the
            // loop.
            running = status;
            const quint8 kind = status & 0xF0;
            pos += kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        }
    }
}

MidiMetaResult refuse(const QString& error) {
    return {std::nullopt, error};
}

} // namespace

MidiMetaResult ReadMidiMetaEvents(QByteArrayView file, const QList<quint8>& wanted) {
    if (!file.startsWith("MThd"))
        return refuse(QStringLiteral("not a MIDI file: it does not start with \"MThd\""));
    // At least 14 bytes so the format and division can be read. The header length must be 6 or
    // more and fit in the file.
    if (file.size() < 14 || bigEndian32(file, 4) < 6 ||
        bigEndian32(file, 4) > quint64(file.size() - 8))
        return refuse(QStringLiteral("damaged MIDI file: its header is cut short"));
    const quint16 format = bigEndian16(file, 8);
    const quint16 division = bigEndian16(file, 12);
    if (format > 1)
        return refuse(
            QStringLiteral("MIDI files of type %1 are not read, only types 0 and 1").arg(format));
    if (division & 0x8000)
        return refuse(QStringLiteral("MIDI time in SMPTE frames is not read, only ticks per "
                                     "quarter note"));
    if (division == 0)
        return refuse(QStringLiteral("damaged MIDI file: 0 ticks per quarter note"));

    MidiMetaContent content;
    content.ticksPerQuarter = division;
    // The first chunk starts after the header length the file states, which may be longer than 6.
    qsizetype pos = 8 + bigEndian32(file, 4);
    int track = 0;
    // Runs while a whole 8-byte chunk header remains; shorter trailing bytes are ignored.
    while (file.size() - pos >= 8) {
        const QByteArrayView id = file.sliced(pos, 4);
        const qsizetype body = pos + 8;
        const qsizetype length =
            qsizetype(std::min<quint64>(bigEndian32(file, pos + 4), quint64(file.size() - body)));
        // Other chunk ids are stepped over and do not advance the track index.
        if (id == "MTrk")
            readTrack(file.sliced(body, length), track++, wanted, content.events);
        pos = body + length;
    }
    return {std::move(content), QString()};
}
