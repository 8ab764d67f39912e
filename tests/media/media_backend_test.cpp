// Playback on the real engine: states follow the controls and the position
// follows the clock for music and video; what cannot be played reads
// stopped; MIDI comes out at a common loudness.
#include "audiocapture.h"
#include "media/gstmediaplayer.h"
#include "mediafixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The path is built from an environment variable; when the variable is unset it names a file at
// the filesystem root, and the test skips on that missing file.
QString shippedVideo() {
    return qEnvironmentVariable("SONVELA_BIN_DIR") + QStringLiteral("/sonvela.wav");
}

// A medium made in the test (bytes set) or the shipped background video.
struct Medium {
    const char* label;
    const char* fileName;
    // Makes the file's bytes; null means the shipped medium is used and fileName is not read.
    QByteArray (*bytes)();
    // Passed to the GstMediaPlayer constructor as its video flag.
    bool video;
};

QByteArray tone() {
    return wavTone(6);
}
QByteArray pianoSong() {
    return midiChords(0, 1, 100, 12);
}
QByteArray pianoSongRmid() {
    return rmidWrap(pianoSong());
}

// The names carry a space and '#', and the RIFF-wrapped MIDI has a .dat name, so playing these
// depends on finding the type from the bytes and not from the name.
const Medium kMedia[] = {
    {"Wav", "tone #1.wav", &tone, false},
    {"Midi", "chords.mid", &pianoSong, false},
    {"RiffMidiWithoutMediaName", "chords.dat", &pianoSongRmid, false},
    {"DefaultVideo", nullptr, nullptr, true},
};

class MediaPlayback : public ::testing::TestWithParam<Medium> {
protected:
    // Gives an empty string when writing fails, which the test asserts against before it plays.
    QString path() {
        const Medium& m = GetParam();
        if (!m.bytes)
            return shippedVideo();
        const QString file = dir.filePath(QString::fromUtf8(m.fileName));
        return writeBytes(file, m.bytes()) ? file : QString();
    }
    // Lives as long as the fixture, so the written file stays until the test ends.
    QTemporaryDir dir;
};

TEST_P(MediaPlayback, PositionFollowsTheClockAndStatesFollowTheControls) {
    const QString file = path();
    ASSERT_FALSE(file.isEmpty());
    if (!QFile::exists(file))
        GTEST_SKIP() << "the default background video " << file.toStdString()
                     << " has not been built; build the assets target first";

    GstMediaPlayer player(GetParam().video);
    player.setURL(file);
    EXPECT_EQ(player.URL(), file);
    // Checked right after setURL, with no events run yet.
    EXPECT_EQ(player.playState(), MediaPlayer::Playing) << "URL put with autoStart plays at once";
    ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 0.2; }, 10000))
        << "position never advanced";
    // waitUntil returns soon after 0.2 s, still under a second, so the string shows 00:00.
    EXPECT_EQ(player.currentPositionString(), QStringLiteral("00:00"));

    QElapsedTimer clock;
    clock.start();
    const double start = player.currentPosition();
    spin(1200);
    const double played = player.currentPosition() - start;
    // The position must follow the wall clock to within 0.3 s over about 1.2 s.
    EXPECT_NEAR(played, clock.elapsed() / 1000.0, 0.3);
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);

    player.pause();
    EXPECT_EQ(player.playState(), MediaPlayer::Paused);
    // The first spin lets the pause settle before the held position is taken.
    spin(200);
    const double held = player.currentPosition();
    spin(500);
    EXPECT_NEAR(player.currentPosition(), held, 0.05) << "position moved while paused";
    EXPECT_EQ(player.playState(), MediaPlayer::Paused);

    player.play();
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    EXPECT_TRUE(waitUntil([&] { return player.currentPosition() > held + 0.2; }, 5000))
        << "play after pause did not go on";

    player.stop();
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    player.play();
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    // After a stop, play starts again from the beginning, so the check is against 0.1 and not
    // against held.
    EXPECT_TRUE(waitUntil([&] { return player.currentPosition() > 0.1; }, 5000))
        << "play after stop did not start again";

    player.setURL(QString());
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(player.URL(), QString());
    // The extra wait shows that nothing starts again after the empty URL.
    spin(300);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(player.currentPosition(), 0.0);
    EXPECT_EQ(player.currentPositionString(), QString());
}

INSTANTIATE_TEST_SUITE_P(Media, MediaPlayback, ::testing::ValuesIn(kMedia),
                         [](const auto& info) { return std::string(info.param.label); });

// Files that cannot be played: the player must neither crash nor read playing.
struct BadFile {
    const char* label;
    const char* fileName;
    // QByteArray() is null and leaves the file missing; QByteArray("") is empty but not null, so
    // an empty file is written.
    QByteArray bytes; // not written when null
};

class UnplayableMedia : public ::testing::TestWithParam<BadFile> {};

TEST_P(UnplayableMedia, ReadsStoppedAndStaysStopped) {
    QTemporaryDir dir;
    const BadFile& bad = GetParam();
    const QString file = dir.filePath(QString::fromUtf8(bad.fileName));
    if (!bad.bytes.isNull()) {
        ASSERT_TRUE(writeBytes(file, bad.bytes));
    }

    GstMediaPlayer player(true);
    player.setURL(file);
    // Failure is found while the pipeline runs, so the state is waited for and not read at once.
    EXPECT_TRUE(waitUntil([&] { return player.playState() == MediaPlayer::Stopped; }, 10000));
    spin(500);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(player.currentPosition(), 0.0);

    // play on a failed medium must come back to Stopped; pause and stop afterwards leave it there.
    player.play();
    EXPECT_TRUE(waitUntil([&] { return player.playState() == MediaPlayer::Stopped; }, 10000));
    player.pause();
    player.stop();
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
}

// Builds 20000 bytes from a fixed formula, so the input is the same on every run.
QByteArray garbage() {
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i)
        bytes.append(char((i * 7919 + 13) % 251));
    return bytes;
}

// TruncatedMidi keeps only the first 30 bytes of a valid song.
const BadFile kBadFiles[] = {
    {"Missing", "absent.mp3", QByteArray()},
    {"Empty", "empty.wav", QByteArray("")},
    {"Garbage", "noise.mp3", garbage()},
    {"MidiHeaderThenGarbage", "broken.mid", QByteArray("MThd") + garbage()},
    {"TruncatedMidi", "short.mid", midiChords(0, 1, 100, 8).left(30)},
};

INSTANTIATE_TEST_SUITE_P(Files, UnplayableMedia, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.label); });

// The synthesiser's own level depends on the instruments by more than 20 dB;
// every MIDI song must come out peaking near -3 dBFS at full volume and
// never clip.
struct MidiLevelCase {
    const char* label;
    // program, notes and velocity go to midiChords in that order, with a length of 8.
    int program;
    int notes;
    int velocity;
};

class MidiLoudnessLevel : public ::testing::TestWithParam<MidiLevelCase> {};

TEST_P(MidiLoudnessLevel, PeaksNearMinusThreeDecibelsWithoutClipping) {
    QTemporaryDir dir;
    const MidiLevelCase& c = GetParam();
    const QString file = dir.filePath(QStringLiteral("song.mid"));
    ASSERT_TRUE(writeBytes(file, midiChords(c.program, c.notes, c.velocity, 8)));

    AudioCapture capture;
    GstMediaPlayer player(false);
    player.setAudioSinkFactory(capture.factory());
    player.setVolume(100);
    player.setURL(file);
    // Waits for 1.5 s of playback so the capture holds enough sound to find a peak.
    ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 1.5; }, 10000));
    // The peak covers all frames captured so far on both channels.
    const double peak = std::max(peakLevel(capture.channel(0, 0, capture.frames())),
                                 peakLevel(capture.channel(1, 0, capture.frames())));
    RecordProperty("output_peak_dBFS",
                   QString::number(20 * std::log10(peak), 'f', 1).toStdString());
    // 20 * log10(0.5) is about -6.02 dBFS and 20 * log10(0.71) about -2.97 dBFS, so the two checks
    // bound the peak between roughly -6 and -3 dBFS.
    EXPECT_GT(peak, 0.5) << "quieter than -6 dBFS";
    EXPECT_LE(peak, 0.71) << "louder than -3 dBFS";
}

const MidiLevelCase kMidiLevels[] = {
    {"LonePiano", 0, 1, 90},     // -34 dBFS from the synthesiser
    {"FullStrings", 48, 8, 127}, // +1 dBFS from the synthesiser
};

INSTANTIATE_TEST_SUITE_P(Songs, MidiLoudnessLevel, ::testing::ValuesIn(kMidiLevels),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
