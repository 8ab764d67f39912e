// The test double must behave as the real back end does wherever the
// programs' tests rely on it: the same start values and the same answers
// to URL put, play, pause, stop and close.
#include "media/fakemediaplayer.h"
#include "media/gstmediaplayer.h"
#include "mediafixtures.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Only declared; each player type in Players supplies its own specialisation.
template <typename Player> std::unique_ptr<MediaPlayer> makePlayer();
template <> std::unique_ptr<MediaPlayer> makePlayer<FakeMediaPlayer>() {
    return std::make_unique<FakeMediaPlayer>();
}
template <> std::unique_ptr<MediaPlayer> makePlayer<GstMediaPlayer>() {
    // false builds the real player without video.
    return std::make_unique<GstMediaPlayer>(false);
}

// Each test runs once for each type in Players; SetUp writes a 3 s WAV before it makes the player,
// so every test can play song.
template <typename Player> class MediaContract : public ::testing::Test {
protected:
    void SetUp() override {
        song = dir.filePath(QStringLiteral("song.wav"));
        ASSERT_TRUE(writeBytes(song, wavTone(3)));
        player = makePlayer<Player>();
    }
    QTemporaryDir dir;
    QString song;
    std::unique_ptr<MediaPlayer> player;
};

using Players = ::testing::Types<FakeMediaPlayer, GstMediaPlayer>;
TYPED_TEST_SUITE(MediaContract, Players);

// These are the values a player has before anything is put.
TYPED_TEST(MediaContract, StartsAsTheControlIsCreated) {
    MediaPlayer& p = *this->player;
    EXPECT_EQ(p.URL(), QString());
    EXPECT_EQ(p.playState(), MediaPlayer::Undefined);
    EXPECT_EQ(p.uiMode(), QStringLiteral("full"));
    EXPECT_TRUE(p.enableContextMenu());
    EXPECT_TRUE(p.autoStart());
    EXPECT_EQ(p.volume(), 50);
    EXPECT_FALSE(p.mute());
    EXPECT_FALSE(p.stretchToFit());
    EXPECT_FALSE(p.enableErrorDialogs());
    EXPECT_FALSE(p.fullScreen());
    EXPECT_EQ(p.currentPosition(), 0.0);
    EXPECT_EQ(p.currentPositionString(), QString());
}

TYPED_TEST(MediaContract, UrlPutPlaysAtOnceAndEmptyTextStops) {
    MediaPlayer& p = *this->player;
    p.setURL(this->song);
    EXPECT_EQ(p.URL(), this->song);
    EXPECT_EQ(p.playState(), MediaPlayer::Playing);
    // The position string is 00:00 at once after URL put, before any events run.
    EXPECT_EQ(p.currentPositionString(), QStringLiteral("00:00"));
    p.setURL(QString());
    EXPECT_EQ(p.URL(), QString());
    EXPECT_EQ(p.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(p.currentPositionString(), QString());
    p.play();
    // play with no URL leaves the player Stopped and does not reach Playing.
    EXPECT_EQ(p.playState(), MediaPlayer::Stopped) << "play with nothing open";
}

TYPED_TEST(MediaContract, WithoutAutoStartUrlPutWaitsForPlay) {
    MediaPlayer& p = *this->player;
    p.setAutoStart(false);
    p.setURL(this->song);
    // With autoStart off, URL put leaves the player Stopped and not Undefined.
    EXPECT_EQ(p.playState(), MediaPlayer::Stopped);
    p.pause();
    EXPECT_EQ(p.playState(), MediaPlayer::Stopped) << "pause while stopped";
    p.play();
    EXPECT_EQ(p.playState(), MediaPlayer::Playing);
    p.pause();
    EXPECT_EQ(p.playState(), MediaPlayer::Paused);
    p.stop();
    EXPECT_EQ(p.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(p.currentPosition(), 0.0);
}

TYPED_TEST(MediaContract, CloseReleasesTheMedia) {
    MediaPlayer& p = *this->player;
    p.setURL(this->song);
    p.close();
    EXPECT_EQ(p.URL(), QString());
    // close goes back to Undefined, the starting state, and not to Stopped.
    EXPECT_EQ(p.playState(), MediaPlayer::Undefined);
    EXPECT_EQ(p.currentPosition(), 0.0);
    p.setURL(this->song);
    EXPECT_EQ(p.playState(), MediaPlayer::Playing) << "a closed instance opens again";
}

TYPED_TEST(MediaContract, SettingsKeepWhatWasPut) {
    MediaPlayer& p = *this->player;
    // Each pair is the value put and the value read back: -5 reads 0 and 150 reads 100, so the
    // volume is held to 0..100.
    const std::pair<int, int> volumes[] = {{0, 0}, {73, 73}, {100, 100}, {-5, 0}, {150, 100}};
    for (const auto& [put, read] : volumes) {
        p.setVolume(put);
        EXPECT_EQ(p.volume(), read) << "volume put " << put;
    }
    p.setMute(true);
    EXPECT_TRUE(p.mute());
    p.setStretchToFit(true);
    EXPECT_TRUE(p.stretchToFit());
    p.setFullScreen(true);
    EXPECT_TRUE(p.fullScreen());
    p.setFullScreen(false);
    EXPECT_FALSE(p.fullScreen());
}

// Whoever times anything from the position learns of every change of the
// play state, of a jump and of the rate, and reads the new state then.
TYPED_TEST(MediaContract, TellsEveryTimelineChange) {
    MediaPlayer& p = *this->player;
    std::vector<int> statesTold;
    // The listener reads playState inside the signal, so the check shows that the state is already
    // updated when the signal is emitted.
    QObject::connect(&p, &MediaPlayer::timelineChanged,
                     [&] { statesTold.push_back(p.playState()); });
    // The changes run in this order on the same player, so pause acts on the song just put and
    // close on the stopped one.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"URL put", [&] { p.setURL(this->song); }},
        {"pause", [&] { p.pause(); }},
        {"play", [&] { p.play(); }},
        {"tempo", [&] { p.setTempo(80); }},
        {"stop", [&] { p.stop(); }},
        {"close", [&] { p.close(); }},
    };
    for (const auto& [label, change] : changes) {
        statesTold.clear();
        change();
        // Lets signals that go through the event loop arrive before the check.
        QCoreApplication::processEvents();
        ASSERT_FALSE(statesTold.empty()) << label << " was not told";
        // The last state told must match the state the player reads now.
        EXPECT_EQ(statesTold.back(), p.playState()) << label;
    }
}

} // namespace
