/*
 * Reads a Standard MIDI File header, then walks each track chunk event by event, refusing anything
 * off the format, to find the latest tick any track reaches. That tick becomes seconds with the
 * last tempo event read, or with the default of 500000 microseconds per quarter note.
 */
#include "midi_length.h"

#include <QtEndian>
#include <algorithm>

std::optional<double> midiSeconds(const QByteArray& file) {
    const auto* data = reinterpret_cast<const uchar*>(file.constData());
    const qsizetype size = file.size();
    if (size < 14 || !file.startsWith("MThd") || qFromBigEndian<quint32>(data + 4) != 6)
        return std::nullopt;
    const int tracks = qFromBigEndian<quint16>(data + 10);
    const int ppq = qFromBigEndian<quint16>(data + 12);
    qint64 lastTick = 0;
    double tempo = 500000;
    qsizetype pos = 14;
    for (int t = 0; t < tracks; ++t) {
        if (pos + 8 > size || file.mid(pos, 4) != "MTrk")
            return std::nullopt;
        const qsizetype end = pos + 8 + qFromBigEndian<quint32>(data + pos + 4);
        if (end > size)
            return std::nullopt;
        pos += 8;
        // Seven bits come per byte, and a set high bit means more bytes follow: 0x81 0x00 gives
        // 128. A value longer than four bytes is refused.
        auto vlq = [&]() -> std::optional<quint32> {
            quint32 value = 0;
            for (int i = 0; i < 4 && pos < end; ++i) {
                value = (value << 7) | (data[pos] & 0x7F);
                if (!(data[pos++] & 0x80))
                    return value;
            }
            return std::nullopt;
        };
        qint64 tick = 0;
        uchar status = 0;
        bool ended = false;
        while (pos < end && !ended) {
            const auto delta = vlq();
            if (!delta || pos >= end)
                return std::nullopt;
            tick += *delta;
            // A data byte here reuses the previous status (running status). Status is reset to 0
            // after meta and system exclusive events, so a data byte that follows one of them is
            // refused.
            if (data[pos] & 0x80)
                status = data[pos++];
            if (status == 0xFF || status == 0xF0 || status == 0xF7) {
                const uchar kind = status == 0xFF && pos < end ? data[pos++] : 0;
                const auto length = vlq();
                if (!length || pos + *length > end)
                    return std::nullopt;
                if (status == 0xFF && kind == 0x51 && *length == 3)
                    tempo = (data[pos] << 16) | (data[pos + 1] << 8) | data[pos + 2];
                ended = status == 0xFF && kind == 0x2F;
                pos += *length;
                status = 0;
            } else if (status >= 0x80) {
                // Program change and channel pressure take one data byte; other channel messages
                // take two.
                pos += (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            } else {
                return std::nullopt;
            }
        }
        if (!ended || pos != end)
            return std::nullopt;
        lastTick = std::max(lastTick, tick);
    }
    if (pos != size || ppq == 0)
        return std::nullopt;
    // Example: lastTick 1920, ppq 480 and tempo 500000 give 1920 × 500000 / 1e6 / 480 = 2 seconds.
    return lastTick * tempo / 1e6 / ppq;
}
