/*
 * Builds test media without shipping sample files. WAV and Standard MIDI bytes are assembled in
 * memory by the byte writers below, while WebM and other encoded files come from a GStreamer
 * pipeline run to a file, and the event-loop helpers let tests wait for a player's state to
 * change. The writers append fixed-width little- or big-endian integers and MIDI variable-length
 * numbers to a QByteArray. Both GStreamer encoders initialise the library themselves and share
 * runToFile, which needs its description to end in a filesink named "out".
 */
#include "mediafixtures.h"

#include <gst/gst.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QThread>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {
// WAV fields are little-endian, MIDI fields big-endian.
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
// MIDI variable-length number: 7 bits a byte, most significant first, with the high bit set on
// every byte but the last. For 480 (0x1E0), the low bits 0x60 go last and the remaining 3 becomes
// 0x83 in front, giving 0x83 0x60.
void putVarLen(QByteArray& out, quint32 v) {
    QByteArray bytes(1, char(v & 0x7f));
    while (v >>= 7)
        bytes.prepend(char(0x80 | (v & 0x7f)));
    out.append(bytes);
}
} // namespace

namespace {
// 16-bit PCM at 22050 Hz, 440 Hz at the given fraction of full scale in
// each channel.
QByteArray wav440(double seconds, const QList<double>& levels) {
    constexpr int rate = 22050;
    const auto channels = quint16(levels.size());
    const auto frames = static_cast<quint32>(seconds * rate);
    // One sample of 2 bytes per channel per frame: 1 s mono gives 22050 frames and 44100 data
    // bytes. The RIFF size adds the 36 header bytes that follow it.
    const quint32 bytes = frames * channels * 2;
    QByteArray out("RIFF");
    putLE32(out, 36 + bytes);
    out.append("WAVEfmt ");
    putLE32(out, 16);
    putLE16(out, 1); // PCM
    putLE16(out, channels);
    putLE32(out, rate);
    // Byte rate, then bytes per frame (block align), then bits per sample.
    putLE32(out, rate * channels * 2);
    putLE16(out, channels * 2);
    putLE16(out, 16);
    out.append("data");
    putLE32(out, bytes);
    for (quint32 i = 0; i < frames; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * 440 * i / rate);
        for (double level : levels)
            putLE16(out, quint16(qint16(std::lround(32767 * level * wave))));
    }
    return out;
}
} // namespace

QByteArray wavTone(double seconds) {
    return wav440(seconds, {0.5});
}

QByteArray wavStereoTone(double seconds, double left, double right) {
    return wav440(seconds, {left, right});
}

QByteArray midiChords(int program, int notes, int velocity, int beats) {
    constexpr int ticksPerBeat = 480;
    QByteArray track;
    // Every event is preceded by its delta time in ticks, here 0.
    putVarLen(track, 0);
    track.append("\xff\x51\x03\x07\xa1\x20", 6); // 500000 us a beat
    putVarLen(track, 0);
    // A program change on channel 0 selects the instrument.
    track.append(char(0xc0)).append(char(program));
    for (int beat = 0; beat < beats; ++beat) {
        for (int n = 0; n < notes; ++n) {
            putVarLen(track, 0);
            // The notes of a chord start together, four semitones apart from 48: three notes give
            // 48, 52 and 56.
            track.append(char(0x90)).append(char(48 + 4 * n)).append(char(velocity));
        }
        for (int n = 0; n < notes; ++n) {
            // Only the first note-off waits a beat (480 ticks) and the others follow at delta 0,
            // so each chord sounds for one beat and the next starts at once.
            putVarLen(track, n == 0 ? ticksPerBeat : 0);
            track.append(char(0x80)).append(char(48 + 4 * n)).append(char(0));
        }
    }
    putVarLen(track, 0);
    // The end-of-track meta event closes the track.
    track.append("\xff\x2f\x00", 3);

    QByteArray out("MThd");
    putBE32(out, 6);
    putBE16(out, 0); // one track
    putBE16(out, 1);
    // Division in ticks per quarter note, matching the deltas above.
    putBE16(out, ticksPerBeat);
    out.append("MTrk");
    // The chunk length needs the finished track, which is why the track is built first.
    putBE32(out, quint32(track.size()));
    return out + track;
}

namespace {
// Runs a gst-launch description whose filesink is called "out" into `path`.
bool runToFile(const QByteArray& description, const QString& path) {
    GError* error = nullptr;
    // gst_parse_launch can return a pipeline together with an error, so both are checked and both
    // released on failure.
    GstElement* pipeline = gst_parse_launch(description.constData(), &error);
    if (error || !pipeline) {
        if (error)
            g_error_free(error);
        if (pipeline)
            gst_object_unref(pipeline);
        return false;
    }
    // gst_bin_get_by_name returns a new reference, which is dropped once the location is set.
    GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    g_object_set(out, "location", QFile::encodeName(path).constData(), nullptr);
    gst_object_unref(out);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    // Blocks for up to 30 s for end of stream or an error; a timeout returns null and counts as
    // failure.
    GstMessage* message = gst_bus_timed_pop_filtered(
        bus, 30 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ended = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    // The pipeline goes to the NULL state before the last unref so its elements release the file.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    // Success needs a clean end of stream and a non-empty file.
    return ended && QFileInfo(path).size() > 0;
}
} // namespace

bool encodeTone(const QString& path, const char* encoder, double seconds) {
    gst_init(nullptr, nullptr);
    constexpr int rate = 44100;
    constexpr int perBuffer = 1024;
    const QByteArray description =
        "audiotestsrc wave=sine freq=440 samplesperbuffer=1024 num-buffers=" +
        QByteArray::number(static_cast<int>(std::ceil(seconds * rate / perBuffer))) +
        " ! audio/x-raw,rate=44100,channels=1 ! audioconvert ! " + encoder + " ! filesink name=out";
    return runToFile(description, path);
}

bool encodeSolidVideo(const QString& path, quint32 rgb, int width, int height, double seconds) {
    gst_init(nullptr, nullptr);
    constexpr int fps = 20;
    const QByteArray description =
        "videotestsrc pattern=solid-color foreground-color=" +
        QByteArray::number(0xff000000 | rgb) +
        " num-buffers=" + QByteArray::number(static_cast<int>(std::ceil(seconds * fps))) +
        " ! video/x-raw,width=" + QByteArray::number(width) +
        ",height=" + QByteArray::number(height) + ",framerate=" + QByteArray::number(fps) +
        "/1 ! videoconvert ! vp8enc deadline=1 ! webmmux ! filesink name=out";
    return runToFile(description, path);
}

QByteArray rmidWrap(const QByteArray& smf) {
    QByteArray body("RMIDdata");
    // The RIFF size counts the "RMID" form type, the "data" chunk header and the song: a 100-byte
    // song gives a chunk size of 100 and a RIFF size of 112.
    putLE32(body, quint32(smf.size()));
    body.append(smf);
    QByteArray out("RIFF");
    putLE32(out, quint32(body.size()));
    return out + body;
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        // One more check after the deadline, so a condition that came true during the last pass
        // still counts.
        if (deadline.hasExpired())
            return done();
        // Events run for up to 10 ms, then a 5 ms sleep, so checks come roughly every 5 to 15 ms,
        // with queued signals handled in between.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// The same loop without a condition, so queued events keep running for a fixed time.
void spin(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}
