/*
 * Tests how the player core turns the music position into the two lyric lines, their colours, the
 * time label, the background video and the animation. Most tests drop a song, start the player,
 * set the music fake's position and call displayTick() directly. Others wait on the real timers to
 * show that ticks are scheduled without help. A standalone table checks MsToNextDisplayChange,
 * which picks the delay to the next tick from the line times, the music rate, the lyric delay and
 * whether the music plays.
 */
#include "player/displayschedule.h"
#include "playerfixture.h"
#include "songdata/linetimes.h"

#include <QTest>
#include <limits>

namespace {

constexpr qint32 Active = 16777215;
constexpr qint32 Inactive = 49152;
constexpr qint32 StartColor = 0x0000C000;

class Display : public PlayerFixture {
protected:
    // Starting must arm the display timer, or no tick would run by itself.
    void takeSong(const QByteArray& record) {
        writeFile("sonvela.dat", dropFile(record, "/m.mid"));
        start();
        ASSERT_TRUE(core->displayTimer.isActive());
    }

    // Sets the position before the tick, because the tick reads it from the music.
    void tickAt(double seconds) {
        music.setPosition(seconds);
        core->displayTick();
    }
};

struct Shown {
    double position;
    QString upper;
    qint32 color1;
    QString lower;
    qint32 color2;
};

TEST_F(Display, FourLineSongShowsTitleThenLinesInTheirColours) {
    takeSong(song("Rain", "Me", fourLines()));
    // Positions run in order: the title holds even at the title line's own time, then two lines
    // appear inactive and each turns active while sung; the last row returns to 0, as when
    // stopped, and the title shows again.
    const std::vector<Shown> table = {
        {0, "Rain", StartColor, "Me", PlayerCore::AuthorColor},
        {5, "Rain", StartColor, "Me", PlayerCore::AuthorColor}, // at a line's time: not yet
        {7, "Line one", Inactive, "Line two", Inactive},
        {10, "Line one", Inactive, "Line two", Inactive},
        {12, "Line one", Active, "Line two", Inactive},
        {17, "Line three", Inactive, "Line two", Active},
        {25, "Line three", Active, "", Inactive},
        {0, "Rain", Active, "Me", PlayerCore::AuthorColor}, // stopped: title again
    };
    for (const Shown& row : table) {
        SCOPED_TRACE(row.position);
        tickAt(row.position);
        EXPECT_EQ(view.lines[0].text, row.upper);
        EXPECT_EQ(view.lines[0].color, row.color1);
        EXPECT_EQ(view.lines[1].text, row.lower);
        EXPECT_EQ(view.lines[1].color, row.color2);
    }
}

TEST_F(Display, TitleLineOnlySongShowsTitleThenTwoEmptyLines) {
    takeSong(song("Solo", "Nobody", {"5.000000 </Title>"}));
    tickAt(5);
    EXPECT_EQ(view.lines[0].text, "Solo");
    EXPECT_EQ(view.lines[1].text, "Nobody");
    tickAt(6);
    EXPECT_EQ(view.lines[0].text, "");
    EXPECT_EQ(view.lines[1].text, "");
    EXPECT_EQ(view.lines[0].color, Inactive);
    EXPECT_EQ(view.lines[1].color, Inactive);
}

TEST_F(Display, TcvnTextShowsAsVietnameseLetters) {
    takeSong(song("C\xA9u h\xB8t",
                  "Nh\xB9"
                  "c",
                  {"5 </Title>", "10 Chi\xD2u v\xD2"}));
    tickAt(1);
    EXPECT_EQ(view.lines[0].text, QStringLiteral("Câu hát"));
    EXPECT_EQ(view.lines[1].text, QStringLiteral("Nhạc"));
    tickAt(11);
    EXPECT_EQ(view.lines[0].text, QStringLiteral("Chiều về"));
}

TEST_F(Display, InactiveColourFromSettingsTextIsReadAtEachUse) {
    struct Case {
        QByteArray line7;
        qint32 color;
    };
    // The inactive colour is read from the seventh line of sonvela.ini: blanks around a number are
    // allowed, while a word or an empty line falls back to the default.
    for (const Case& c : {Case{" 255 ", 255}, Case{"green", Inactive}, Case{"", Inactive}}) {
        SCOPED_TRACE(c.line7.toStdString());
        writeFile("sonvela.ini", ".VnAvant\r\n14.25\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n" +
                                     c.line7 + "\r\n16777215\r\n0\r\nvideo.webm\r\n");
        // A separate player with its own fakes, so it reads the settings file written just before
        // it.
        FakeMediaPlayer music2, video2;
        RecordingView view2;
        PlayerCore player(dir.path(), music2, video2, view2);
        writeFile("sonvela.dat", dropFile(song("Rain", "Me", fourLines()), "/m.mid"));
        player.initialize();
        player.load();
        music2.setPosition(7);
        player.displayTick();
        EXPECT_EQ(view2.lines[0].color, c.color);
        EXPECT_EQ(view2.lines[1].color, c.color);
    }
}

// Each tick takes the video out of full screen, mutes it and leaves it playing, calling play only
// when it is not already playing.
TEST_F(Display, TickKeepsTheBackgroundVideoPlayingMutedAndSmall) {
    takeSong(song("Rain", "Me", fourLines()));
    struct Case {
        int state;
        bool playCalled;
    };
    for (const Case c : {Case{MediaPlayer::Stopped, true}, Case{MediaPlayer::Paused, true},
                         Case{MediaPlayer::Playing, false}}) {
        SCOPED_TRACE(c.state);
        video.calls.clear();
        video.setFullScreen(true);
        video.setMute(false);
        video.setPlayState(c.state);
        core->displayTick();
        EXPECT_FALSE(video.fullScreen());
        EXPECT_TRUE(video.mute());
        EXPECT_EQ(video.countOf("play"), c.playCalled ? 1 : 0);
        EXPECT_EQ(video.playState(), MediaPlayer::Playing);
    }
}

// The animation timer runs for Paused, Playing and Undefined, and stops only when the music is
// Stopped.
TEST_F(Display, AnimationRunsUnlessTheMusicIsStopped) {
    takeSong(song("Rain", "Me", fourLines()));
    for (const int state : {MediaPlayer::Stopped, MediaPlayer::Paused, MediaPlayer::Playing,
                            MediaPlayer::Stopped, MediaPlayer::Undefined}) {
        music.setPlayState(state);
        core->displayTick();
        EXPECT_EQ(core->animationTimer.isActive(), state != MediaPlayer::Stopped) << state;
    }
}

TEST_F(Display, TimeLabelShowsTheMusicsPositionText) {
    takeSong(song("Rain", "Me", fourLines()));
    // 83.4 seconds shows as 01:23, the same text the music reports.
    tickAt(83.4);
    EXPECT_EQ(view.timeText, music.currentPositionString());
    EXPECT_EQ(view.timeText, "01:23");
}

// The rejected record leaves the display timer off; the next good song's title shows in the error
// colour while the author line keeps its own.
TEST_F(Display, SongAfterARejectedRecordShowsItsTitleInRed) {
    writeFile("sonvela.dat", dropFile("SVL10|short|%", "/bad.mid"));
    start();
    ASSERT_FALSE(core->displayTimer.isActive());
    writeFile("sonvela.dat", dropFile(song("Rain", "Me", fourLines()), "/m.mid"));
    core->intake().poll();
    tickAt(1);
    EXPECT_EQ(view.lines[0].text, "Rain");
    EXPECT_EQ(view.lines[0].color, SongIntake::ErrorColor);
    EXPECT_EQ(view.lines[1].color, PlayerCore::AuthorColor);
}

// Ticks with nothing new write no text or colour and present nothing; a changed line presents
// once.
TEST_F(Display, NewSongShowsFromTheNextTickAndRepeatedTicksWriteNothing) {
    takeSong(song("Rain", "Me", fourLines()));
    tickAt(12);
    const int writes = view.lines[0].textWrites + view.lines[1].textWrites +
                       view.lines[0].colorWrites + view.lines[1].colorWrites;
    const int presents = view.presents;
    for (int i = 0; i < 5; ++i)
        core->displayTick();
    EXPECT_EQ(view.lines[0].textWrites + view.lines[1].textWrites + view.lines[0].colorWrites +
                  view.lines[1].colorWrites,
              writes);
    EXPECT_EQ(view.presents, presents);
    tickAt(17); // the next line: shown at once
    EXPECT_EQ(view.presents, presents + 1);

    // A new song polled mid-way shows its own lines at the first tick after, here at position 12.
    writeFile(
        "sonvela.dat",
        dropFile(song("Snow", "You", {"5 </Title>", "10 Flake one", "15 Flake two"}), "/s.mid"));
    core->intake().poll();
    music.setPosition(12);
    core->displayTick();
    EXPECT_EQ(view.lines[0].text, "Flake one");
    EXPECT_EQ(view.lines[1].text, "Flake two");
}

// Each animation tick moves to the next of five frames, wrapping from 4 to 0, and draws its next
// interval from the random source; draws from 0 to just under 1 map onto 10 to 110 ms.
TEST_F(Display, AnimationStepsThroughFivePicturesAtRandomIntervals) {
    start();
    EXPECT_EQ(core->animationTimer.interval(), 50);
    EXPECT_EQ(view.frames, QList<int>({0}));
    const std::vector<std::pair<double, int>> draws = {{0.0, 10}, {0.125, 22},     {0.375, 48},
                                                       {0.5, 60}, {0.999999, 110}, {0.25, 35}};
    for (const auto& [r, interval] : draws) {
        // r is copied into its own capture because a structured binding cannot be captured
        // directly before C++20.
        core->setRandom([r = r] { return r; });
        core->animationTick();
        EXPECT_EQ(core->animationTimer.interval(), interval) << r;
    }
    EXPECT_EQ(view.frames, QList<int>({0, 1, 2, 3, 4, 0, 1}));
}

} // namespace

namespace {

// One schedule case: music position in seconds, play rate, lyric delay in seconds, play state, and
// the expected milliseconds to the next tick.
struct Due {
    double position;
    double rate;
    double delay;
    bool playing;
    int ms;
};

// The next tick is due where a line starts or the time label's second turns,
// in wall time at the music's rate, and never later than the heartbeat.
TEST(DisplaySchedule, NextTickIsTheNearestChangeInWallTime) {
    // Line times 5, 10, 15 and 20 seconds, read in the C locale so the decimal point is fixed.
    const LineTimes times({"5 </Title>", "10 Line one", "15 Line two", "20 Line three"},
                          QLocale::c());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Due> table = {
        {9.8, 1, 0, false, kDisplayHeartbeatMs}, // paused or stopped
        {7.5, 1, 0, true, 500},                  // the next second
        {9.8, 1, 0, true, 200},                  // line one starts at 10
        {9.8, 0.5, 0, true, 400},                // slower music: later in wall time
        {9.8, 1.5, 0, true, 133},                // rounded down
        {9.9995, 1, 0, true, 0},                 // less than a millisecond: the next turn
        {10, 1, 0, true, 0},                     // at the line's time: it starts just after
        {9.9, 1, -0.05, true, 50},               // lines earlier by 50 ms
        {10.02, 1, 0.05, true, 30},              // lines later by 50 ms
        {25.3, 1, 0, true, 700},                 // after the last line: the seconds
        {nan, 1, 0, true, kDisplayHeartbeatMs},
        {9.8, 0, 0, true, kDisplayHeartbeatMs},
    };
    for (const Due& row : table) {
        SCOPED_TRACE(testing::Message()
                     << row.position << " at rate " << row.rate << " delay " << row.delay);
        EXPECT_EQ(MsToNextDisplayChange(times, {row.position, row.rate, row.delay, row.playing}),
                  row.ms);
    }
}

// Paused, the timer waits the heartbeat, over 900 ms; a change of play state or tempo rearms it at
// 0, and the tick that follows sets the real due time, up to 200 ms at 9.8 and over 300 ms at half
// tempo.
TEST_F(Display, TicksAreDueAtTheNextChangeAndTimelineChangesBringThemForward) {
    takeSong(song("Rain", "Me", fourLines()));
    music.setPosition(9.8);
    music.setPlayState(MediaPlayer::Paused);
    // Gives the zero-delay tick time to run and set the next one.
    QTest::qWait(20); // the tick the change asked for
    EXPECT_GT(core->displayTimer.remainingTime(), 900);

    music.setPlayState(MediaPlayer::Playing); // tells the display
    EXPECT_EQ(core->displayTimer.remainingTime(), 0);
    QTest::qWait(20);
    const int due = core->displayTimer.remainingTime();
    EXPECT_GT(due, 100);
    EXPECT_LE(due, 200);

    music.setTempo(50);
    EXPECT_EQ(core->displayTimer.remainingTime(), 0);
    QTest::qWait(20);
    EXPECT_GT(core->displayTimer.remainingTime(), 300);

    // The tick comes by itself, with no call from the test.
    music.setPosition(10.01);
    // No tickAt here, so only the timer can bring line two.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.lines[1].text == "Line two"; }, 2000));
}

// The position keeps rising while the tick reads it, so line one at 10 s begins during the tick;
// the timer must then be set within a millisecond so the line shows at the next turn.
TEST_F(Display, ALineStartingDuringATickIsShownAtTheNextTurn) {
    takeSong(song("Rain", "Me", fourLines()));
    music.setPosition(5.5);
    music.setPlayState(MediaPlayer::Playing);
    QTest::qWait(20); // the next tick is due at the next second
    // Each reading of the position finds the music 0.3 ms further on: the
    // line at 10 s starts while a tick runs.
    music.setPosition(9.9998);
    music.setAdvancePerRead(0.0003);
    core->displayTick();
    EXPECT_LE(core->displayTimer.remainingTime(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.lines[0].text == "Line one"; }, 200));
    // Reset so that later reads return a fixed position.
    music.setAdvancePerRead(0);
}

// A positive offset shows lines later and a negative one earlier: at 5.3 no offset already shows
// line one, while +500 ms still shows the title; 5000 is clamped and acts as 1000.
TEST_F(Display, LyricOffsetShowsLinesLaterOrEarlier) {
    takeSong(song("Rain", "Me", fourLines()));
    const struct {
        int offsetMs;
        double position;
        QString upper;
    } table[] = {
        {0, 5.3, "Line one"},    {500, 5.3, "Rain"},  {500, 5.6, "Line one"},
        {-500, 4.6, "Line one"}, {-500, 4.4, "Rain"}, {5000, 6.5, "Line one"}, // clamped to 1 s
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.offsetMs << " ms at " << row.position);
        core->setLyricOffsetMs(row.offsetMs);
        tickAt(row.position);
        EXPECT_EQ(view.lines[0].text, row.upper);
    }
    // The offset the core holds is the clamped value, not the one asked for.
    EXPECT_EQ(core->lyricOffsetMs(), PlayerCore::kMaxLyricOffsetMs);
}

// A background video that will not play is tried again at the heartbeat,
// not in a loop that eats the processor.
TEST_F(Display, VideoThatWillNotPlayIsNotRetriedInALoop) {
    // An empty URL leaves the video stopped after play, and retries wait the heartbeat, so in 300
    // ms play is called once or twice.
    takeSong(song("Rain", "Me", fourLines()));
    video.setURL(QString()); // plays nothing: play() leaves it stopped
    music.setPlayState(MediaPlayer::Paused);
    video.calls.clear();
    core->displayTick();
    QTest::qWait(300);
    EXPECT_GE(video.countOf("play"), 1);
    EXPECT_LE(video.countOf("play"), 2);

    // A video that stops at its end is put on again at once.
    video.setURL(QStringLiteral("/v.mp4"));
    QTest::qWait(20);
    video.calls.clear();
    // The fake reports the stop at the video's end, and play follows within the wait with no
    // display tick from the test.
    video.setPlayState(MediaPlayer::Stopped);
    ASSERT_TRUE(QTest::qWaitFor([&] { return video.countOf("play") == 1; }, 500));
    EXPECT_EQ(video.playState(), MediaPlayer::Playing);
}

} // namespace
