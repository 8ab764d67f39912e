/*
 * Drives the player window's adjustment panel through real key presses, mouse clicks and palette
 * changes. After each input it checks that the music fake, the core's lyric offset, the value
 * labels and the notice label all agree. Every test starts from a fixture that opens the player on
 * a dropped song and shows the panel, so controls are looked up by object name in the live window.
 * Table rows carry the full expected state after each input and run in order, each building on
 * what the previous row left.
 */
#include "common/widgets/fittinglabel.h"
#include "player/noticelabel.h"
#include "player/skinpictures.h"
#include "windowfixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>

namespace {

// Object names of the controls that the layout test expects as direct children of the panel
// widget, each checked for place, size and overlap.
const char* const NewControls[] = {"keyDown",     "keyValue", "keyUp",        "tempoDown",
                                   "tempoValue",  "tempoUp",  "voiceRemoval", "offsetDown",
                                   "offsetValue", "offsetUp"};

class AdjustmentPanel : public WindowFixture {
protected:
    // Starts the player on a dropped song before showing the panel, so each test begins with a
    // song loaded and its adjustments at their starting values.
    void SetUp() override {
        WindowFixture::SetUp();
        startPlayer(dropFile("Rain", "/music/rain.mid"));
        window->setPanelVisible(true);
    }

    NoticeLabel* notice() const { return find<NoticeLabel>("notice"); }
    QString value(const char* name) const { return find<QLabel>(name)->text(); }

    // Key clicks act through the active window, so shortcut tests activate it first and fail if
    // the platform never reports it active.
    void activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Expected key, tempo percent, voice-removal flag and lyric offset in milliseconds after an
    // input.
    struct State {
        int key;
        int tempo;
        bool voiceRemoval;
        int offset;
    };

    // Reads key, tempo and voice removal from the music fake and the offset from the window's
    // core, so a row passes only if the change reached both.
    void expectState(const State& s) const {
        EXPECT_EQ(music.key(), s.key);
        EXPECT_EQ(music.tempo(), s.tempo);
        EXPECT_EQ(music.voiceRemoval(), s.voiceRemoval);
        EXPECT_EQ(window->core().lyricOffsetMs(), s.offset);
    }
};

// Plus, Equal and keypad Plus all raise the key, keypad Minus lowers it like Minus, and backslash
// and slash reset tempo and offset.
TEST_F(AdjustmentPanel, ShortcutsWorkOnTheWholeWindowPanelIncluded) {
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        State after;
        QString note;
    };
    // The rows end back at key 0, tempo 100, voice on and offset 0, so the whole table runs again
    // unchanged for the next receiver: key goes 1, 2, 3, down to 1, and the final Minus brings it
    // to 0.
    const std::vector<Row> table = {
        {Qt::Key_Plus, {}, {1, 100, false, 0}, "Key +1"},
        {Qt::Key_Equal, {}, {2, 100, false, 0}, "Key +2"},
        {Qt::Key_Plus, Qt::KeypadModifier, {3, 100, false, 0}, "Key +3"},
        {Qt::Key_Minus, {}, {2, 100, false, 0}, "Key +2"},
        {Qt::Key_Minus, Qt::KeypadModifier, {1, 100, false, 0}, "Key +1"},
        {Qt::Key_BracketLeft, {}, {1, 90, false, 0}, "Tempo 90 %"},
        {Qt::Key_BracketRight, {}, {1, 100, false, 0}, "Tempo 100 %"},
        {Qt::Key_BracketRight, {}, {1, 110, false, 0}, "Tempo 110 %"},
        {Qt::Key_Backslash, {}, {1, 100, false, 0}, "Tempo 100 %"},
        {Qt::Key_V, {}, {1, 100, true, 0}, "Voice off"},
        {Qt::Key_Comma, {}, {1, 100, true, -50}, "Offset -50 ms"},
        {Qt::Key_Period, {}, {1, 100, true, 0}, "Offset 0 ms"},
        {Qt::Key_Period, {}, {1, 100, true, 50}, "Offset +50 ms"},
        {Qt::Key_Slash, {}, {1, 100, true, 0}, "Offset 0 ms"},
        {Qt::Key_V, {}, {1, 100, false, 0}, "Voice on"},
        {Qt::Key_Minus, {}, {0, 100, false, 0}, "Key 0"},
    };
    activate();
    // The same presses go to the main window, to the panel itself and to an image on it, so no
    // widget that receives them may swallow the shortcuts.
    for (const char* target : {"main", "Picture2", "Image8"}) {
        QWidget* receiver = find(target);
        ASSERT_NE(receiver, nullptr);
        for (const Row& row : table) {
            // Names the receiver and the expected notice in any failure, since each row runs three
            // times.
            SCOPED_TRACE(std::string(target) + " " + row.note.toStdString());
            QTest::keyClick(receiver, row.key, row.modifiers);
            expectState(row.after);
            EXPECT_TRUE(notice()->isVisible());
            EXPECT_EQ(notice()->text(), row.note);
        }
    }
    // Keys left to other features change no adjustment.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home})
        QTest::keyClick(window.get(), key);
    // The arrows and Home leave every adjustment at its default.
    expectState({0, 100, false, 0});
}

// Clicks run past each end of a range: key stops at -6 and +6, tempo at 50 and 150 percent in
// steps of 10, offset at -1000 and +1000 ms in steps of 50.
TEST_F(AdjustmentPanel, ButtonsStepWithinRangesAndTheLabelsFollow) {
    struct Row {
        const char* button;
        int clicks;
        State after;
        QString note;
        const char* label;
        QString shown;
    };
    // For example the second row clicks keyUp seven times from +1: five clicks reach +6, the last
    // two leave it there, and label and notice still read +6.
    const std::vector<Row> table = {
        {"keyUp", 1, {1, 100, false, 0}, "Key +1", "keyValue", "+1"},
        {"keyUp", 7, {6, 100, false, 0}, "Key +6", "keyValue", "+6"},
        {"keyDown", 6, {0, 100, false, 0}, "Key 0", "keyValue", "0"},
        {"keyDown", 8, {-6, 100, false, 0}, "Key -6", "keyValue", "-6"},
        {"tempoDown", 1, {-6, 90, false, 0}, "Tempo 90 %", "tempoValue", "90 %"},
        {"tempoDown", 9, {-6, 50, false, 0}, "Tempo 50 %", "tempoValue", "50 %"},
        {"tempoUp", 11, {-6, 150, false, 0}, "Tempo 150 %", "tempoValue", "150 %"},
        {"offsetUp", 3, {-6, 150, false, 150}, "Offset +150 ms", "offsetValue", "+150 ms"},
        {"offsetUp", 30, {-6, 150, false, 1000}, "Offset +1000 ms", "offsetValue", "+1000 ms"},
        {"offsetDown", 41, {-6, 150, false, -1000}, "Offset -1000 ms", "offsetValue", "-1000 ms"},
    };
    // Before any click the labels show the defaults, with no sign on a zero key or offset.
    EXPECT_EQ(value("keyValue"), "0");
    EXPECT_EQ(value("tempoValue"), "100 %");
    EXPECT_EQ(value("offsetValue"), "0 ms");
    for (const Row& row : table) {
        SCOPED_TRACE(row.note.toStdString());
        for (int i = 0; i < row.clicks; ++i)
            click(find(row.button));
        expectState(row.after);
        EXPECT_EQ(notice()->text(), row.note);
        EXPECT_EQ(value(row.label), row.shown);
        // Still readable at its longest.
        EXPECT_GE(find<FittingLabel>(row.label)->fittedFont().pixelSize(), 8);
    }

    // The voice control is a picture that swaps between two skin images; they must differ, or the
    // picture checks below would pass with no swap.
    const QImage voice = SkinPictures::skin("voice").toImage();
    const QImage removed = SkinPictures::skin("voice-removed").toImage();
    ASSERT_NE(voice, removed);
    EXPECT_EQ(find<QLabel>("voiceRemoval")->pixmap().toImage(), voice);
    // One click turns voice removal on, and the picture becomes the removed one.
    click(find("voiceRemoval"));
    EXPECT_TRUE(music.voiceRemoval());
    EXPECT_EQ(notice()->text(), "Voice off");
    EXPECT_EQ(find<QLabel>("voiceRemoval")->pixmap().toImage(), removed);

    // The next song: its own key, tempo and voice afresh, and the labels say so.
    writeFile("sonvela.dat", dropFile("Snow", "/music/snow.mid"));
    // Polling the intake takes the new drop file at once instead of waiting for its timer.
    core().intake().poll();
    EXPECT_EQ(value("keyValue"), "0");
    EXPECT_EQ(value("tempoValue"), "100 %");
    // The lyric offset is not kept per song: the -1000 ms left by the table stays while key and
    // tempo start afresh.
    EXPECT_EQ(value("offsetValue"), "-1000 ms");
    EXPECT_EQ(find<QLabel>("voiceRemoval")->pixmap().toImage(), voice);
}

// Each tooltip names the control's shortcut in parentheses; the value labels also name their reset
// key and default.
TEST_F(AdjustmentPanel, ControlsHaveNamesPicturesTooltipsAndTheirOwnPlace) {
    const std::vector<std::pair<const char*, QString>> tips = {
        {"keyDown", "Key down (-)"},
        {"keyUp", "Key up (+)"},
        {"tempoDown", "Tempo down ([)"},
        {"tempoUp", "Tempo up (])"},
        {"voiceRemoval", "Voice removal (V)"},
        {"offsetDown", "Lyrics earlier (,)"},
        {"offsetUp", "Lyrics later (.)"},
        {"tempoValue", "Tempo (\\: 100 %)"},
        {"offsetValue", "Lyric sync (/: 0 ms)"},
    };
    for (const auto& [name, tip] : tips) {
        SCOPED_TRACE(name);
        ASSERT_NE(find(name), nullptr);
        EXPECT_EQ(find(name)->toolTip(), tip);
    }
    QWidget* panel = find("Picture2");
    for (const char* name : NewControls) {
        SCOPED_TRACE(name);
        QWidget* control = find(name);
        ASSERT_NE(control, nullptr);
        // Every control must be a direct child of the Picture2 panel, visible and wholly inside
        // the panel's rectangle.
        EXPECT_EQ(control->parentWidget(), panel);
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(panel->rect().contains(control->geometry()));
        // Image controls must carry a picture and be sized exactly to it in device-independent
        // pixels, so nothing is scaled or cropped on high-density screens.
        if (auto* image = qobject_cast<ClickImage*>(control)) {
            EXPECT_FALSE(image->pixmap().isNull());
            EXPECT_EQ(image->pixmap().deviceIndependentSize().toSize(), image->size());
        }
        // Nothing on the panel lies under or over it.
        for (QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Hidden siblings are skipped because they cannot cover a control; each visible direct
            // child is compared, and its name goes into any failure.
            if (other == control || !other->isVisibleTo(panel))
                continue;
            EXPECT_FALSE(other->geometry().intersects(control->geometry()))
                << other->objectName().toStdString();
        }
    }
}

// A double click counts as two clicks for stepping controls: key rises to 2, tempo falls to 80 and
// offset reaches 100 ms.
TEST_F(AdjustmentPanel, DoubleClickStepsTwiceAndTogglesVoiceOnce) {
    doubleClick(find("keyUp"));
    doubleClick(find("tempoDown"));
    doubleClick(find("offsetUp"));
    expectState({2, 80, false, 100});
    // Clearing the recorded calls leaves only what the voice double click sends: one audio update,
    // so it toggles once.
    music.calls.clear();
    doubleClick(find("voiceRemoval"));
    expectState({2, 80, true, 100});
    EXPECT_EQ(music.calls, QStringList{"audio=key 2 tempo 80 voiceRemoval 1"});
    // The double click must neither hide the panel nor open any message box.
    EXPECT_TRUE(window->panelVisible());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// The notice is a child of the Picture3 strip and hides itself with a single-shot timer whose
// length NoticeLabel::shownForMs derives from the text.
TEST_F(AdjustmentPanel, NoticeShowsOverTheStripAndGoesAwayByItself) {
    QWidget* strip = find("Picture3");
    window->showNotice("Key +1");
    ASSERT_TRUE(notice()->isVisible());
    EXPECT_EQ(notice()->parentWidget(), strip);
    EXPECT_TRUE(strip->rect().contains(notice()->geometry()));
    EXPECT_TRUE(notice()->hideTimer().isActive());
    EXPECT_TRUE(notice()->hideTimer().isSingleShot());
    EXPECT_EQ(notice()->hideTimer().interval(), NoticeLabel::shownForMs("Key +1"));

    // A long notice stays longer, inside the strip, drawn smaller if need be.
    const QString longNote = QStringLiteral("The song was not kept in the archive: %1 or its "
                                            "folder is a link, which the player never writes "
                                            "through.")
                                 .arg(QString(80, QLatin1Char('x')));
    // The new text sets a new interval, longer than the short note's and capped at 10 seconds.
    window->showNotice(longNote);
    EXPECT_EQ(notice()->text(), longNote);
    EXPECT_TRUE(strip->rect().contains(notice()->geometry()));
    EXPECT_GT(notice()->hideTimer().interval(), NoticeLabel::shownForMs("Key +1"));
    EXPECT_LE(notice()->hideTimer().interval(), 10000);
    EXPECT_TRUE(boxes.shown.isEmpty()); // nothing to answer

    // Firing timeout directly hides the notice without waiting its full time; the const_cast is
    // needed because hideTimer() hands back a const reference.
    ASSERT_TRUE(QMetaObject::invokeMethod(const_cast<QTimer*>(&notice()->hideTimer()), "timeout"));
    EXPECT_FALSE(notice()->isVisible());
}

// The value labels and the notice background keep fixed colours under both a dark and a light
// application palette.
TEST_F(AdjustmentPanel, ColoursHoldUnderADarkOrLightTheme) {
    const QPalette saved = QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    QPalette light(QColor(0xF0, 0xF0, 0xF0));
    light.setColor(QPalette::WindowText, Qt::black);
    window->showNotice("Voice off");
    for (const QPalette& theme : {dark, light}) {
        // Each palette is set on the whole application, then colours are read back from the live
        // widgets.
        QApplication::setPalette(theme);
        for (const char* name : {"keyValue", "tempoValue", "offsetValue"})
            EXPECT_EQ(find(name)->palette().color(QPalette::WindowText), QColor(0xff, 0xd9, 0x8c))
                << name;
        // Samples a pixel four in from the left edge at mid height of the rendered notice, where
        // background rather than text is expected.
        const QImage note = notice()->grab().toImage();
        EXPECT_EQ(note.pixelColor(4, note.height() / 2), QColor(0x13, 0x1a, 0x44));
    }
    // The checks above use EXPECT rather than ASSERT, so none returns early and the saved palette
    // is put back for later tests.
    QApplication::setPalette(saved);
}

// Key and offset are stored and come back when the player starts again on the same song; tempo is
// not, so the tempoUp click is lost.
TEST_F(AdjustmentPanel, KeyAndOffsetComeBackAfterARestart) {
    click(find("keyUp"));
    click(find("keyUp"));
    click(find("offsetDown"));
    click(find("tempoUp"));
    // Destroying the window closes the player; key and tempo are reset by hand so that the
    // restored values can only come from the prefs file.
    window.reset();
    music.setKey(0);
    music.setTempo(100);
    EXPECT_TRUE(QFile::exists(path("sonvela-prefs.json")));

    startPlayer(dropFile("Rain", "/music/rain.mid"));
    expectState({2, 100, false, -50});
    EXPECT_EQ(value("keyValue"), "+2");
    EXPECT_EQ(value("offsetValue"), "-50 ms");
    EXPECT_TRUE(notice()->isVisible());
    // On start the stored key is announced in a notice.
    EXPECT_EQ(notice()->text(), "Key +2");
}

} // namespace
