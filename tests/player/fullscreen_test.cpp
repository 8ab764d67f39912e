// Full screen: the singing view takes the video picture and gives it back
// exactly where it was, shows the two lines in their colours on the text
// background, scaled to the screen, and asks to leave on Esc, F11,
// Alt+Enter and a double click; the switch drives it from the window.
#include "common/widgets/fittinglabel.h"
#include "player/fullscreenlayout.h"
#include "player/fullscreenswitch.h"
#include "player/fullscreenview.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Lets googletest print QString values in failure messages as quoted text; it sits in the global
// namespace, QString's own, so argument-dependent lookup finds it.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A video picture that counts the presses and double clicks it gets; it
// takes them or lets them go up to its parent, as a real one may.
class TestVideo : public QWidget {
public:
    explicit TestVideo(QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("video"));
    }
    int presses = 0;
    int doubleClicks = 0;
    // False leaves each press and double click unaccepted, so Qt passes it on to the parent
    // widget, which is the view while in full screen.
    bool takesClicks = false;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        event->setAccepted(takesClicks);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        ++doubleClicks;
        event->setAccepted(takesClicks);
    }
};

// Watches a widget's mouse events the way the media player does.
class PressWatch : public QObject {
public:
    int presses = 0;
    int doubleClicks = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        presses += event->type() == QEvent::MouseButtonPress;
        doubleClicks += event->type() == QEvent::MouseButtonDblClick;
        // Returning false lets every event go on to the widget; each counter grows only when the
        // event type matches.
        return false;
    }
};

// A press, a release, the double click and its release.
void DoubleClick(QWidget* widget, QPoint at = {}) {
    // All four events go to the same local point; the default null point makes QTest use the
    // widget's centre.
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// Waits until `window` has the keyboard. QWidget::isActiveWindow() also
// holds for a window over the active one, which gets no keys.
bool HasKeyboard(QWidget* window) {
    // qWaitFor keeps processing events until the condition holds or its default timeout passes,
    // and then returns false.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Searches depth first through nested layouts and returns the one that holds the widget directly,
// or null when there is no layout or no match; in the Nested case the outer box misses and the
// inner box is found as its second item.
QLayout* HoldingLayout(QLayout* layout, QWidget* widget) {
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* found = HoldingLayout(layout->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

// Where a widget sits: parent, place among its siblings, layout slot.
QString Slot(QWidget* widget) {
    // The text is compared before entering and after leaving, so any part of the slot that leave
    // fails to restore shows up as a difference.
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return QStringLiteral("no parent");
    // Direct children are listed in stacking order, raised ones last, so the index records whether
    // the widget lay below or above its siblings.
    const QWidgetList siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QString text =
        parent->objectName() + QStringLiteral(" stacked %1").arg(siblings.indexOf(widget));
    QLayout* layout = HoldingLayout(parent->layout(), widget);
    if (!layout)
        return text;
    const int index = layout->indexOf(widget);
    // The alignment is read from the layout item that holds the widget.
    text += QStringLiteral(" in %1 aligned %2")
                .arg(layout->objectName())
                .arg(int(layout->itemAt(index)->alignment()));
    // Grids and forms place by cell; the others by index.
    if (auto* box = qobject_cast<QBoxLayout*>(layout))
        text += QStringLiteral(" at %1 stretch %2").arg(index).arg(box->stretch(index));
    // A grid slot is its row, column and both spans; the Grid case puts the video at row 1
    // spanning two columns.
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row, column, rows, columns;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        text += QStringLiteral(" cell %1 %2 %3 %4").arg(row).arg(column).arg(rows).arg(columns);
    }
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(widget, &row, &role);
        text += QStringLiteral(" row %1 role %2").arg(row).arg(int(role));
    }
    // For a stack, whether the video is the current page is part of the slot, which is what tells
    // the StackedShown and StackedHidden cases apart.
    if (auto* stack = qobject_cast<QStackedLayout*>(layout))
        text +=
            QStringLiteral(" at %1 current %2").arg(index).arg(stack->currentWidget() == widget);
    return text;
}

// The parent takes ownership; the name shows up in Slot's text when the filler is a parent, as the
// frame is.
QWidget* Filler(QWidget* parent, const char* name) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// An application palette with a dark window and light text, against which the view must keep its
// own line and background colours.
QPalette DarkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    return dark;
}

// The window holding the video picture, and the view.
class FullScreenViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.setObjectName(QStringLiteral("home"));
        home.setGeometry(50, 60, 640, 480);
    }

    FittingLabel* line(const char* name) { return view.findChild<FittingLabel*>(name); }
    QWidget* strip() { return view.findChild<QWidget*>(QStringLiteral("fullScreenStrip")); }

    QWidget home;
    TestVideo* video = new TestVideo(&home);
    // Members are destroyed in reverse order, so the view goes first and can send the video back
    // to home, which owns it, before home is destroyed.
    FullScreenView view;
};

} // namespace

// ---- Layout ----

struct LayoutCase {
    QSize screen;
    double scale;
    // strip is in screen coordinates; upper and lower are in the strip's own coordinates, which is
    // why the test checks lower against a rectangle at the origin with the strip's size.
    QRect strip, upper, lower;
};

class FullScreenLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(FullScreenLayoutTest, ScalesTheWindowPictureIntoTheScreen) {
    const LayoutCase& c = GetParam();
    // Every size of the window's own picture grows by the scale: at 2.306 the 60-pixel strip
    // becomes 139 pixels and starts at 1080 - 139 = 941, and the 25-pixel lines become 58, the
    // lower one starting at 62.
    const FullScreenLayout layout = FullScreenLayout::forScreen(c.screen);
    EXPECT_NEAR(layout.scale, c.scale, 1e-3);
    EXPECT_EQ(layout.strip, c.strip);
    EXPECT_EQ(layout.upper, c.upper);
    EXPECT_EQ(layout.lower, c.lower);
    // At the bottom, full width, the lines one above the other inside it.
    EXPECT_EQ(layout.strip.bottom(), c.screen.height() - 1);
    // The strip must start below the middle of the screen, whatever the screen's shape.
    EXPECT_GT(layout.strip.top(), c.screen.height() / 2);
    EXPECT_TRUE(QRect(QPoint(), layout.strip.size()).contains(layout.lower));
    EXPECT_LT(layout.upper.bottom(), layout.lower.top());
}

// The scale is held to whichever side of the screen is shorter for the picture: for 1920x1080 the
// height, for the upright 1080x1920 the width, 1080 / 569 ≈ 1.898.
INSTANTIATE_TEST_SUITE_P(
    Screens, FullScreenLayoutTest,
    ::testing::Values(
        // The window's own picture: the window's strip and lines.
        LayoutCase{{569, 468}, 1.0, {0, 408, 569, 60}, {0, 0, 569, 25}, {0, 27, 569, 25}},
        LayoutCase{{800, 600}, 1.281, {0, 523, 800, 77}, {0, 0, 800, 32}, {0, 35, 800, 32}},
        LayoutCase{{1920, 1080}, 2.306, {0, 941, 1920, 139}, {0, 0, 1920, 58}, {0, 62, 1920, 58}},
        LayoutCase{
            {3840, 2160}, 4.612, {0, 1882, 3840, 278}, {0, 0, 3840, 115}, {0, 125, 3840, 115}},
        // Upright: the width holds the picture.
        LayoutCase{
            {1080, 1920}, 1.898, {0, 1805, 1080, 115}, {0, 0, 1080, 47}, {0, 51, 1080, 47}}));

TEST(FullScreenLayout, NoScreenLeavesTheScaleAlone) {
    // An empty size or a zero width gives scale 1.0 rather than a zero or undefined ratio.
    EXPECT_EQ(FullScreenLayout::forScreen({}).scale, 1.0);
    EXPECT_EQ(FullScreenLayout::forScreen({0, 1080}).scale, 1.0);
}

TEST(FullScreenLayout, ScaledFontKeepsItsFaceAndScalesItsSize) {
    QFont points(QStringLiteral("DejaVu Sans"));
    points.setPointSizeF(14.25);
    points.setBold(true);
    points.setItalic(true);
    QFont pixels(QStringLiteral("DejaVu Sans"));
    pixels.setPixelSize(20);

    // A point size scales exactly, 14.25 * 2 = 28.5; a pixel size stays an integer, so 20 * 1.5 =
    // 30, while 20 * 0.01 = 0.2 is held at 1 pixel.
    const QFont scaledPoints = ScaledFont(points, 2.0);
    EXPECT_DOUBLE_EQ(scaledPoints.pointSizeF(), 28.5);
    EXPECT_EQ(scaledPoints.family(), points.family());
    EXPECT_TRUE(scaledPoints.bold());
    EXPECT_TRUE(scaledPoints.italic());
    EXPECT_EQ(ScaledFont(pixels, 1.5).pixelSize(), 30);
    EXPECT_EQ(ScaledFont(pixels, 0.01).pixelSize(), 1);
    // A zero, negative or NaN scale must return a font equal to the one given.
    for (double unusable : {0.0, -1.0, std::nan("")})
        EXPECT_EQ(ScaledFont(points, unusable), points) << unusable;
}

// ---- The video goes into the view and back to its slot ----

struct SlotCase {
    // The name becomes the test's suffix through the name generator, so it must be letters and
    // digits only.
    const char* name;
    // Puts the video into `home`.
    std::function<void(QWidget& home, QWidget* video)> place;
};

class FullScreenSlotTest : public FullScreenViewTest,
                           public ::testing::WithParamInterface<SlotCase> {};

TEST_P(FullScreenSlotTest, LeaveReturnsTheVideoToItsParentSlotAndGeometry) {
    GetParam().place(home, video);
    // Showing home and activating its layout settle the video's geometry before it is recorded,
    // since layouts otherwise apply on a later event.
    home.show();
    if (home.layout())
        home.layout()->activate();
    const QString slot = Slot(video);
    const QRect geometry = video->geometry();
    const bool hidden = video->isHidden();
    QWidget* parent = video->parentWidget();

    view.enter(video, nullptr);
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(view.isFullScreen());
    EXPECT_EQ(video->parentWidget(), &view);
    EXPECT_EQ(video->geometry(), view.rect());
    EXPECT_TRUE(video->isVisible());
    EXPECT_EQ(HoldingLayout(home.layout(), video), nullptr);
    // The strip lies in front of the video.
    const QWidgetList children = view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // A later index in the stacking order means the strip is drawn over the video.
    EXPECT_GT(children.indexOf(strip()), children.indexOf(video));

    view.leave();
    // leave puts the video back into its layout; activating again applies the layout's geometry
    // before it is compared.
    if (home.layout())
        home.layout()->activate();
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(video->parentWidget(), parent);
    EXPECT_EQ(Slot(video), slot);
    EXPECT_EQ(video->geometry(), geometry);
    EXPECT_EQ(video->isHidden(), hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Homes, FullScreenSlotTest,
    ::testing::Values(SlotCase{"Placed",
                               [](QWidget& home, QWidget* video) {
                                   // In a frame, between a sibling below and one above.
                                   auto* frame = Filler(&home, "frame");
                                   frame->setGeometry(40, 32, 569, 489);
                                   Filler(frame, "below");
                                   // The video becomes a child after below and before above, so
                                   // its stacking index, 1, is what leave must restore; there is
                                   // no layout here.
                                   video->setParent(frame);
                                   video->setGeometry(0, 0, 569, 408);
                                   Filler(frame, "above")->setGeometry(0, 408, 569, 60);
                               }},
                      SlotCase{"Box",
                               [](QWidget& home, QWidget* video) {
                                   auto* box = new QVBoxLayout(&home);
                                   box->setObjectName(QStringLiteral("box"));
                                   box->addWidget(Filler(&home, "a"), 1);
                                   // Stretch 3 and centred alignment are both part of the recorded
                                   // slot, so leave must put both back.
                                   box->addWidget(video, 3, Qt::AlignHCenter);
                                   box->addWidget(Filler(&home, "b"), 1);
                               }},
                      SlotCase{"Nested",
                               [](QWidget& home, QWidget* video) {
                                   auto* outer = new QVBoxLayout(&home);
                                   outer->addWidget(Filler(&home, "a"));
                                   auto* inner = new QHBoxLayout;
                                   inner->setObjectName(QStringLiteral("inner"));
                                   outer->addLayout(inner);
                                   inner->addWidget(Filler(&home, "b"));
                                   // The video lies in a layout nested in home's layout, so
                                   // HoldingLayout has to search the inner box.
                                   inner->addWidget(video, 2);
                                   inner->addWidget(Filler(&home, "c"));
                               }},
                      SlotCase{"Grid",
                               [](QWidget& home, QWidget* video) {
                                   auto* grid = new QGridLayout(&home);
                                   grid->setObjectName(QStringLiteral("grid"));
                                   grid->addWidget(Filler(&home, "a"), 0, 0, 1, 2);
                                   // The two-column span and top alignment must come back with the
                                   // cell.
                                   grid->addWidget(video, 1, 0, 1, 2, Qt::AlignTop);
                                   grid->addWidget(Filler(&home, "b"), 2, 1);
                               }},
                      SlotCase{"Form",
                               [](QWidget& home, QWidget* video) {
                                   auto* form = new QFormLayout(&home);
                                   form->setObjectName(QStringLiteral("form"));
                                   form->addRow(QStringLiteral("one"), Filler(&home, "a"));
                                   // The video is the field of the middle row; Slot records its
                                   // row and role.
                                   form->addRow(QStringLiteral("two"), video);
                                   form->addRow(QStringLiteral("three"), Filler(&home, "b"));
                               }},
                      SlotCase{"StackedShown",
                               [](QWidget& home, QWidget* video) {
                                   auto* stack = new QStackedLayout(&home);
                                   stack->setObjectName(QStringLiteral("stack"));
                                   stack->addWidget(Filler(&home, "a"));
                                   stack->addWidget(video);
                                   stack->addWidget(Filler(&home, "b"));
                                   stack->setCurrentWidget(video);
                               }},
                      SlotCase{"StackedHidden",
                               [](QWidget& home, QWidget* video) {
                                   // Without setCurrentWidget the first page stays current, so the
                                   // video starts hidden and must come back hidden and not
                                   // current.
                                   auto* stack = new QStackedLayout(&home);
                                   stack->setObjectName(QStringLiteral("stack"));
                                   stack->addWidget(Filler(&home, "a"));
                                   stack->addWidget(video);
                                   stack->addWidget(Filler(&home, "b"));
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullScreenViewTest, APaintedVideoComesBackWithoutAWindowOfItsOwn) {
    home.show();
    view.enter(video, nullptr);
    view.leave();
    // After a full round, neither the video nor the strip may have been given a native window;
    // internalWinId is 0 when none exists.
    EXPECT_EQ(video->internalWinId(), 0u);
    EXPECT_FALSE(video->testAttribute(Qt::WA_NativeWindow));
    EXPECT_FALSE(strip()->testAttribute(Qt::WA_NativeWindow));
}

struct PictureCase {
    const char* name;
    std::function<void(QWidget* video)> make;
};

class FullScreenPictureTest : public FullScreenViewTest,
                              public ::testing::WithParamInterface<PictureCase> {};

TEST_P(FullScreenPictureTest, OverAVideoWithAWindowTheStripHasOneToo) {
    // Here the video has a native window of its own, either by attribute or by holding a QWindow
    // container sized to fill it.
    GetParam().make(video);
    home.show();
    view.enter(video, nullptr);
    // A painted widget is drawn beneath a sibling that has a native window, so the strip gets its
    // own to stay in front of such a video.
    EXPECT_NE(strip()->internalWinId(), 0u);
    const QWidgetList children = view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_GT(children.indexOf(strip()), children.indexOf(video));
    view.leave();
    EXPECT_EQ(video->parentWidget(), &home);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, FullScreenPictureTest,
    ::testing::Values(
        PictureCase{"Native", [](QWidget* video) { video->setAttribute(Qt::WA_NativeWindow); }},
        PictureCase{"HoldingAWindow",
                    [](QWidget* video) {
                        QWidget::createWindowContainer(new QWindow, video)->resize(video->size());
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullScreenViewTest, EnteringTwiceAndLeavingTwiceIsHarmless) {
    video->setGeometry(10, 20, 300, 200);
    home.show();
    view.enter(video, nullptr);
    // The second enter with the same video changes nothing: had it recorded the slot again, it
    // would have saved the place inside the view, and leave could not return to (10, 20, 300,
    // 200).
    view.enter(video, nullptr);
    EXPECT_EQ(video->parentWidget(), &view);
    view.leave();
    EXPECT_EQ(video->parentWidget(), &home);
    EXPECT_EQ(video->geometry(), QRect(10, 20, 300, 200));
    EXPECT_TRUE(video->isVisible());
    // A leave with nothing entered does nothing.
    view.leave();
    EXPECT_EQ(video->parentWidget(), &home);
    EXPECT_FALSE(view.isVisible());
}

TEST_F(FullScreenViewTest, AnotherVideoSendsTheFirstHome) {
    auto* other = new TestVideo(&home);
    other->setGeometry(5, 5, 50, 50);
    video->setGeometry(10, 20, 300, 200);
    home.show();
    view.enter(video, nullptr);
    // Entering with a different video first sends the current one back to its own slot and
    // geometry.
    view.enter(other, nullptr);
    EXPECT_EQ(video->parentWidget(), &home);
    EXPECT_EQ(video->geometry(), QRect(10, 20, 300, 200));
    EXPECT_EQ(other->parentWidget(), &view);
    view.leave();
    EXPECT_EQ(other->parentWidget(), &home);
    EXPECT_EQ(other->geometry(), QRect(5, 5, 50, 50));
}

TEST_F(FullScreenViewTest, TheViewNeverTakesAWindowItLiesIn) {
    FullScreenView inner(&home);
    // home is an ancestor of the view; making it the view's child would make a widget its own
    // ancestor, so the view refuses it and keeps no video.
    inner.enter(&home, nullptr);
    EXPECT_EQ(home.parentWidget(), nullptr);
    EXPECT_EQ(inner.video(), nullptr);
    inner.leave();
}

// ---- No video, or a video that goes away ----

TEST_F(FullScreenViewTest, NoVideoShowsTheLinesOnBlack) {
    view.setLineText(PlayerView::Upper, QStringLiteral("Xuân"));
    view.enter(nullptr, nullptr);
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(strip()->isVisible());
    const QImage picture = view.grab().toImage();
    // The point at a quarter of the height lies above the strip, which starts below the middle, so
    // it shows the background, not a line.
    EXPECT_EQ(picture.pixelColor(view.width() / 2, view.height() / 4), QColor(Qt::black));
    view.leave();
    EXPECT_FALSE(view.isVisible());
}

TEST_F(FullScreenViewTest, AVideoDestroyedInFullScreenLeavesTheLinesOnBlack) {
    home.show();
    view.setLineText(PlayerView::Lower, QStringLiteral("Mùa thu"));
    view.enter(video, nullptr);
    // The video dies while in the view; the view must drop it and still take a new font and size
    // without touching it.
    delete video;
    video = nullptr;
    EXPECT_EQ(view.video(), nullptr);
    view.setLineFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    view.resize(700, 500);
    const QImage picture = view.grab().toImage();
    EXPECT_EQ(picture.pixelColor(view.width() / 2, view.height() / 4), QColor(Qt::black));
    EXPECT_TRUE(strip()->isVisible());
    view.leave();
    view.enter(nullptr, nullptr);
    view.leave();
    // With the video gone, home has no children left, so leaving and entering again leave nothing
    // behind in it.
    EXPECT_TRUE(home.findChildren<QWidget*>().isEmpty());
}

TEST_F(FullScreenViewTest, AVideoWhoseWindowWentAwayIsLeftWithoutParent) {
    auto window = std::make_unique<QWidget>();
    auto* video2 = new TestVideo(window.get());
    window->show();
    view.enter(video2, nullptr);
    // The window that owned the video is destroyed while the video is in the view, so leave has no
    // home to return it to: it stays parentless and hidden, and the test deletes it itself.
    window.reset();
    view.leave();
    EXPECT_EQ(video2->parentWidget(), nullptr);
    EXPECT_TRUE(video2->isHidden());
    delete video2;
}

TEST_F(FullScreenViewTest, DestroyingTheViewSendsTheVideoHome) {
    home.show();
    auto other = std::make_unique<FullScreenView>();
    other->enter(video, nullptr);
    // Destroying a view in full screen returns the video home, shown, as leave would.
    other.reset();
    EXPECT_EQ(video->parentWidget(), &home);
    EXPECT_TRUE(video->isVisible());
}

// ---- The lines ----

TEST_F(FullScreenViewTest, LinesShowTextsColoursAndBackgroundInTheLowerPart) {
    // Markup, an entity and wildcard characters must come through as written: the labels use plain
    // text, so nothing is interpreted.
    const QString upper = QStringLiteral("<b>Tình</b> ca ? * [ ] \"'");
    const QString lower = QStringLiteral("Người ơi &amp; <i>x</i>");
    view.setLine(PlayerView::Upper, upper, 0x00FFFFFF);
    view.setLineText(PlayerView::Lower, lower);
    view.setLineColor(PlayerView::Lower, 0x0000C000);
    // Colours are given as 0x00BBGGRR: 0x00FF8000 has blue 0xFF, green 0x80 and red 0, the
    // QColor(0, 0x80, 0xFF) expected for the strip.
    view.setTextBackground(0x00FF8000);
    view.enter(video, nullptr);

    FittingLabel* line1 = line("fullScreenLine1");
    FittingLabel* line2 = line("fullScreenLine2");
    ASSERT_TRUE(line1 && line2 && strip());
    EXPECT_EQ(line1->text(), upper);
    EXPECT_EQ(line2->text(), lower);
    EXPECT_EQ(line1->textFormat(), Qt::PlainText);
    EXPECT_EQ(line2->textFormat(), Qt::PlainText);
    EXPECT_EQ(line1->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(line2->palette().color(QPalette::WindowText), QColor(0, 0xC0, 0));
    EXPECT_EQ(strip()->palette().color(QPalette::Window), QColor(0, 0x80, 0xFF));
    // autoFillBackground makes the strip paint its window colour, which the pixel check below
    // relies on.
    EXPECT_TRUE(strip()->autoFillBackground());
    EXPECT_EQ(line1->parentWidget(), strip());
    EXPECT_EQ(line2->parentWidget(), strip());

    // The strip spans the bottom of the screen, over the video's lower part.
    const QRect band = strip()->geometry();
    EXPECT_EQ(band, FullScreenLayout::forScreen(view.size()).strip);
    EXPECT_EQ(band.width(), view.width());
    EXPECT_EQ(band.bottom(), view.rect().bottom());
    EXPECT_GT(band.top(), view.height() / 2);
    // The video fills the view, so the strip covers its lower part.
    EXPECT_TRUE(video->geometry().contains(band));
    EXPECT_LT(line1->geometry().bottom(), line2->geometry().top());

    // The strip shows its colour where no letter is.
    const QImage picture = view.grab().toImage();
    // Two pixels in from the strip's left and bottom edges no letter is drawn, so the pixel is the
    // strip colour.
    EXPECT_EQ(picture.pixelColor(2, band.bottom() - 2), QColor(0, 0x80, 0xFF));
}

TEST_F(FullScreenViewTest, TheFontScalesWithTheScreen) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    view.setLineFont(font);
    // Entering on the primary screen sizes the view to that screen and scales the line fonts by
    // the layout scale for that size.
    view.enter(video, QGuiApplication::primaryScreen());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    ASSERT_EQ(view.size(), screen);
    const double scale = FullScreenLayout::forScreen(screen).scale;
    // A screen no larger than the window's picture would give scale 1 and prove nothing here.
    ASSERT_GT(scale, 1.0);
    for (const char* name : {"fullScreenLine1", "fullScreenLine2"}) {
        EXPECT_NEAR(line(name)->font().pointSizeF(), 14.25 * scale, 1e-6) << name;
        EXPECT_EQ(line(name)->font().family(), font.family());
        EXPECT_TRUE(line(name)->font().bold());
    }

    // A screen twice as large draws twice as large.
    view.showNormal();
    view.resize(screen * 2);
    // Twice the size doubles both ratios and so the scale: 14.25 * scale * 2.
    EXPECT_NEAR(line("fullScreenLine1")->font().pointSizeF(), 14.25 * scale * 2, 0.05);
    EXPECT_EQ(strip()->height(), FullScreenLayout::forScreen(screen * 2).strip.height());

    // A new font takes the scale at once.
    font.setPointSizeF(40);
    view.setLineFont(font);
    // The new point size, 40, is scaled at once by the scale now in force, that of the doubled
    // size.
    EXPECT_NEAR(line("fullScreenLine2")->font().pointSizeF(), 40 * scale * 2, 0.1);
}

TEST_F(FullScreenViewTest, ADarkThemeKeepsTheColours) {
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    {
        FullScreenView dark;
        dark.setLineColor(PlayerView::Upper, 0x00FFFFFF);
        dark.setLineColor(PlayerView::Lower, 0x0000C000);
        // A black text background on a dark theme: the strip must show exactly black, not the
        // theme's window colour.
        dark.setTextBackground(0x00000000);
        dark.enter(nullptr, nullptr);
        // Setting the palette again while the view is shown sends a palette change to its widgets,
        // which must not replace the colours set above.
        QApplication::setPalette(DarkPalette());
        QWidget* band = dark.findChild<QWidget*>(QStringLiteral("fullScreenStrip"));
        EXPECT_EQ(dark.findChild<FittingLabel*>(QStringLiteral("fullScreenLine1"))
                      ->palette()
                      .color(QPalette::WindowText),
                  QColor(255, 255, 255));
        EXPECT_EQ(dark.findChild<FittingLabel*>(QStringLiteral("fullScreenLine2"))
                      ->palette()
                      .color(QPalette::WindowText),
                  QColor(0, 0xC0, 0));
        const QImage picture = dark.grab().toImage();
        EXPECT_EQ(picture.pixelColor(2, dark.height() - 2), QColor(Qt::black));
        // With no video, the top of the view is black too.
        EXPECT_EQ(picture.pixelColor(dark.width() / 2, 2), QColor(Qt::black));
        EXPECT_EQ(band->palette().color(QPalette::Window), QColor(Qt::black));
    }
    // The view is destroyed at the end of the inner block, before the saved palette is restored
    // for the tests that follow.
    QApplication::setPalette(saved);
}

// ---- Asking to leave ----

struct LeaveCase {
    const char* name;
    std::function<void(FullScreenView& view, TestVideo* video)> act;
};

class FullScreenLeaveTest : public FullScreenViewTest,
                            public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(FullScreenLeaveTest, AsksToLeaveOnce) {
    home.show();
    view.enter(video, nullptr);
    // Keys reach only the active window, so the view must hold the keyboard before a key is sent.
    ASSERT_TRUE(HasKeyboard(&view));
    // The spy starts after entering, so only the asking done by each case is counted.
    QSignalSpy asked(&view, &FullScreenView::leaveRequested);
    GetParam().act(view, video);
    EXPECT_EQ(asked.count(), 1);
    // Asking is all it does: the owner leaves.
    EXPECT_TRUE(view.isEntered());
    EXPECT_EQ(video->parentWidget(), &view);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FullScreenLeaveTest,
    ::testing::Values(
        LeaveCase{"Escape",
                  [](FullScreenView& view, TestVideo*) { QTest::keyClick(&view, Qt::Key_Escape); }},
        LeaveCase{"F11",
                  [](FullScreenView& view, TestVideo*) { QTest::keyClick(&view, Qt::Key_F11); }},
        LeaveCase{"AltReturn",
                  [](FullScreenView& view, TestVideo*) {
                      QTest::keyClick(&view, Qt::Key_Return, Qt::AltModifier);
                  }},
        LeaveCase{"AltEnter",
                  [](FullScreenView& view, TestVideo*) {
                      // A keypad Enter carries the keypad modifier alongside Alt and must count
                      // like Alt+Return.
                      QTest::keyClick(&view, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
                  }},
        LeaveCase{"EscapeWithTheVideoFocused",
                  [](FullScreenView&, TestVideo* video) {
                      // With the video focused, the key goes to it first; TestVideo does not
                      // handle keys, so the view must still get Escape.
                      video->setFocusPolicy(Qt::StrongFocus);
                      video->setFocus();
                      QTest::keyClick(video, Qt::Key_Escape);
                  }},
        // The video takes the double click, or lets it go up to the view.
        LeaveCase{"DoubleClickTakenByTheVideo",
                  [](FullScreenView&, TestVideo* video) {
                      // An accepted double click stops at the video, so the view must see it
                      // without relying on it reaching the view as the parent.
                      video->takesClicks = true;
                      DoubleClick(video, {20, 20});
                  }},
        LeaveCase{"DoubleClickPassedOnByTheVideo",
                  [](FullScreenView&, TestVideo* video) {
                      // Not accepted, the double click reaches the view by the usual path to the
                      // parent.
                      DoubleClick(video, {20, 20});
                  }},
        LeaveCase{"DoubleClickOnALine",
                  [](FullScreenView& view, TestVideo*) {
                      DoubleClick(view.findChild<FittingLabel*>(QStringLiteral("fullScreenLine2")));
                  }},
        LeaveCase{"DoubleClickOnTheStrip",
                  [](FullScreenView& view, TestVideo*) {
                      QWidget* band = view.findChild<QWidget*>(QStringLiteral("fullScreenStrip"));
                      // Near the strip's bottom left, below the lower line.
                      DoubleClick(band, {2, band->height() - 2});
                  }},
        LeaveCase{"Closing", [](FullScreenView& view, TestVideo*) { view.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullScreenViewTest, ADoubleClickWithoutVideoAsksToLeave) {
    view.enter(nullptr, nullptr);
    QSignalSpy asked(&view, &FullScreenView::leaveRequested);
    // With no video the click lands on the view itself, near the top, above the strip.
    DoubleClick(&view, {view.width() / 2, 10});
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(FullScreenViewTest, PressesReachTheVideoAndItsWatcher) {
    PressWatch watch;
    video->installEventFilter(&watch);
    home.show();
    view.enter(video, nullptr);
    QSignalSpy asked(&view, &FullScreenView::leaveRequested);
    // Single clicks of either button reach the video and its filter but must not ask to leave.
    QTest::mouseClick(video, Qt::LeftButton, {}, {30, 30});
    QTest::mouseClick(video, Qt::RightButton, {}, {30, 30});
    EXPECT_EQ(video->presses, 2);
    EXPECT_EQ(watch.presses, 2);
    EXPECT_EQ(asked.count(), 0);
    DoubleClick(video, {30, 30});
    EXPECT_EQ(video->doubleClicks, 1);
    EXPECT_EQ(watch.doubleClicks, 1);
    view.leave();
    // Back home the watcher still watches, and the view no longer does.
    DoubleClick(video);
    EXPECT_EQ(watch.doubleClicks, 2);
    // The count stays at the one double click made in full screen.
    EXPECT_EQ(asked.count(), 1);
}

// ---- The switch ----

class FullScreenSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        window->setObjectName(QStringLiteral("main"));
        // The window, video and panel take fixed geometries that expectWindowAsItWas checks after
        // each leave.
        window->setGeometry(120, 90, 650, 567);
        video->setGeometry(40, 32, 569, 408);
        panel->setGeometry(128, 24, 388, 239);
        panel->show();
        window->show();
        // The window must have the keyboard, since the entering keys are sent to it.
        window->activateWindow();
        ASSERT_TRUE(HasKeyboard(window.get()));
    }

    void TearDown() override {
        // The switch goes first, while the window it was given still exists.
        fullScreen.reset();
        window.reset();
    }

    // Checks that the window is back as it was.
    void expectWindowAsItWas() {
        EXPECT_FALSE(fullScreen->isFullScreen());
        EXPECT_FALSE(fullScreen->view().isVisible());
        EXPECT_EQ(video->parentWidget(), window.get());
        EXPECT_EQ(video->geometry(), QRect(40, 32, 569, 408));
        EXPECT_TRUE(video->isVisible());
        EXPECT_EQ(window->geometry(), QRect(120, 90, 650, 567));
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(panel->isVisible());
        // The panel still lies in front of the video.
        const QWidgetList children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        EXPECT_GT(children.indexOf(panel), children.indexOf(video));
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TestVideo* video = new TestVideo(window.get());
    // Created after the video, the panel is stacked in front of it, an order that leave must keep.
    QWidget* panel = Filler(window.get(), "Picture2");
    // The switch takes the window, whose keys enter full screen, and the video it moves into the
    // view.
    std::unique_ptr<FullScreenSwitch> fullScreen =
        std::make_unique<FullScreenSwitch>(window.get(), video);
};

TEST_F(FullScreenSwitchTest, KeysOnTheWindowEnterAndKeysInTheViewLeave) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{Qt::Key_F11, {}},
                        {Qt::Key_Return, Qt::AltModifier},
                        {Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier}};
    // Three entering keys, each paired with four leaving keys, make 12 rounds; each enter and each
    // leave signals once, 24 in all, the first true and the last false.
    QSignalSpy changes(fullScreen.get(), &FullScreenSwitch::fullScreenChanged);
    for (const auto& in : keys)
        for (const Key& out : {keys[0], keys[1], keys[2], Key{Qt::Key_Escape, {}}}) {
            // Names the key pair in any failure message.
            SCOPED_TRACE(QKeySequence(in.key | in.modifiers).toString().toStdString() + " then " +
                         QKeySequence(out.key | out.modifiers).toString().toStdString());
            QTest::keyClick(window.get(), in.key, in.modifiers);
            ASSERT_TRUE(fullScreen->isFullScreen());
            FullScreenView& view = fullScreen->view();
            EXPECT_TRUE(view.isFullScreen());
            EXPECT_EQ(video->parentWidget(), &view);
            ASSERT_TRUE(HasKeyboard(&view));
            QTest::keyClick(&view, out.key, out.modifiers);
            // The switch leaves once the key has been handled, so events must run before the
            // window is checked.
            QCoreApplication::processEvents();
            expectWindowAsItWas();
            // The window gets the keyboard back, so the next entering key reaches it.
            ASSERT_TRUE(HasKeyboard(window.get()));
        }
    ASSERT_EQ(changes.count(), 24);
    EXPECT_EQ(changes.first().first().toBool(), true);
    EXPECT_EQ(changes.last().first().toBool(), false);
}

TEST_F(FullScreenSwitchTest, ADoubleClickOnTheVideoComesBack) {
    fullScreen->enter();
    DoubleClick(video, {20, 20});
    // Left once the double click has been handled.
    EXPECT_EQ(video->parentWidget(), &fullScreen->view());
    QCoreApplication::processEvents();
    expectWindowAsItWas();
}

TEST_F(FullScreenSwitchTest, EnterAndLeaveTwiceAndToggle) {
    QSignalSpy changes(fullScreen.get(), &FullScreenSwitch::fullScreenChanged);
    fullScreen->enter();
    // Repeated enters and leaves signal only on a real change: one enter, one leave, then two
    // toggles, 4 in all.
    fullScreen->enter();
    EXPECT_EQ(video->parentWidget(), &fullScreen->view());
    fullScreen->leave();
    fullScreen->leave();
    expectWindowAsItWas();
    fullScreen->toggle();
    EXPECT_TRUE(fullScreen->isFullScreen());
    fullScreen->toggle();
    expectWindowAsItWas();
    EXPECT_EQ(changes.count(), 4);
}

TEST_F(FullScreenSwitchTest, TheViewStaysOverAWindowThatStaysOnTop) {
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    fullScreen->enter();
    // The view copies the window's stay-on-top flag at each enter, and drops it once the window no
    // longer has it.
    EXPECT_TRUE(fullScreen->view().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    fullScreen->leave();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    fullScreen->enter();
    EXPECT_FALSE(fullScreen->view().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(FullScreenSwitchTest, NoVideoStillShowsTheView) {
    // A switch with no video still opens an empty view.
    FullScreenSwitch bare(window.get(), nullptr);
    bare.enter();
    EXPECT_TRUE(bare.view().isVisible());
    EXPECT_EQ(bare.view().video(), nullptr);
    bare.leave();
    EXPECT_FALSE(bare.view().isVisible());
}

TEST_F(FullScreenSwitchTest, TheSwitchGoingAwaySendsTheVideoHome) {
    fullScreen->enter();
    // Destroying the switch in full screen sends the video home, shown.
    fullScreen.reset();
    EXPECT_EQ(video->parentWidget(), window.get());
    EXPECT_TRUE(video->isVisible());
    // Its keys went with it.
    QTest::keyClick(window.get(), Qt::Key_F11);
    // F11 no longer enters; the video stays with the window.
    EXPECT_EQ(video->parentWidget(), window.get());
}

TEST(FullScreenSwitchOwnership, TheWindowGoingAwayInFullScreenLeavesTheVideoToItsOwner) {
    // As in the player: the video in a frame of the window, the switch
    // belonging to the window.
    auto* window = new QWidget;
    auto* frame = new QWidget(window);
    QPointer<TestVideo> video = new TestVideo(frame);
    // The window owns the switch and, through the frame, the video, so deleting the window
    // destroys the switch too.
    auto* fullScreen = new FullScreenSwitch(window, video);
    window->show();
    fullScreen->enter();
    // The video sits in the view at this point, so deleting the window does not delete it; the
    // QPointer would be null if it had been.
    delete window;
    ASSERT_TRUE(video);
    EXPECT_EQ(video->parentWidget(), nullptr);
    EXPECT_TRUE(video->isHidden());
    // Nothing owns the parentless video now, so the test deletes it.
    delete video.data();
}
