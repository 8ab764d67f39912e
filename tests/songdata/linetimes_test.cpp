/*
 * Checks LineTimes, a lookup built once from a song's timed lines, against hientai, the scan from
 * the end used as the reference, for which line index is current at a playback position. Inputs
 * include empty songs, out-of-order, unreadable, duplicate and negative times, and a NaN position.
 * nextChange is checked to be the last position where the current line still holds, or infinity
 * when none follows.
 */
#include "songdata/linetimes.h"
#include "songdata/timedline.h"

#include <QRandomGenerator>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The lookup must answer exactly as the scan from the end does, times out of
// order and unreadable ones included.
TEST(LineTimes, AnswersAsTheScanFromTheEnd) {
    const QList<QList<QByteArray>> songs = {
        {},
        {"5.000000 </Title>"},
        {"5.000000 </Title>", "10 a", "15 b", "20 c"},
        {"5 </Title>", "30 late", "10 early", "x unreadable", "20 mid", "", "nospace"},
        {"5 t", "10 a", "10 same", "10 again", "-3 negative"},
    };
    // The positions sit just before, on and after the times 5, 10 and 20, and add extremes and
    // NaN.
    const double positions[] = {-5,
                                0,
                                4.999,
                                5,
                                5.001,
                                10,
                                10.5,
                                15,
                                20,
                                20.001,
                                31,
                                1e9,
                                std::numeric_limits<double>::quiet_NaN()};
    for (const QList<QByteArray>& lines : songs) {
        const LineTimes times(lines, QLocale::c());
        for (double p : positions)
            EXPECT_EQ(times.current(p), hientai(p, lines, QLocale::c()))
                << "position " << p << " over " << lines.size() << " lines";
    }
}

// Up to nextChange the line stays; just past it another line is current.
TEST(LineTimes, NextChangeIsWhereTheCurrentLineChanges) {
    const QList<QList<QByteArray>> songs = {
        {},
        {"5.000000 </Title>", "10 a", "15 b", "20 c"},
        {"5 </Title>", "30 late", "10 early", "x unreadable", "20 mid", "", "nospace"},
        {"5 t", "10 a", "10 same", "10 again", "-3 negative"},
    };
    for (const QList<QByteArray>& lines : songs) {
        const LineTimes times(lines, QLocale::c());
        for (double p : {-5.0, 0.0, 5.0, 7.5, 10.0, 12.0, 20.0, 29.0, 31.0}) {
            const int now = times.current(p);
            const double next = times.nextChange(p);
            SCOPED_TRACE(testing::Message() << "position " << p << " over " << lines.size());
            // The next change is never earlier than the position asked about.
            ASSERT_GE(next, p);
            // Infinity means no later change, so even 1e12 gives the same line.
            if (std::isinf(next)) {
                EXPECT_EQ(times.current(1e12), now);
                continue;
            }
            // The change point is inclusive. At next the line is unchanged, and it differs only
            // just past it.
            EXPECT_EQ(times.current((p + next) / 2), now);
            EXPECT_EQ(times.current(next), now);
            EXPECT_NE(times.current(next + 1e-6), now);
        }
    }
}

TEST(LineTimes, AgreesWithTheScanOnRandomSongs) {
    // Seed 7 makes the 200 songs reproducible. Each has up to 11 lines with whole-second times
    // from 0 to 39. The half-second positions from -0.5 to 41.5 never equal a time.
    QRandomGenerator random(7);
    for (int song = 0; song < 200; ++song) {
        QList<QByteArray> lines;
        const int count = random.bounded(12);
        for (int i = 0; i < count; ++i)
            lines << QByteArray::number(random.bounded(40)) + " lyric";
        const LineTimes times(lines, QLocale::c());
        for (int p = -1; p <= 41; ++p)
            ASSERT_EQ(times.current(p + 0.5), hientai(p + 0.5, lines, QLocale::c()));
    }
}

TEST(LineTimes, ReadsTimesInTheGivenRegionalFormat) {
    const QList<QByteArray> lines = {"5,000000 </Title>", "10,5 a"};
    const LineTimes german(lines, QLocale(QLocale::German));
    EXPECT_EQ(german.current(10.4), 0);
    EXPECT_EQ(german.current(10.6), 1);
}

} // namespace
