/*
 * Tests the player's main window on a temporary program folder holding a drop file with one
 * escaped song record and a music path, with fake music and video players. The window reads the
 * drop file when started, so SetUp writes it before building the window. Tests then move the fake
 * music position and call core().displayTick() to refresh the lyric labels, or send mouse and key
 * events, and find controls by design name through FindControl. A standalone test also checks the
 * conversion of colour values.
 */
#include "common/olecolor.h"
#include "media/fakemediaplayer.h"
#include "player/clickimage.h"
#include "player/mainwindow.h"
#include "songdata/songrecord.h"
#include "windowfixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds the window with only the folder and the two players, unlike WindowFixture, which also
// passes scripted dialogs.
class Window : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The drop file must be complete before the window is constructed, so it is written and
        // closed here first.
        QFile drop(dir.filePath("sonvela.dat"));
        ASSERT_TRUE(drop.open(QIODevice::WriteOnly));
        // An escaped record with the author "Me" and three timed lines, then the music path
        // "/m.mid", each followed by CRLF.
        drop.write(EscapeSongRecord(BuildSongRecord("C\xA9u h\xB8t", "Me",
                                                    {"5 </Title>", "10 Line one", "15 Line two"})) +
                   "\r\n/m.mid\r\n");
        drop.close();
        window = std::make_unique<MainWindow>(dir.path(), music, video);
        window->start();
        window->show();
    }

    template <class W = QWidget> W* find(const char* name) const {
        return FindControl<W>(*window, name);
    }

    QColor textColor(const QLabel* label) const {
        return label->palette().color(QPalette::WindowText);
    }

    // The window writes its settings file into this folder when it closes.
    QTemporaryDir dir;
    FakeMediaPlayer music;
    FakeMediaPlayer video;
    // Declared last, so it is destroyed before the players and folder it was given.
    std::unique_ptr<MainWindow> window;
};

TEST_F(Window, HasTheDesignedSizesInPixels) {
    EXPECT_EQ(window->objectName(), "main");
    // At 15 twips per pixel, 9750 / 15 = 650 and 8505 / 15 = 567.
    EXPECT_EQ(window->size(), QSize(650, 567)); // 9750 x 8505 twips
    EXPECT_EQ(find<QWidget>("Picture1")->geometry(), QRect(40, 32, 569, 489));
    EXPECT_EQ(find<QWidget>("Picture4")->geometry(), QRect(0, 0, 569, 409));
    EXPECT_EQ(find<QWidget>("Picture3")->geometry(), QRect(0, 408, 569, 60));
    EXPECT_EQ(find<QLabel>("dong2")->geometry(), QRect(0, 27, 569, 25));
    EXPECT_EQ(find<QLabel>("Picture8")->size(), QSize(113, 57));
    EXPECT_EQ(window->animationFrames().size(), 5);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(find<ClickImage>("Image2")->toolTip(), "Close Sonvela Player");
}

TEST_F(Window, LabelsShowTheSongInItsColours) {
    EXPECT_EQ(find<QLabel>("Label1")->text(), QStringLiteral("Câu hát"));
    EXPECT_EQ(find<QLineEdit>("tenbai")->text(), QStringLiteral("Câu hát"));
    // The "</Title>" line counts as one of the three entries.
    EXPECT_EQ(find<QListWidget>("loi")->count(), 3);
    EXPECT_FALSE(find<QLineEdit>("tenbai")->isVisible());
    // A design width of 275 twips, integer-divided by 15, gives 18 pixels.
    EXPECT_EQ(find<QWidget>("Picture7")->width(), 275 / 15);

    // Position 1 is before the first line time of 5, so the labels show the title and author.
    music.setPosition(1);
    window->core().displayTick();
    EXPECT_EQ(find<QLabel>("dong1")->text(), QStringLiteral("Câu hát"));
    EXPECT_EQ(find<QLabel>("dong2")->text(), "Me");
    EXPECT_EQ(textColor(find<QLabel>("dong2")), QColor(255, 255, 128));

    // Position 12 is past 10 and before 15. The current line "Line one" shows white, the next line
    // waits in green, and Label3 shows the elapsed time as mm:ss.
    music.setPosition(12);
    window->core().displayTick();
    EXPECT_EQ(find<QLabel>("dong1")->text(), "Line one");
    EXPECT_EQ(textColor(find<QLabel>("dong1")), QColor(255, 255, 255));
    EXPECT_EQ(find<QLabel>("dong2")->text(), "Line two");
    EXPECT_EQ(textColor(find<QLabel>("dong2")), QColor(0, 192, 0));
    EXPECT_EQ(find<QLabel>("Label3")->text(), "00:12");
}

// Pressing swaps in Image3's picture without closing. Releasing at (-200, 300), outside the image
// and with the right button, still closes: it writes sonvela.ini, leaves no sonvela.tmp, closes
// both players and hides the window.
TEST_F(Window, CloseImageClosesOnReleaseOfAnyButtonAnywhere) {
    QSignalSpy closed(window.get(), &MainWindow::closed);
    auto* closeImage = find<ClickImage>("Image2");
    const QImage before = closeImage->pixmap().toImage();
    QTest::mousePress(closeImage, Qt::RightButton);
    EXPECT_EQ(closeImage->pixmap().toImage(), find<QLabel>("Image3")->pixmap().toImage());
    EXPECT_NE(closeImage->pixmap().toImage(), before);
    EXPECT_EQ(closed.count(), 0);
    QTest::mouseRelease(closeImage, Qt::RightButton, {}, QPoint(-200, 300));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath("sonvela.ini")));
    EXPECT_FALSE(QFile::exists(dir.filePath("sonvela.tmp")));
    EXPECT_EQ(music.calls.last(), "close");
    EXPECT_EQ(video.calls.last(), "close");
    EXPECT_FALSE(window->isVisible());
}

// The low byte is read as red and the high byte as blue. For example, 0x0080FFFF gives red FF,
// green FF, blue 80, which is (255, 255, 128).
TEST(OleColor, ConvertsBgrValuesAndSystemColours) {
    EXPECT_EQ(OleColorToQColor(0x0080FFFF), QColor(255, 255, 128));
    EXPECT_EQ(OleColorToQColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(OleColorToQColor(0x00C0FFC0), QColor(192, 255, 192));
    EXPECT_EQ(OleColorToQColor(qint32(0x80000012)), QColor(0, 0, 0)); // under any theme
}

} // namespace

namespace {

// F11 shows the singing view with the window's lines; a press on the video
// there leaves the panel alone, a note shows over the view, Esc comes back.
TEST_F(Window, FullScreenSingsTheLinesAndLeavesThePanelAlone) {
    ASSERT_FALSE(window->fullScreen());
    window->activateWindow();
    // F11 is sent to the window, so it must be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F11);
    ASSERT_TRUE(window->fullScreen());
    auto* view = find<QWidget>("fullScreenView");
    ASSERT_NE(view, nullptr);
    // The view takes the keyboard once shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == view; }, 2000));
    EXPECT_TRUE(view->isVisible());

    music.setPosition(12);
    window->core().displayTick();
    // The full-screen labels mirror dong1 and dong2 in text and colour after the same tick.
    EXPECT_EQ(find<QLabel>("fullScreenLine1")->text(), find<QLabel>("dong1")->text());
    EXPECT_EQ(find<QLabel>("fullScreenLine1")->text(), "Line one");
    EXPECT_EQ(textColor(find<QLabel>("fullScreenLine2")), textColor(find<QLabel>("dong2")));

    // The panel's state is recorded, not assumed, so the check only needs it to stay unchanged.
    const bool panelBefore = find<QWidget>("Picture2")->isVisible();
    video.emitMouseDown();
    EXPECT_EQ(find<QWidget>("Picture2")->isVisible(), panelBefore);

    QTest::keyClick(view, Qt::Key_Equal); // key up, in the view too
    EXPECT_EQ(music.key(), 1);
    // Exactly one notice label may exist, so repeated notes reuse it.
    const auto notes = view->findChildren<QLabel*>("notice");
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes.first()->isVisible());
    EXPECT_EQ(notes.first()->text(), "Key +1");

    QTest::keyClick(view, Qt::Key_Escape);
    // Leaving full screen is awaited rather than assumed to happen immediately.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->fullScreen(); }, 2000));
    video.emitMouseDown();
    // Once out of full screen, the same video press toggles the panel.
    EXPECT_NE(find<QWidget>("Picture2")->isVisible(), panelBefore);
}

} // namespace
