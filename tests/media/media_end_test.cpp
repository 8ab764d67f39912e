// The end of a medium on the real back end: it reads stopped at position 0,
// as after a stop, and says so through timelineChanged; the next play
// starts it again from the beginning (the player's display goes back to the
// title line, the background video loops this way).
#include "media/gstmediaplayer.h"
#include "mediafixtures.h"

#include <QTemporaryDir>

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double kSeconds = 1.5;

struct EndCase {
    const char* label;
    const char* fileName;
    // Bytes of the medium, or the GStreamer encoder chain that makes it.
    QByteArray (*bytes)();
    const char* encoder;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.label;
}

QByteArray wavBytes() {
    return wavTone(kSeconds);
}
QByteArray midiBytes() {
    return midiChords(0, 1, 100, 3); // 1.5 s at two beats a second
}

const EndCase kEndCases[] = {
    {"Wav", "end? [1] #a*.wav", &wavBytes, nullptr},
    {"Ogg", "kết thúc.ogg", nullptr, "vorbisenc ! oggmux"},
    {"Mp3", "end's.mp3", nullptr, "lamemp3enc"},
    {"Midi", "50% end?.mid", &midiBytes, nullptr},
};

class MediumEnd : public ::testing::TestWithParam<EndCase> {
protected:
    void SetUp() override {
        const EndCase& c = GetParam();
        file = dir.filePath(QString::fromUtf8(c.fileName));
        if (c.bytes) {
            ASSERT_TRUE(writeBytes(file, c.bytes()));
        } else if (!encodeTone(file, c.encoder, kSeconds)) {
            GTEST_SKIP() << "GStreamer cannot encode with " << c.encoder;
        }
    }
    QTemporaryDir dir;
    QString file;
};

// Waits for the medium to play past its start and then to end by itself.
void playToTheEnd(GstMediaPlayer& player) {
    ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 0.3; }, 30000))
        << "position never advanced";
    ASSERT_TRUE(waitUntil([&] { return player.playState() == MediaPlayer::Stopped; }, 15000))
        << "the medium never ended";
}

TEST_P(MediumEnd, ReadsStoppedAtTheStartAndPlaysAgainFromTheBeginning) {
    GstMediaPlayer player(false);
    // What a listener reads when it is told of a change.
    std::vector<std::pair<int, double>> told;
    QObject::connect(&player, &MediaPlayer::timelineChanged,
                     [&] { told.emplace_back(player.playState(), player.currentPosition()); });
    player.setURL(file);
    ASSERT_EQ(player.playState(), MediaPlayer::Playing);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 0.3; }, 30000));
        told.clear();
        playToTheEnd(player);
        spin(50);
        EXPECT_NE(std::find(told.begin(), told.end(), std::pair{int(MediaPlayer::Stopped), 0.0}),
                  told.end())
            << "the end was not told";
        EXPECT_EQ(player.currentPosition(), 0.0);
        EXPECT_EQ(player.currentPositionString().toStdString(), "00:00");
        spin(300);
        EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
        EXPECT_EQ(player.currentPosition(), 0.0) << "the position went back to the end";
        EXPECT_EQ(player.URL(), file);

        player.play();
        EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    }
    // The third run, too, goes through the whole medium from its start.
    playToTheEnd(player);
    EXPECT_EQ(player.currentPosition(), 0.0);
}

// A stop in the middle and an end read the same.
TEST_P(MediumEnd, StopInTheMiddleReadsAsTheEnd) {
    GstMediaPlayer player(false);
    player.setURL(file);
    ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 0.3; }, 30000));
    player.stop();
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(player.currentPosition(), 0.0);
    EXPECT_EQ(player.currentPositionString().toStdString(), "00:00");
}

INSTANTIATE_TEST_SUITE_P(Media, MediumEnd, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
