/*
 * Tests the clickable images of the control panel and the bottom bar. Covered are their tooltips
 * and pictures, the play, stop and pause buttons with their effect on the display and animation
 * timers, the seven volume zones, and showing and hiding the panel. Also covered are the colour,
 * font and video choosers driven through the recorded common dialog, and the about box. Each test
 * starts the player with no song. Positions and sizes are given in twips and turned into pixels by
 * Twips.
 */
#include "common/olecolor.h"
#include "common/twips.h"
#include "player/aboutwindow.h"
#include "player/picturebox.h"
#include "windowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace {

using Image = const char*; // a control's design name

class Panel : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startPlayer();
    }

    // Width in pixels of the level bar Picture7; the tests compare it with Twips::toPixels of the
    // expected twips.
    int levelWidth() const { return find<QWidget>("Picture7")->width(); }
};

TEST_F(Panel, ButtonsCarryTheirTooltips) {
    // Play, Stop and Pause each appear on two images: 4, 5 and 6, and 15, 14 and 16. The next test
    // tells them apart by their effect on the display timer.
    const std::vector<std::pair<Image, QString>> table = {
        {"Image4", "Play"},
        {"Image5", "Stop"},
        {"Image6", "Pause"},
        {"Image25", "Open menu"},
        {"Image24", "List Recent Files"},
        {"Image7", "Close"},
        {"Image9", "Select Subtitle Font"},
        {"Image10", "Select Active Subtitle Color"},
        {"Image11", "Select InActive Subtitle Color"},
        {"Image8", "About Sonvela Player"},
        {"Image14", "Stop"},
        {"Image15", "Play"},
        {"Image12", "Select Text Background Color"},
        {"Image16", "Pause"},
        {"Image13", "Select Background Video"},
    };
    for (const auto& [image, tip] : table) {
        ClickImage* widget = find<ClickImage>(image);
        EXPECT_EQ(widget->toolTip(), tip);
        // Each image must also carry a picture, and its tooltip is printed on failure.
        EXPECT_FALSE(widget->pixmap().isNull()) << tip.toStdString();
    }
    // The MENU image sits at 2040,8160 twips with a size of 615×255. The panel Picture2 sits at
    // 1930,360, and the video chooser Image13 lies inside the panel.
    EXPECT_EQ(find<ClickImage>("Image25")->geometry(), Twips::rect(2040, 8160, 615, 255));
    EXPECT_EQ(find<QWidget>("Picture2")->geometry(), Twips::rect(1930, 360, 5820, 3590));
    EXPECT_EQ(find<ClickImage>("Image13")->parentWidget(), find<QWidget>("Picture2"));
}

TEST_F(Panel, PlayStopPauseDriveTheMusicAndTheTwoTimers) {
    struct Row {
        const char* name;
        Image image;
        QString call;
        bool animationTimer;
        bool bottomBar; // bottom bar turns the display timer on; the panel leaves it
    };
    // name and image hold the same design name; name only labels the trace. The animation timer is
    // first set to the opposite of its expected value, so each row proves a change.
    const std::vector<Row> table = {
        {"Image4", "Image4", "play", true, true},     {"Image5", "Image5", "stop", false, true},
        {"Image6", "Image6", "pause", false, true},   {"Image15", "Image15", "play", true, false},
        {"Image14", "Image14", "stop", false, false}, {"Image16", "Image16", "pause", false, false},
    };
    window->setPanelVisible(true);
    for (const Row& row : table) {
        // Each button runs twice, with the display timer off and then on. The expected state is
        // bottomBar || displayTimerBefore. For example, Image14 leaves the timer on if it was on
        // and off if it was off, while Image5 turns it on in both cases.
        for (const bool displayTimerBefore : {false, true}) {
            SCOPED_TRACE(std::string(row.name) +
                         (displayTimerBefore ? " display timer on" : " display timer off"));
            core().setDisplayTimerEnabled(displayTimerBefore);
            core().setAnimationTimerEnabled(!row.animationTimer);
            music.calls.clear();
            click(find<ClickImage>(row.image));
            // Exactly one call reaches the music player per click.
            EXPECT_EQ(music.calls, QStringList{row.call});
            EXPECT_EQ(core().displayTimer.isActive(), row.bottomBar || displayTimerBefore);
            EXPECT_EQ(core().animationTimer.isActive(), row.animationTimer);
        }
    }
}

TEST_F(Panel, VolumeZonesSetVolumeKnobAndLevelBar) {
    struct Row {
        const char* zone;
        int volume;
        int picture;
        int levelTwips;
    };
    // Each zone sets a volume, a knob picture from 1 to 7 and a level bar width in twips; for
    // example, Image18 gives volume 50, picture 4 and 275 twips. The zones are not in design-name
    // order.
    const std::vector<Row> table = {
        {"Image17", 0, 1, 0},     {"Image23", 16, 2, 85},  {"Image21", 32, 3, 175},
        {"Image18", 50, 4, 275},  {"Image20", 66, 5, 360}, {"Image22", 82, 6, 450},
        {"Image19", 100, 7, 550},
    };
    EXPECT_EQ(window->knobPicture(), 4);
    // Exactly seven zones are children of the knob picture Picture6.
    ASSERT_EQ(find<QLabel>("Picture6")->findChildren<ClickImage*>().size(), 7);
    window->setPanelVisible(true);
    for (const Row& row : table) {
        SCOPED_TRACE(row.zone);
        auto* zone = find<QLabel>("Picture6")->findChild<ClickImage*>(row.zone);
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->toolTip(), "Change Volume");
        click(zone);
        EXPECT_EQ(music.volume(), row.volume);
        EXPECT_EQ(window->knobPicture(), row.picture);
        // The knob pixmap must equal entry picture−1 of knobPictures, since the list counts from 0
        // and the pictures count from 1.
        EXPECT_EQ(find<QLabel>("Picture6")->pixmap().toImage(),
                  window->knobPictures()[row.picture - 1].toImage());
        EXPECT_EQ(levelWidth(), Twips::toPixels(row.levelTwips));
    }
    // None of the zones sends a volume call to the background video player.
    EXPECT_EQ(video.countOf("volume"), 0);
}

TEST_F(Panel, OpenMenuTogglesThePanelAndSetsTheLevelBarTo275) {
    EXPECT_FALSE(window->panelVisible());
    // At start the panel is hidden, and the bar is 550 twips wide, the width the zone table gives
    // for volume 100.
    EXPECT_EQ(levelWidth(), Twips::toPixels(550));
    EXPECT_FALSE(core().displayTimer.isActive());
    window->setPanelVisible(true);
    // Volume 100 is set through the panel and the panel is then hidden. The reopen below then
    // shows that MENU resets the bar to 275 twips while knob 7 and volume 100 stay.
    click(find<ClickImage>("Image19")); // volume 100
    window->setPanelVisible(false);

    // Opening the panel with MENU also starts the display timer.
    click(find<ClickImage>("Image25"));
    EXPECT_TRUE(find<QWidget>("Picture2")->isVisible());
    EXPECT_EQ(levelWidth(), Twips::toPixels(275));
    EXPECT_TRUE(core().displayTimer.isActive());
    EXPECT_EQ(window->knobPicture(), 7);
    EXPECT_EQ(music.volume(), 100);

    click(find<ClickImage>("Image25"));
    EXPECT_FALSE(window->panelVisible());
}

// A double click is a click, then the double-click event on the second
// press, which the images ignore: MENU opens the panel and leaves it open.
TEST_F(Panel, DoubleClickOnAnImageCountsAsOneClick) {
    int doubleClicks = 0;
    // The signal is counted to show that it fires once per double click, while the panel toggles
    // only once.
    QObject::connect(find<ClickImage>("Image25"), &ClickImage::doubleClicked,
                     [&doubleClicks] { ++doubleClicks; });
    doubleClick(find<ClickImage>("Image25"));
    EXPECT_TRUE(window->panelVisible());
    EXPECT_EQ(doubleClicks, 1);
    // A second double click on the open panel closes it.
    doubleClick(find<ClickImage>("Image25"));
    EXPECT_FALSE(window->panelVisible());
    // The next single click is a click again.
    click(find<ClickImage>("Image25"));
    EXPECT_TRUE(window->panelVisible());
}

TEST_F(Panel, CloseImageOnlyHidesThePanel) {
    window->setPanelVisible(true);
    // Volume 0 leaves a zero-width bar. The display timer is then stopped by hand, so the checks
    // show that Close does not start it.
    click(find<ClickImage>("Image17")); // level bar 0
    core().setDisplayTimerEnabled(false);
    click(find<ClickImage>("Image7"));
    EXPECT_FALSE(window->panelVisible());
    // Closing keeps the bar at 0, unlike opening, which sets 275 twips.
    EXPECT_EQ(levelWidth(), 0);
    EXPECT_FALSE(core().displayTimer.isActive());
}

TEST_F(Panel, BackgroundVideoMouseDownTogglesAndDoubleClickLeavesFullScreen) {
    // Mouse buttons 1 and 2 both toggle the panel. Each opening sets the bar to 275 twips and
    // starts the display timer, and the timer is stopped by hand before the next round.
    for (const int button : {1, 2}) {
        video.emitMouseDown(button);
        EXPECT_TRUE(window->panelVisible());
        EXPECT_EQ(levelWidth(), Twips::toPixels(275));
        EXPECT_TRUE(core().displayTimer.isActive());
        video.emitMouseDown(button);
        EXPECT_FALSE(window->panelVisible());
        core().setDisplayTimerEnabled(false);
    }
    video.setFullScreen(true);
    // A double click on the full-screen background video takes it out of full screen.
    video.emitDoubleClick();
    EXPECT_FALSE(video.fullScreen());
}

TEST_F(Panel, ColourChoosersTakeTheChosenColourAndKeepItOnCancel) {
    struct Row {
        const char* name;
        Image image;
        // value reads the setting that the row changes, and before is that setting at start; the
        // dialog must be given before as its starting colour. inactiveColor is read through
        // value() because it can also hold text, as the next test shows.
        std::function<qint32(const PlayerSettings&)> value;
        qint32 before;
    };
    const std::vector<Row> table = {
        {"Image10", "Image10", [](const PlayerSettings& s) { return s.activeColor; }, 16777215},
        {"Image11", "Image11", [](const PlayerSettings& s) { return s.inactiveColor.value(); },
         49152},
        {"Image12", "Image12", [](const PlayerSettings& s) { return s.textBackground; }, 0},
    };
    window->setPanelVisible(true);
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        // Flags, Color and CancelError are given other values before each click. This shows that
        // the window sets all three itself: Flags to 0, Color to the current setting and
        // CancelError to off.
        dialog.Flags = 0x12101;
        dialog.Color = 0x777777;
        dialog.CancelError = true;
        dialog.answerCancel();
        click(find<ClickImage>(row.image));
        ASSERT_EQ(dialog.requests.last().kind, "color");
        EXPECT_EQ(dialog.requests.last().asked.Flags, 0);
        EXPECT_EQ(dialog.requests.last().asked.Color, quint32(row.before));
        EXPECT_FALSE(dialog.requests.last().asked.CancelError);
        // A cancel leaves the setting at its starting value.
        EXPECT_EQ(row.value(core().settings()), row.before);

        dialog.answerColor(0x00336699);
        click(find<ClickImage>(row.image));
        EXPECT_EQ(row.value(core().settings()), 0x00336699);
    }
    // The last row, the text background, paints Picture3. 0x00336699 becomes red 0x99, green 0x66
    // and blue 0x33, so the lowest byte is red.
    EXPECT_EQ(find<QWidget>("Picture3")->palette().color(QPalette::Window),
              QColor(0x99, 0x66, 0x33));
}

TEST_F(Panel, InactiveColourReadAsTextIsANumberAfterTheChooser) {
    // The window is rebuilt on a settings file from which the inactive colour comes back as text.
    // The chooser is given it as the number 255, and even a cancel turns the stored setting into
    // that number.
    window.reset();
    writeFile("sonvela.ini", ".VnAvant\r\n14.25\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n 255 \r\n"
                             "16777215\r\n0\r\n/v.avi\r\n");
    startPlayer();
    ASSERT_TRUE(core().settings().inactiveColor.isText());
    dialog.answerCancel();
    click(find<ClickImage>("Image11"));
    EXPECT_EQ(dialog.requests.last().asked.Color, 255u);
    EXPECT_FALSE(core().settings().inactiveColor.isText());
    EXPECT_EQ(core().settings().inactiveColor.value(), 255);
}

TEST_F(Panel, FontChooserSetsBothLinesAndCancelKeepsTheFontOfTheUpperLine) {
    // The upper line's font is kept, and after a cancel both lines must show it.
    const QFont before = find<QLabel>("dong1")->font();
    dialog.answerCancel();
    click(find<ClickImage>("Image9"));
    ASSERT_EQ(dialog.requests.size(), 1);
    const CommonDialogProperties& asked = dialog.requests[0].asked;
    EXPECT_EQ(dialog.requests[0].kind, "font");
    // The dialog opens on the current display font, .VnAvant at 14.25 points and bold, with sizes
    // limited to 8–80.
    EXPECT_EQ(asked.Flags, 73985);
    EXPECT_EQ(asked.Min, 8);
    EXPECT_EQ(asked.Max, 80);
    EXPECT_EQ(asked.FontName, ".VnAvant");
    EXPECT_DOUBLE_EQ(asked.FontSize, 14.25);
    EXPECT_TRUE(asked.FontBold);
    EXPECT_FALSE(asked.FontItalic || asked.FontUnderline || asked.FontStrikethru);
    EXPECT_FALSE(asked.CancelError);
    EXPECT_EQ(find<QLabel>("dong1")->font(), before);
    EXPECT_EQ(find<QLabel>("dong2")->font(), before);

    // The chosen font applies to both lines, and its name and size are stored in the settings.
    dialog.answerFont("DejaVu Serif", 30, false, true, true, true);
    click(find<ClickImage>("Image9"));
    for (const QLabel* line : {find<QLabel>("dong1"), find<QLabel>("dong2")}) {
        EXPECT_EQ(line->font().family(), "DejaVu Serif");
        EXPECT_DOUBLE_EQ(line->font().pointSizeF(), 30);
        EXPECT_FALSE(line->font().bold());
        EXPECT_TRUE(line->font().italic());
        EXPECT_TRUE(line->font().underline());
        EXPECT_TRUE(line->font().strikeOut());
    }
    EXPECT_EQ(core().settings().fontName, "DejaVu Serif");
    EXPECT_FLOAT_EQ(core().settings().fontSize, 30);
}

TEST_F(Panel, VideoChooserReplacesTheVideoAndKeepsItForTheSettings) {
    // A file name is preset so the check below shows that the chooser clears it.
    dialog.FileName = "/earlier/choice.avi";
    dialog.answerCancel();
    click(find<ClickImage>("Image13"));
    ASSERT_EQ(dialog.requests.size(), 1);
    const CommonDialogProperties& asked = dialog.requests[0].asked;
    EXPECT_EQ(dialog.requests[0].kind, "open");
    EXPECT_EQ(asked.Filter, "All files (*.*)|*.*|");
    EXPECT_EQ(asked.FilterIndex, 1);
    EXPECT_EQ(asked.DefaultExt, "*");
    EXPECT_EQ(asked.Flags, 561156);
    EXPECT_EQ(asked.DialogTitle, "Select the source file ");
    EXPECT_TRUE(asked.FileName.isEmpty());
    EXPECT_FALSE(asked.CancelError);
    const QString defaultVideo = core().settings().backgroundVideo;
    // After a cancel, the default background video stays loaded.
    EXPECT_EQ(video.URL(), defaultVideo);

    dialog.answerFile("/videos/sea.mp4");
    click(find<ClickImage>("Image13"));
    // The chosen file reaches the video player as a URL call and goes into the settings.
    // closeSequence then writes sonvela.ini, whose last line is the new path.
    EXPECT_EQ(video.calls.last(), "URL=/videos/sea.mp4");
    EXPECT_EQ(core().settings().backgroundVideo, "/videos/sea.mp4");
    core().closeSequence();
    EXPECT_TRUE(readFile("sonvela.ini").endsWith("/videos/sea.mp4\r\n"));
}

TEST_F(Panel, AboutBoxShowsNameVersionAndPictureOnTop) {
    window->setPanelVisible(true);
    click(find<ClickImage>("Image8"));
    ASSERT_TRUE(find<AboutWindow>("frmAbout"));
    AboutWindow* about = find<AboutWindow>("frmAbout");
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About Sonvela Player");
    EXPECT_EQ(about->size(), Twips::size(8010, 4305));
    EXPECT_EQ(about->findChild<QLabel*>("lblTitle")->text(), ".:: Sonvela Player ::.");
    EXPECT_TRUE(about->findChild<QLabel*>("lblVersion")->text().contains("3.00-RD-220804"));
    EXPECT_EQ(about->findChild<QLabel*>("picIcon")->pixmap().size(), QSize(200, 288));
    // Only the about window stays on top, not the main window.
    EXPECT_TRUE(about->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // A second click reuses the same about window.
    click(find<ClickImage>("Image8"));
    EXPECT_EQ(find<AboutWindow>("frmAbout"), about);
}

} // namespace
