#include "common/olecolor.h"
#include "media/fakemediaplayer.h"
#include "player/clickimage.h"
#include "player/mainwindow.h"
#include "songdata/songrecord.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile drop(dir.filePath("sonvela.dat"));
        ASSERT_TRUE(drop.open(QIODevice::WriteOnly));
        drop.write(EscapeSongRecord(BuildSongRecord("C\xA9u h\xB8t", "Me",
                                                    {"5 </Title>", "10 Line one", "15 Line two"})) +
                   "\r\n/m.mid\r\n");
        drop.close();
        window = std::make_unique<MainWindow>(dir.path(), music, video);
        window->start();
        window->show();
    }

    QColor textColor(const QLabel* label) const {
        return label->palette().color(QPalette::WindowText);
    }

    QTemporaryDir dir;
    FakeMediaPlayer music;
    FakeMediaPlayer video;
    std::unique_ptr<MainWindow> window;
};

TEST_F(Window, HasTheDesignedSizesInPixels) {
    EXPECT_EQ(window->objectName(), "main");
    EXPECT_EQ(window->size(), QSize(650, 567)); // 9750 x 8505 twips
    EXPECT_EQ(window->Picture1->geometry(), QRect(40, 32, 569, 489));
    EXPECT_EQ(window->Picture4->geometry(), QRect(0, 0, 569, 409));
    EXPECT_EQ(window->Picture3->geometry(), QRect(0, 408, 569, 60));
    EXPECT_EQ(window->dong2->geometry(), QRect(0, 27, 569, 25));
    EXPECT_EQ(window->Picture8->size(), QSize(113, 57));
    EXPECT_EQ(window->nhay.size(), 5);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->Image2->toolTip(), "Close Sonvela Player");
}

TEST_F(Window, LabelsShowTheSongInItsColours) {
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Câu hát"));
    EXPECT_EQ(window->tenbai->text(), QStringLiteral("Câu hát"));
    EXPECT_EQ(window->loi->count(), 3);
    EXPECT_FALSE(window->tenbai->isVisible());
    EXPECT_EQ(window->Picture7->width(), 275 / 15);

    music.setPosition(1);
    window->core().displayTick();
    EXPECT_EQ(window->dong1->text(), QStringLiteral("Câu hát"));
    EXPECT_EQ(window->dong2->text(), "Me");
    EXPECT_EQ(textColor(window->dong2), QColor(255, 255, 128));

    music.setPosition(12);
    window->core().displayTick();
    EXPECT_EQ(window->dong1->text(), "Line one");
    EXPECT_EQ(textColor(window->dong1), QColor(255, 255, 255));
    EXPECT_EQ(window->dong2->text(), "Line two");
    EXPECT_EQ(textColor(window->dong2), QColor(0, 192, 0));
    EXPECT_EQ(window->Label3->text(), "00:12");
}

TEST_F(Window, CloseImageClosesOnReleaseOfAnyButtonAnywhere) {
    QSignalSpy closed(window.get(), &MainWindow::closed);
    const QImage before = window->Image2->pixmap().toImage();
    QTest::mousePress(window->Image2, Qt::RightButton);
    EXPECT_EQ(window->Image2->pixmap().toImage(), window->Image3->pixmap().toImage());
    EXPECT_NE(window->Image2->pixmap().toImage(), before);
    EXPECT_EQ(closed.count(), 0);
    QTest::mouseRelease(window->Image2, Qt::RightButton, {}, QPoint(-200, 300));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath("sonvela.ini")));
    EXPECT_FALSE(QFile::exists(dir.filePath("sonvela.tmp")));
    EXPECT_EQ(music.calls.last(), "close");
    EXPECT_EQ(video.calls.last(), "close");
    EXPECT_FALSE(window->isVisible());
}

TEST(OleColor, ConvertsBgrValuesAndSystemColours) {
    EXPECT_EQ(OleColorToQColor(0x0080FFFF), QColor(255, 255, 128));
    EXPECT_EQ(OleColorToQColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(OleColorToQColor(0x00C0FFC0), QColor(192, 255, 192));
    EXPECT_EQ(OleColorToQColor(qint32(0x80000012)), QColor(0, 0, 0)); // under any theme
}

} // namespace
