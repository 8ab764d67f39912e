/*
 * Generates the benchmark song and its music. make() builds timed lines in the record's text form:
 * a title at 2 s, then lyric lines from 3 s on, spaced by a seeded generator so every run gets the
 * same times. dropFile() wraps those lines in a song record and a drop file naming the music, and
 * lyric() reads a line's text back the way the player does. WriteToneWav() writes the matching WAV
 * through a QSaveFile, so the path gets a whole file or none.
 */
#include "benchsong.h"

#include "suite/dropfile.h"

#include "songdata/songrecord.h"
#include "songdata/tcvn3.h"
#include "songdata/timedline.h"

#include <QDataStream>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cmath>
#include <numbers>

BenchSong BenchSong::make(int lyricLines) {
    BenchSong song;
    // Fixed seed: the spacing looks random but is the same in every run and every benchmark.
    QRandomGenerator random(20240807);
    double time = 2.0;
    song.times << time;
    song.lines << QByteArray::number(time, 'f', 6) + " </Title>";
    time += 1.0;
    for (int k = 1; k <= lyricLines; ++k) {
        const QString text = QStringLiteral("Chiều về trên bến sông quê, câu %1").arg(k);
        song.times << time;
        song.lines << QByteArray::number(time, 'f', 6) + ' ' + Tcvn3::fromUnicode(text);
        // Spacing of 0.25 s plus under 0.2 s; for 200 lines the last starts between 3 + 199 * 0.25
        // = 52.75 s and just under 3 + 199 * 0.45 = 92.55 s.
        time += 0.25 + 0.2 * random.generateDouble();
    }
    song.musicSeconds = song.times.last() + 2.0;
    return song;
}

QByteArray BenchSong::dropFile(const QString& musicPath) const {
    const QByteArray record =
        BuildSongRecord(Tcvn3::fromUnicode(QStringLiteral("Câu hát đo")), "Sonvela bench", lines);
    return FormatDropFile(EscapeSongRecord(record), QFile::encodeName(musicPath));
}

QString BenchSong::lyric(int k) const {
    return Tcvn3::toUnicode(getloi(lines.value(k)));
}

bool WriteToneWav(const QString& path, double seconds) {
    constexpr quint32 rate = 44100;
    constexpr quint16 channels = 2;
    // For 10 s: 441000 frames and 441000 * 2 channels * 2 bytes = 1764000 data bytes.
    const quint32 frames = quint32(seconds * rate);
    const quint32 dataBytes = frames * channels * 2;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of WAVE, 8 + 16 of the fmt chunk and the
    // 8-byte data header make the 36, plus the samples.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << channels << rate << quint32(rate * channels * 2)
        << quint16(channels * 2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    QByteArray block;
    block.reserve(int(rate) * channels * 2);
    double phase = 0;
    for (quint32 i = 0; i < frames; ++i) {
        // One semitone up every quarter second (11025 frames) through an octave from 220 Hz, then
        // back to 220; frame 22050 is step 2, about 247 Hz.
        const double pitch = 220.0 * std::pow(2.0, double((i / (rate / 4)) % 12) / 12.0);
        phase += 2 * std::numbers::pi * pitch / rate;
        const qint16 sample = qint16(3000 * std::sin(phase));
        for (int c = 0; c < channels; ++c) {
            block.append(char(sample & 0xFF));
            block.append(char((sample >> 8) & 0xFF));
        }
        // Written out once a second of audio is buffered, so memory stays small for long songs.
        if (block.size() >= int(rate) * channels * 2) {
            out.writeRawData(block.constData(), int(block.size()));
            block.clear();
        }
    }
    // The last, partial second.
    out.writeRawData(block.constData(), int(block.size()));
    return file.commit();
}
