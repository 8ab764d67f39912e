// The picture of a video on the real engine: frames are painted by the
// player's own widget, fitted with black bars or stretched, and presses on
// it are reported.
#include "media/gstmediaplayer.h"
#include "mediafixtures.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Path of the default background asset, built from the SONVELA_BIN_DIR environment variable; the
// test that uses it skips when no file is there.
QString shippedVideo() {
    return qEnvironmentVariable("SONVELA_BIN_DIR") + QStringLiteral("/sonvela.wav");
}

// The picture as painted now.
QImage painted(QWidget* picture) {
    // grab() renders the widget at its current size, so each call shows the latest frame painted,
    // in widget-local coordinates.
    return picture->grab().toImage();
}

// Each channel must lie within 40 of the wanted one, which allows for shifts from encoding and
// colour conversion: seen (230, 20, 10) against red (255, 0, 0) differs by 25, 20 and 10, so it
// matches.
bool looksLike(QColor seen, QColor wanted) {
    return std::abs(seen.red() - wanted.red()) < 40 &&
           std::abs(seen.green() - wanted.green()) < 40 &&
           std::abs(seen.blue() - wanted.blue()) < 40;
}

// A window holding the player's picture at `size`.
struct Shown {
    // The picture sits at (10, 10) in a window 20 pixels larger, which leaves a 10-pixel margin on
    // every side; as its parent, the window deletes the picture when Shown is destroyed.
    Shown(GstMediaPlayer& player, QSize size) {
        picture = player.videoWidget();
        picture->setParent(&window);
        picture->setGeometry(QRect(QPoint(10, 10), size));
        window.resize(size + QSize(20, 20));
        window.show();
    }
    QWidget window;
    QWidget* picture;
};

struct FitCase {
    const char* label;
    bool stretch;
    QColor top; // colour at the top middle of a square picture
};
// Lets GoogleTest print a failing case by its label instead of its raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.label;
}

class VideoFit : public ::testing::TestWithParam<FitCase> {};

// A 2:1 red video in a square picture.
TEST_P(VideoFit, WideVideoInASquarePicture) {
    // A 320x160 video in a 200x200 picture: kept to its aspect it is drawn 200x100 over rows 50 to
    // 149, so (100, 10) falls in the black bar above it; stretched it fills all 200 rows and that
    // point is red. The centre (100, 100) is red either way.
    const FitCase& c = GetParam();
    QTemporaryDir dir;
    // The name holds '[', ']' and '#', which have meaning in URLs, so setURL is also exercised
    // with such a path.
    const QString file = dir.filePath(QStringLiteral("red [wide] #1.webm"));
    // Three seconds at the encoder's 20 frames a second gives 60 frames.
    if (!encodeSolidVideo(file, 0xff0000, 320, 160, 3))
        GTEST_SKIP() << "GStreamer cannot encode WebM";
    GstMediaPlayer player(true);
    Shown shown(player, QSize(200, 200));
    player.setMute(true);
    player.setStretchToFit(c.stretch);
    player.setURL(file);
    const QPoint centre(100, 100);
    const QPoint top(100, 10);
    // The centre is awaited first, for up to 10 s, so the check on the top only starts once a
    // frame is shown.
    ASSERT_TRUE(waitUntil(
        [&] { return looksLike(painted(shown.picture).pixelColor(centre), Qt::red); }, 10000))
        << "no red picture";
    EXPECT_TRUE(
        waitUntil([&] { return looksLike(painted(shown.picture).pixelColor(top), c.top); }, 5000))
        << "top is " << painted(shown.picture).pixelColor(top).name().toStdString();

    // Changed while playing, it fits the other way.
    player.setStretchToFit(!c.stretch);
    // The expected colour swaps: a black bar turns red once stretched, and red turns into a black
    // bar once the aspect is kept.
    const QColor other = c.top == QColor(Qt::black) ? QColor(Qt::red) : QColor(Qt::black);
    EXPECT_TRUE(
        waitUntil([&] { return looksLike(painted(shown.picture).pixelColor(top), other); }, 5000));
}

const FitCase kFits[] = {
    {"KeepsTheAspectWithBlackBars", false, Qt::black},
    {"StretchesToFill", true, Qt::red},
};

INSTANTIATE_TEST_SUITE_P(Fits, VideoFit, ::testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.label); });

// The picture follows its widget's size: a resized picture is filled again.
TEST(VideoPicture, FollowsItsWidgetsSize) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("green.webm"));
    if (!encodeSolidVideo(file, 0x00ff00, 160, 120, 4))
        GTEST_SKIP() << "GStreamer cannot encode WebM";
    GstMediaPlayer player(true);
    Shown shown(player, QSize(80, 60));
    player.setURL(file);
    ASSERT_TRUE(waitUntil(
        [&] { return looksLike(painted(shown.picture).pixelColor(40, 30), Qt::green); }, 10000));
    // Video and picture are both 4:3, so no bars are drawn; points 2 pixels in from opposite
    // corners are green only if the new 400x300 size is filled rather than the old 80x60 image.
    shown.window.resize(420, 320);
    shown.picture->setGeometry(10, 10, 400, 300);
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage now = painted(shown.picture);
            return looksLike(now.pixelColor(2, 2), Qt::green) &&
                   looksLike(now.pixelColor(397, 297), Qt::green);
        },
        5000));
}

TEST(VideoPicture, ShowsTheDefaultVideo) {
    const QString video = shippedVideo();
    if (!QFile::exists(video))
        GTEST_SKIP() << "the default background video " << video.toStdString()
                     << " has not been built; build the assets target first";
    GstMediaPlayer player(true);
    Shown shown(player, QSize(240, 180));
    // Before any URL the picture paints exactly black, so any non-black pixel later proves a frame
    // was drawn; with stretching on, the point (5, 5) near the corner must be covered too.
    EXPECT_EQ(painted(shown.picture).pixelColor(120, 90), QColor(Qt::black)) << "before any video";
    player.setMute(true);
    player.setStretchToFit(true);
    player.setURL(video);
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage now = painted(shown.picture);
            return now.pixelColor(120, 90) != QColor(Qt::black) &&
                   now.pixelColor(5, 5) != QColor(Qt::black);
        },
        10000))
        << "the video never showed";
}

TEST(VideoPicture, PressesBecomeMouseDownAndDoubleClick) {
    GstMediaPlayer player(true);
    QWidget window;
    window.resize(320, 240);
    QWidget* picture = player.videoWidget();
    ASSERT_NE(picture, nullptr);
    picture->setParent(&window);
    picture->setGeometry(10, 10, 200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QSignalSpy downs(&player, &MediaPlayer::mouseDown);
    QSignalSpy doubles(&player, &MediaPlayer::doubleClick);
    // Through the window, as the platform delivers them.
    const QPoint inside = picture->mapTo(&window, QPoint(100, 75));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inside);
    // The 400 ms delay keeps this press from pairing with the first into a double click; the
    // reported button is 1 for left and 2 for right.
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, inside, 400);
    ASSERT_EQ(downs.count(), 2);
    EXPECT_EQ(downs.at(0).at(0).toInt(), 1);
    EXPECT_EQ(downs.at(1).at(0).toInt(), 2);
    EXPECT_EQ(doubles.count(), 0);

    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, inside, 400);
    EXPECT_EQ(doubles.count(), 1);

    // Outside the picture nothing is reported.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(300, 220), 400);
    // (300, 220) lies outside the picture, which spans x 10 to 209 and y 10 to 159 in the window,
    // so that click changes neither count.
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(downs.count(), 3); // a double click starts with one press
}

TEST(VideoPicture, DestroyedWithItsWindowLeavesThePlayerWorking) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("green.webm"));
    if (!encodeSolidVideo(file, 0x00ff00, 160, 120, 4))
        GTEST_SKIP() << "GStreamer cannot encode WebM";
    GstMediaPlayer player(true);
    {
        // Leaving this scope destroys the window and the picture with it; the player must then
        // report no widget and keep playing.
        QWidget window;
        player.videoWidget()->setParent(&window);
        window.show();
        player.setURL(file);
        ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 0.2; }, 10000));
    }
    EXPECT_EQ(player.videoWidget(), nullptr);
    spin(300);
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    // A new URL, and a fit change with no picture to apply it to, must still work; close then
    // returns the state to Undefined.
    player.setURL(file);
    EXPECT_TRUE(waitUntil([&] { return player.currentPosition() > 0.2; }, 10000));
    player.setStretchToFit(true);
    player.close();
    EXPECT_EQ(player.playState(), MediaPlayer::Undefined);
}

} // namespace
