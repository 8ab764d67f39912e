#include "mediafixtures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {
void putLE32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
void putLE16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void putBE32(QByteArray& out, quint32 v) {
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}
void putBE16(QByteArray& out, quint16 v) {
    char b[2];
    qToBigEndian(v, b);
    out.append(b, 2);
}
void putVarLen(QByteArray& out, quint32 v) {
    QByteArray bytes(1, char(v & 0x7f));
    while (v >>= 7)
        bytes.prepend(char(0x80 | (v & 0x7f)));
    out.append(bytes);
}
} // namespace

QByteArray wavTone(double seconds) {
    constexpr int rate = 22050;
    const auto frames = static_cast<quint32>(seconds * rate);
    QByteArray out("RIFF");
    putLE32(out, 36 + frames * 2);
    out.append("WAVEfmt ");
    putLE32(out, 16);
    putLE16(out, 1); // PCM
    putLE16(out, 1); // mono
    putLE32(out, rate);
    putLE32(out, rate * 2);
    putLE16(out, 2);
    putLE16(out, 16);
    out.append("data");
    putLE32(out, frames * 2);
    for (quint32 i = 0; i < frames; ++i)
        putLE16(out, quint16(qint16(16384 * std::sin(2 * std::numbers::pi * 440 * i / rate))));
    return out;
}

QByteArray midiChords(int program, int notes, int velocity, int beats) {
    constexpr int ticksPerBeat = 480;
    QByteArray track;
    putVarLen(track, 0);
    track.append("\xff\x51\x03\x07\xa1\x20", 6); // 500000 us a beat
    putVarLen(track, 0);
    track.append(char(0xc0)).append(char(program));
    for (int beat = 0; beat < beats; ++beat) {
        for (int n = 0; n < notes; ++n) {
            putVarLen(track, 0);
            track.append(char(0x90)).append(char(48 + 4 * n)).append(char(velocity));
        }
        for (int n = 0; n < notes; ++n) {
            putVarLen(track, n == 0 ? ticksPerBeat : 0);
            track.append(char(0x80)).append(char(48 + 4 * n)).append(char(0));
        }
    }
    putVarLen(track, 0);
    track.append("\xff\x2f\x00", 3);

    QByteArray out("MThd");
    putBE32(out, 6);
    putBE16(out, 0); // one track
    putBE16(out, 1);
    putBE16(out, ticksPerBeat);
    out.append("MTrk");
    putBE32(out, quint32(track.size()));
    return out + track;
}

QByteArray rmidWrap(const QByteArray& smf) {
    QByteArray body("RMIDdata");
    putLE32(body, quint32(smf.size()));
    body.append(smf);
    QByteArray out("RIFF");
    putLE32(out, quint32(body.size()));
    return out + body;
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

void spin(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}
