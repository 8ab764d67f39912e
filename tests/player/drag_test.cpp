/*
 * Checks that dragging a window turns cursor movement into window positions. The first tests use
 * the WindowDrag arithmetic alone; the last drives a player window through its timer. A press
 * records the cursor in pixels and the window position in twips. Each later cursor reading gives
 * the press position plus the offset, at 15 twips to a pixel, as the table's numbers show.
 */
#include "player/windowdrag.h"
#include "windowfixture.h"

namespace {

TEST(WindowDrag, FollowsTheCursorFromWhereThePressWas) {
    struct Row {
        QPoint cursor;
        WindowDrag::Position twips;
        QPoint pixels;
    };
    WindowDrag drag;
    // From this press, cursor (410, 295) has moved by (10, -5) pixels, which is (150, -75) twips:
    // 1500 + 150 = 1650 and 3000 - 75 = 2925, or 110 and 195 pixels.
    drag.press({400, 300}, 1500, 3000);
    const std::vector<Row> table = {
        {{400, 300}, {1500, 3000}, {100, 200}}, // held without moving
        {{410, 295}, {1650, 2925}, {110, 195}},
        {{0, 0}, {-4500, -1500}, {-300, -100}}, // off the screen's top left
        {{1990, 1100}, {25350, 15000}, {1690, 1000}},
    };
    for (const Row& row : table) {
        EXPECT_EQ(drag.position(row.cursor), row.twips);
        EXPECT_EQ(drag.pixelPosition(row.cursor), row.pixels);
    }
    // Each position is taken against the press, whatever came before.
    EXPECT_EQ(drag.position({400, 300}), (WindowDrag::Position{1500, 3000}));
}

TEST(WindowDrag, KeepsSinglePrecision) {
    WindowDrag drag;
    drag.press({0, 0}, 16777216.0f, 0);
    // 16777216 + 15 is not a single-precision number: it rounds to even.
    EXPECT_EQ(drag.position({1, 0}).left, 16777216.0f + 16.0f);
}

class Drag : public WindowFixture {};

TEST_F(Drag, TitleBarPressDragsAndMakesTheWindowTopmost) {
    startPlayer();
    QPoint cursor(500, 400);
    window->setCursorSource([&cursor] { return cursor; });
    window->move(100, 50);
    const WId before = window->winId();

    // A right press with Shift on the image starts the drag; the timer is set to tick every
    // millisecond, but the window moves only when dragTick runs.
    QTest::mousePress(find<ClickImage>("Image1"), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_TRUE(window->dragTimer().isActive());
    EXPECT_EQ(window->dragTimer().interval(), 1);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);

    window->dragTick(); // held without moving
    EXPECT_EQ(window->pos(), QPoint(100, 50));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->winId(), before);

    // A move of (60, -20) from the press takes the window from (100, 50) to (160, 30).
    cursor = {560, 380};
    window->dragTick();
    EXPECT_EQ(window->pos(), QPoint(160, 30));

    QTest::mouseRelease(find<ClickImage>("Image1"), Qt::RightButton, {}, QPoint(-300, 200));
    EXPECT_FALSE(window->dragTimer().isActive());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
}

} // namespace
