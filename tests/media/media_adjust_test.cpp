// Key, tempo and voice removal on the real engine, heard through a capture
// of its sound: the key moves the pitch, the tempo changes the speed but
// not the key (and the position stays the song's own time), voice removal
// takes out the centre of a stereo recording. All change while playing.
#include "audiocapture.h"
#include "media/gstmediaplayer.h"
#include "mediafixtures.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kToneSeconds = 6;

// A player with its sound captured, at full volume.
struct CapturedPlayer {
    CapturedPlayer() {
        player.setAudioSinkFactory(capture.factory());
        player.setVolume(100);
    }
    // Waits until `seconds` more of sound have been captured; the frame
    // the wait started at.
    size_t listen(double seconds) {
        const size_t from = capture.frames();
        waitUntil([&] { return capture.frames() >= from + frames(seconds); }, 10000);
        return from;
    }
    size_t frames(double seconds) const { return size_t(seconds * capture.rate()); }

    AudioCapture capture;
    GstMediaPlayer player{false};
};

// --- Key and tempo: the tone's pitch ------------------------------------

struct ToneCase {
    const char* label;
    int key;
    int tempo;
    double hertz;
};
void PrintTo(const ToneCase& c, std::ostream* os) {
    *os << c.label;
}

class KeyAndTempo : public ::testing::TestWithParam<ToneCase> {};

TEST_P(KeyAndTempo, SetThePitchOfATone) {
    const ToneCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(writeBytes(file, wavTone(kToneSeconds)));
    CapturedPlayer p;
    p.player.setURL(file);
    ASSERT_TRUE(waitUntil([&] { return p.player.currentPosition() > 0.3; }, 10000));

    p.player.setKey(c.key);
    p.player.setTempo(c.tempo);
    const size_t changed = p.listen(1.0);
    // The first moments after the change may still hold the old sound.
    const std::vector<float> heard = p.capture.channel(0, changed + p.frames(0.4), p.frames(0.5));
    ASSERT_EQ(heard.size(), p.frames(0.5));
    const double hertz = toneFrequency(heard, p.capture.rate());
    RecordProperty("heard_Hz", QString::number(hertz, 'f', 2).toStdString());
    EXPECT_NEAR(hertz, c.hertz, c.hertz * 0.01);
}

const ToneCase kTones[] = {
    {"Unchanged", 0, 100, 440.0},
    {"TwoSemitonesUp", 2, 100, 493.88},
    {"ThreeDownAndFaster", -3, 120, 369.99},
    {"SlowerKeepsTheKey", 0, 80, 440.0},
    {"SixUpAndSlowest", 6, 50, 622.25},
};

INSTANTIATE_TEST_SUITE_P(Tones, KeyAndTempo, ::testing::ValuesIn(kTones),
                         [](const auto& info) { return std::string(info.param.label); });

// Without adjustments the samples pass untouched; once an adjustment is
// taken off again, they do so again.
TEST(NoAdjustment, LeavesTheSamplesUntouched) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(writeBytes(file, wavTone(kToneSeconds)));
    CapturedPlayer p;
    p.player.setURL(file);
    // A 16-bit sample that nothing touched is a whole number of steps.
    const auto untouched = [&](size_t from) {
        for (float s : p.capture.channel(0, from, p.frames(0.3)))
            if (std::fmod(double(s) * 32768, 1.0) != 0)
                return false;
        return true;
    };
    ASSERT_TRUE(waitUntil([&] { return p.player.currentPosition() > 0.3; }, 10000));
    EXPECT_TRUE(untouched(p.listen(0.3)));
    p.player.setKey(1);
    EXPECT_FALSE(untouched(p.listen(0.6) + p.frames(0.3))) << "the key changed nothing";
    p.player.setKey(0);
    EXPECT_TRUE(untouched(p.listen(0.6) + p.frames(0.3))) << "the key stayed in the way";
}

// --- Tempo: the position is the song's own time --------------------------

struct TempoCase {
    const char* label;
    const char* fileName;
    QByteArray (*bytes)();
    const char* encoder; // GStreamer chain making the file instead
    bool beforeStart;    // tempo set before the URL put
};
void PrintTo(const TempoCase& c, std::ostream* os) {
    *os << c.label;
}

QByteArray sixSecondTone() {
    return wavTone(kToneSeconds);
}
QByteArray sixSecondSong() {
    return midiChords(0, 3, 100, 12);
}

class TempoRate : public ::testing::TestWithParam<TempoCase> {};

TEST_P(TempoRate, PositionAdvancesAtTheTempo) {
    const TempoCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromUtf8(c.fileName));
    if (c.bytes) {
        ASSERT_TRUE(writeBytes(file, c.bytes()));
    } else if (!encodeTone(file, c.encoder, kToneSeconds)) {
        GTEST_SKIP() << "GStreamer cannot encode with " << c.encoder;
    }
    CapturedPlayer p;
    if (c.beforeStart)
        p.player.setTempo(80);
    p.player.setURL(file);
    ASSERT_TRUE(waitUntil([&] { return p.player.currentPosition() > 0.3; }, 10000));
    p.player.setTempo(80);
    EXPECT_DOUBLE_EQ(p.player.rate(), 0.8);
    spin(300);

    QElapsedTimer clock;
    clock.start();
    const double start = p.player.currentPosition();
    spin(2000);
    const double songSeconds = p.player.currentPosition() - start;
    const double wallSeconds = clock.elapsed() / 1000.0;
    RecordProperty("song_per_wall_second",
                   QString::number(songSeconds / wallSeconds, 'f', 4).toStdString());
    EXPECT_NEAR(songSeconds / wallSeconds, 0.8, 0.8 * 0.03);
    EXPECT_EQ(p.player.playState(), MediaPlayer::Playing);
}

const TempoCase kTempos[] = {
    {"Wav", "tone.wav", &sixSecondTone, nullptr, false},
    {"Ogg", "tone.ogg", nullptr, "vorbisenc ! oggmux", false},
    {"Mp3", "tone.mp3", nullptr, "lamemp3enc", false},
    {"Midi", "song.mid", &sixSecondSong, nullptr, false},
    {"WavFromTheStart", "tone.wav", &sixSecondTone, nullptr, true},
    {"MidiFromTheStart", "song.mid", &sixSecondSong, nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(Media, TempoRate, ::testing::ValuesIn(kTempos),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Voice removal ---------------------------------------------------------

struct VoiceCase {
    const char* label;
    double left;
    double right;
    double lowestChangeDb;
    double highestChangeDb;
};
void PrintTo(const VoiceCase& c, std::ostream* os) {
    *os << c.label;
}

class VoiceRemoval : public ::testing::TestWithParam<VoiceCase> {};

// Level of the louder channel over `count` frames from frame `from`.
double louderChannel(const AudioCapture& capture, size_t from, size_t count) {
    return std::max(rmsLevel(capture.channel(0, from, count)),
                    rmsLevel(capture.channel(1, from, count)));
}

TEST_P(VoiceRemoval, TakesOutTheCentreOnly) {
    const VoiceCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("stereo.wav"));
    ASSERT_TRUE(writeBytes(file, wavStereoTone(kToneSeconds, c.left, c.right)));
    CapturedPlayer p;
    p.player.setURL(file);
    ASSERT_TRUE(waitUntil([&] { return p.player.currentPosition() > 0.3; }, 10000));
    ASSERT_EQ(p.capture.channels(), 2);

    const double before = louderChannel(p.capture, p.listen(0.5), p.frames(0.5));
    p.player.setVoiceRemoval(true);
    const double after = louderChannel(p.capture, p.listen(0.9) + p.frames(0.4), p.frames(0.5));
    ASSERT_GT(before, 0.1);
    const double changeDb = 20 * std::log10(std::max(after, 1e-9) / before);
    RecordProperty("change_dB", QString::number(changeDb, 'f', 1).toStdString());
    EXPECT_GE(changeDb, c.lowestChangeDb);
    EXPECT_LE(changeDb, c.highestChangeDb);
}

const VoiceCase kVoices[] = {
    {"CentreTone", 0.5, 0.5, -200, -20},
    {"ToneOnOneSide", 0.5, 0.0, -3, 3},
};

INSTANTIATE_TEST_SUITE_P(Panning, VoiceRemoval, ::testing::ValuesIn(kVoices),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
