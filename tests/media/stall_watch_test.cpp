/*
 * Checks when StallWatch decides to reopen a medium by feeding it synthetic looks and recording
 * the times observe returns true. Each case is a list of runs played back to back on one clock and
 * one position, one look a second. The position moves after each look, so a run's speed first
 * shows at the next run's first look. The cases show a 2 s first wait that doubles after each
 * reopen up to 60 s and is counted from the look after a reopen; pausing, buffering and sustained
 * movement start it over.
 */
#include "media/stallwatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One stretch of looks, one a second, up to and including `untilMs`. After
// each look the position moves by `speed` times the second.
struct Run {
    // Inclusive end time; the clock carries on from the previous run, so runs must be in ascending
    // order.
    qint64 untilMs;
    double speed;
    bool playing = true;
    bool ready = true;
    qint64 durationMs = 30000;
    qint64 jitterMs = 0; // added and taken away on alternate looks
};

struct StallCase {
    const char* label;
    qint64 startPositionMs;
    std::vector<Run> runs;
    std::vector<qint64> reopenTimesMs;
};

std::vector<qint64> reopensFor(const StallCase& c) {
    StallWatch watch;
    std::vector<qint64> reopens;
    qint64 now = 0;
    double position = double(c.startPositionMs);
    for (const Run& run : c.runs) {
        for (; now <= run.untilMs; now += 1000) {
            // Odd seconds add the jitter and even ones take it away: starting at 500 with 20, the
            // looks read 480, 520 and 480, and a reopen still comes at 2000.
            const qint64 jitter = (now / 1000) % 2 ? run.jitterMs : -run.jitterMs;
            const StallWatch::Look look{now, qint64(position) + jitter, run.durationMs, run.playing,
                                        run.ready};
            if (watch.observe(look))
                reopens.push_back(now);
            position += run.speed * 1000;
        }
    }
    return reopens;
}

class StallDecision : public ::testing::TestWithParam<StallCase> {};

TEST_P(StallDecision, ReopensExactlyWhenAPlayingMediumStopsMoving) {
    EXPECT_EQ(reopensFor(GetParam()), GetParam().reopenTimesMs);
}

const StallCase kStallCases[] = {
    {"MovingMediumIsLeftAlone", 0, {{20000, 1.0}}, {}},
    {"StuckAtFirstFrameIsReopenedAfterTwoSecondsThenLater", 40, {{10000, 0.0}}, {2000, 7000}},
    {"StallingForeverBacksOffUpToAMinute",
     0,
     {{200000, 0.0}},
     {2000, 7000, 16000, 33000, 66000, 127000, 188000}},
    {"JitterBelowFiftyMillisecondsIsNoProgress", 500, {{3000, 0.0, true, true, 30000, 20}}, {2000}},
    {"PausedMediumIsLeftAlone", 1000, {{10000, 0.0, false}}, {}},
    {"LoadingOrBufferingMediumIsLeftAlone", 0, {{10000, 0.0, true, false}}, {}},
    {"MediumRestingAtItsEndIsLeftAlone", 29800, {{10000, 0.0}}, {}},
    {"MediumWithoutDurationIsLeftAlone", 0, {{10000, 0.0, true, true, 0}}, {}},
    {"PauseStartsTheCountAgain", 0, {{1000, 0.0}, {2000, 0.0, false}, {5000, 0.0}}, {5000}},
    {"BufferingStartsTheCountAgain",
     0,
     {{1000, 0.0}, {2000, 0.0, true, false}, {5000, 0.0}},
     {5000}},
    {"SeekingBackIsProgress", 20000, {{10000, -0.5}}, {}},
    {"MediumMovingTenSecondsAfterAReopenStartsOverAtTwoSeconds",
     0,
     {{2000, 0.0}, {14000, 1.0}, {20000, 0.0}},
     {2000, 17000}},
    {"MediumMovingBrieflyAfterAReopenKeepsTheBackOff",
     0,
     {{2000, 0.0}, {6000, 1.0}, {20000, 0.0}},
     {2000, 11000, 20000}},
};

INSTANTIATE_TEST_SUITE_P(Looks, StallDecision, ::testing::ValuesIn(kStallCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(StallWatch, ResetForgetsTheBackOff) {
    StallWatch watch;
    int reopens = 0;
    for (qint64 now = 0; now <= 7000; now += 1000)
        reopens += watch.observe({now, 0, 30000, true, true});
    ASSERT_EQ(reopens, 2);
    EXPECT_EQ(watch.retries(), 2);
    // Reopens at 2000 and 7000 have doubled the wait twice.
    EXPECT_EQ(watch.currentWaitMs(), 8000);

    watch.reset();
    EXPECT_EQ(watch.retries(), 0);
    EXPECT_EQ(watch.currentWaitMs(), 2000);
    EXPECT_FALSE(watch.observe({8000, 0, 30000, true, true}));
    EXPECT_FALSE(watch.observe({9000, 0, 30000, true, true}));
    // After reset the look at 8000 starts a new 2 s count.
    EXPECT_TRUE(watch.observe({10000, 0, 30000, true, true}));
}

TEST(StallWatch, PolicySetsTheWaitAndTheCap) {
    StallWatch::Policy policy;
    policy.stallMs = 500;
    policy.maxWaitMs = 1500;
    StallWatch watch(policy);
    std::vector<qint64> reopens;
    // Looks every 250 ms; the wait doubles from stallMs but never exceeds maxWaitMs.
    for (qint64 now = 0; now <= 10000; now += 250)
        if (watch.observe({now, 0, 30000, true, true}))
            reopens.push_back(now);
    // Waits of 500, 1000, then 1500 ms, each counted from the look after a reopen.
    EXPECT_EQ(reopens, (std::vector<qint64>{500, 1750, 3500, 5250, 7000, 8750}));
}

} // namespace
