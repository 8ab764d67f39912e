/*
 * Tests the helpers that read a timed song line: gettime takes the text before the first space and
 * getloi the rest, while hientai returns the index of the last line, in table order, whose
 * readable time lies strictly before the position, or -1.
 */
#include "songdata/timedline.h"

#include <gtest/gtest.h>

namespace {

using Lines = QList<QByteArray>;

TEST(TimedLine, GettimeAndGetloi) {
    struct Case {
        QByteArray line;
        QByteArray time;
        QByteArray lyric;
    };
    // Only the first space separates the two parts, so "12.5  lead blank" keeps one leading blank,
    // a line with no space is all lyric, and "7 " has an empty lyric.
    const Case cases[] = {
        {"5.000000 </Title>", "5.000000", "</Title>"},
        {"12.5 one two  three", "12.5", "one two  three"},
        {"12.5  lead blank", "12.5", " lead blank"},
        {"nolyric", "", "nolyric"},
        {"", "", ""},
        {"7 ", "7", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gettime(c.line), c.time) << c.line.toStdString();
        EXPECT_EQ(getloi(c.line), c.lyric) << c.line.toStdString();
    }
}

TEST(TimedLine, HientaiFollowsTheTable) {
    const Lines song = {"5 </Title>", "10 one", "15 two", "20 three"};
    const QLocale c = QLocale::c();
    struct Case {
        double position;
        int index;
    };
    // A line starts only once its time is strictly passed: at 10 the line stamped 10 has not
    // begun, so the index stays 0, and at 5.001 the title line at 5 becomes index 0.
    const Case cases[] = {{0, -1}, {5, -1}, {5.001, 0}, {7, 0},  {10, 0},
                          {12, 1}, {15, 1}, {17, 2},    {20, 2}, {25, 3}};
    for (const Case& k : cases)
        EXPECT_EQ(hientai(k.position, song, c), k.index) << k.position;

    EXPECT_EQ(hientai(100, {}, c), -1);
    EXPECT_EQ(hientai(0, {"0 start"}, c), -1);
    EXPECT_EQ(hientai(5, {"5.000000 </Title>"}, c), -1);
    EXPECT_EQ(hientai(5.5, {"5.000000 </Title>"}, c), 0);
}

TEST(TimedLine, HientaiOnUnorderedAndEqualTimes) {
    const QLocale c = QLocale::c();
    // Table order wins over time order: at 15, "5 a" and "10 c" have both started, and the later
    // index, 2, is returned.
    EXPECT_EQ(hientai(15, {"5 a", "20 b", "10 c"}, c), 2);
    EXPECT_EQ(hientai(11, {"5 a", "10 b", "10 c"}, c), 2);
}

TEST(TimedLine, LinesWithoutReadableTimeNeverStart) {
    const QLocale c = QLocale::c();
    const Lines song = {"5 </Title>", "abc not a time", "", "nolyric", "12 ok", "x1 bad"};
    EXPECT_EQ(hientai(100, song, c), 4);
    EXPECT_EQ(hientai(8, song, c), 0);
}

TEST(TimedLine, EitherDecimalSeparatorReadsInEveryRegion) {
    const Lines song = {"5 </Title>", "12,5 comma", "20.25 stop"};
    for (const QLocale& region :
         {QLocale(QLocale::German), QLocale(QLocale::English), QLocale::c()}) {
        EXPECT_EQ(hientai(12.4, song, region), 0) << region.name().toStdString();
        EXPECT_EQ(hientai(12.6, song, region), 1) << region.name().toStdString();
        EXPECT_EQ(hientai(20.3, song, region), 2) << region.name().toStdString();
    }
}

} // namespace
