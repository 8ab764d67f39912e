#pragma once

#include "lyricformats/song.h"

#include <QList>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

// A line as the tests expect it: its time (none: not timed) and its text.
struct ExpectedLine {
    std::optional<double> time;
    QString text;
};

inline void ExpectLines(const Song& song, const QList<ExpectedLine>& expected,
                        double tolerance = 1e-9) {
    ASSERT_EQ(song.lines.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const LyricLine& line = song.lines.at(i);
        EXPECT_EQ(line.text, expected.at(i).text);
        ASSERT_EQ(line.time.has_value(), expected.at(i).time.has_value());
        if (line.time) {
            EXPECT_NEAR(*line.time, *expected.at(i).time, tolerance);
        }
    }
}
