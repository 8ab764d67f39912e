/*
 * DisplayFor chooses the two shown lines: at -1 the title sits above without a colour and the
 * author below in kAuthorColour; later, odd lyric lines go above and even ones below, the line at
 * the current index takes the first colour and the other slot the second, and lines past the end
 * show as empty text.
 */
#include "suite/lyricdisplay.h"

#include <gtest/gtest.h>

namespace {

// The title line and three lines: which line shows where, in which colour.
TEST(LyricDisplay, OddLinesAboveEvenLinesBelowTheSungOneActive) {
    const QList<QByteArray> lines = {"5 </Title>", "10 one", "15 two", "20 three"};
    constexpr DisplayColours colours{1, 2};
    const struct {
        int current;
        DisplayedLines shown;
    } cases[] = {
        {-1, {"Title", std::nullopt, "Author", kAuthorColour}},
        {0, {"one", 2u, "two", 2}},
        {1, {"one", 1u, "two", 2}},
        {2, {"three", 2u, "two", 1}},
        {3, {"three", 1u, "", 2}},
        {7, {"", 1u, "", 2}}, // past the end: empty texts
    };
    for (const auto& c : cases) {
        const DisplayedLines shown = DisplayFor(c.current, "Title", "Author", lines, colours);
        EXPECT_EQ(shown.upper, c.shown.upper) << c.current;
        EXPECT_EQ(shown.upperColour, c.shown.upperColour) << c.current;
        EXPECT_EQ(shown.lower, c.shown.lower) << c.current;
        EXPECT_EQ(shown.lowerColour, c.shown.lowerColour) << c.current;
    }
}

} // namespace
