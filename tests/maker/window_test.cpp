/*
 * Tests the maker window's controls: layout, menus, stamping, list commands, music import, new
 * song, font choice, text-box encoding, quit, and the player panel with its tempo. The tests use
 * the MakerTest fixture directly. Its fake player, its common-dialog stub cd and its message-box
 * stub boxes record every call and hand back queued answers. Each test therefore drives one
 * control and then checks the editor's lines, the selected row, the recorded calls or widget
 * state. Lines are compared as raw bytes: a time, a space and TCVN3 lyric text, with the title
 * line always in row 0.
 */
#include "makerfixture.h"

#include "maker/playerpanel.h"
#include "songdata/tcvn3.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QSlider>
#include <QToolButton>

// A fresh window holds only the title line, both boxes are empty and no row is selected (-1).
// After a preview refresh, Label4 reads "0", both preview lines are empty, and dong2 keeps its own
// colour.
TEST_F(MakerTest, FreshWindowHoldsOnlyTheTitleLine) {
    EXPECT_EQ(lines(), QList<QByteArray>{"5.000000 </Title>"});
    EXPECT_EQ(child<TcvnLineEdit>("tenbai")->text(), QString());
    EXPECT_EQ(child<TcvnLineEdit>("nguoilam")->text(), QString());
    EXPECT_EQ(selected(), -1);
    form->refreshPreview();
    EXPECT_EQ(label("Label4"), "0");
    EXPECT_EQ(label("dong1"), QString());
    EXPECT_EQ(label("dong2"), QString());
    EXPECT_EQ(labelColour("dong2"), QColor(0xFF, 0xFF, 0x80));
}

// geometry() is relative to each widget's parent, which is why loi1, Picture1 and dong2 have small
// offsets inside their containers.
TEST_F(MakerTest, ControlsSitWhereTheTwipsPlaceThem) {
    const struct {
        const char* name;
        QRect rect;
    } cases[] = {
        {"WindowsMediaPlayer1", {8, 8, 297, 257}},
        {"tenbai", {464, 8, 313, 19}},
        {"nguoilam", {464, 32, 313, 19}},
        {"loi", {320, 56, 457, 116}},
        {"Label4", {408, 184, 129, 25}},
        {"delbut", {720, 184, 57, 25}},
        {"loi1", {8, 19, 369, 19}},
        {"Picture1", {8, 16, 600, 59}},
        {"dong2", {0, 27, 600, 25}},
        {"finish", {704, 272, 73, 25}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(child<QWidget>(c.name)->geometry(), c.rect) << c.name;
}

// Captions must match exactly, including trailing spaces. An empty shortcut means the action has
// none. Every listed action starts out enabled.
TEST_F(MakerTest, MenusCarryTheirCaptionsAndShortcuts) {
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
    } cases[] = {
        {"mnnew", "Create new file", "Ctrl+N"},
        {"mnopen", "Open SVL for edit            ", "Ctrl+O"},
        {"mnimport", "Import music file", "Ctrl+I"},
        {"mnhtml", "Create HTML file", ""},
        {"mnpreview", "Preview in Web Browser", ""},
        {"mnquit", "Quit", "Ctrl+Q"},
        {"mnhowto", "View Readme file          ", "Ctrl+H"},
        {"mnabout", "About", ""},
    };
    for (const auto& c : cases) {
        QAction* a = action(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromLatin1(c.caption)) << c.name;
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(c.shortcut)) << c.name;
        EXPECT_TRUE(a->isEnabled()) << c.name;
    }
}

// The stamp uses the locale's decimal separator and no group separator, as in 1234,25. It drops
// trailing zeros and keeps up to 15 significant digits, so 1/3 gives 0.333333333333333. An empty
// lyric still leaves the space after the time, and Vietnamese lyrics are stored as TCVN3.
TEST_F(MakerTest, StampWritesThePositionInTheRegionalFormat) {
    const struct {
        QLocale locale;
        double position;
        QString lyric;
        QByteArray line;
    } cases[] = {
        {QLocale::c(), 12.5, "Hello", "12.5 Hello"},
        {QLocale::c(), 0, "", "0 "},
        {QLocale::c(), 83.2716, "a  b", "83.2716 a  b"},
        {QLocale::c(), 1.0 / 3, "x", "0.333333333333333 x"},
        {QLocale::c(), 120, "x", "120 x"},
        {QLocale(QLocale::German, QLocale::Germany), 12.5, "x", "12,5 x"},
        {QLocale(QLocale::German, QLocale::Germany), 1234.25, "x", "1234,25 x"},
        {QLocale(QLocale::Vietnamese, QLocale::Vietnam), 7.75, "l\u1EDDi", "7,75 l\xEAi"},
    };
    for (const auto& c : cases) {
        // newSong() resets the song to the title line, so the stamp always lands in row 1.
        // lines().value(1) would return empty bytes if it were missing, which is why the size is
        // checked as well.
        form->editor().newSong();
        form->editor().setLocale(c.locale);
        player.setPosition(c.position);
        child<TcvnLineEdit>("loi1")->setText(c.lyric);
        click("add1");
        EXPECT_EQ(lines().value(1), c.line) << c.position;
        EXPECT_EQ(lines().size(), 2);
    }
}

TEST_F(MakerTest, EnterInTheLyricBoxStampsAgainAndKeepsTheSelection) {
    auto* loi1 = child<TcvnLineEdit>("loi1");
    QTest::keyClicks(loi1, "la la");
    select(0);
    player.setPosition(10);
    // Return and Enter both stamp the box's text. The box keeps its text, and row 0 stays both
    // current and selected.
    QTest::keyClick(loi1, Qt::Key_Return);
    player.setPosition(11.25);
    QTest::keyClick(loi1, Qt::Key_Enter);
    EXPECT_EQ(lines(), (QList<QByteArray>{"5.000000 </Title>", "10 la la", "11.25 la la"}));
    EXPECT_EQ(loi1->text(), "la la");
    EXPECT_EQ(selected(), 0);
    EXPECT_TRUE(listView()->selectionModel()->isRowSelected(0, {}));
}

// Command5 inserts the fixed line after the selected row and selects it. delbut will not remove
// row 0 and keeps it selected, while deleting any other row clears the selection. Command2 opens
// the edit dialog only when a row is selected. With no selection, none of the three does anything.
TEST_F(MakerTest, InsertDeleteAndEditActOnTheSelectionOnly) {
    const QList<QByteArray> song{"5.000000 </Title>", "10 a", "20 b"};
    const QByteArray added = "0 Addtional lyric line";
    const struct {
        const char* button;
        int selection;
        QList<QByteArray> after;
        int selectedAfter;
        bool dialog;
    } cases[] = {
        {"Command5", -1, song, -1, false},
        {"Command5", 2, {song[0], song[1], song[2], added}, 3, false},
        {"Command5", 0, {song[0], added, song[1], song[2]}, 1, false},
        {"Command5", 1, {song[0], song[1], added, song[2]}, 2, false},
        {"delbut", -1, song, -1, false},
        {"delbut", 0, song, 0, false},
        {"delbut", 1, {song[0], song[2]}, -1, false},
        {"delbut", 2, {song[0], song[1]}, -1, false},
        {"Command2", -1, song, -1, false},
        {"Command2", 1, song, 1, true},
    };
    for (const auto& c : cases) {
        setLines(song);
        select(c.selection);
        click(c.button);
        EXPECT_EQ(lines(), c.after) << c.button << " " << c.selection;
        EXPECT_EQ(selected(), c.selectedAfter) << c.button << " " << c.selection;
        EXPECT_EQ(form->editDialog() != nullptr, c.dialog) << c.button << " " << c.selection;
        // The dialog is closed and events are processed, so the next case starts without one.
        if (form->editDialog())
            form->editDialog()->close();
        QApplication::processEvents();
    }
}

TEST_F(MakerTest, ListKeysAndDoubleClickReachTheCommands) {
    setLines({"5.000000 </Title>", "10 a", "20 b"});
    QListView* view = listView();
    select(2);
    // Delete removes the selected row 2. On row 0, the title line, it removes nothing.
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(lines(), (QList<QByteArray>{"5.000000 </Title>", "10 a"}));

    select(0);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(lines().size(), 2);

    select(1);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_NE(form->editDialog(), nullptr);
    form->editDialog()->close();
    // editDialog() only reads null after the pending events have been processed.
    QApplication::processEvents();
    ASSERT_EQ(form->editDialog(), nullptr);

    const QRect item = view->visualRect(lineList().index(1));
    // Double-clicking row 1 both selects it and opens the edit dialog.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(selected(), 1);
    EXPECT_NE(form->editDialog(), nullptr);
}

TEST_F(MakerTest, ClickingALineSelectsIt) {
    setLines({"5.000000 </Title>", "10 a", "20 b"});
    QListView* view = listView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(lineList().index(2)).center());
    EXPECT_EQ(selected(), 2);
}

TEST_F(MakerTest, ImportPutsTheChosenFileIntoPlayerAndMusicPath) {
    // The chosen file goes to the player's URL and to the editor's music path. Cancelling the
    // dialog clears both; the player's last call is "URL=".
    cd.answerFile("/music/song.mp3");
    action("mnimport")->trigger();
    ASSERT_EQ(cd.requests.size(), 1);
    ExpectFileRequest(cd, 0, kImportMusicRequest);
    EXPECT_EQ(player.URL(), "/music/song.mp3");
    EXPECT_EQ(form->editor().musicPath(), "/music/song.mp3");

    cd.answerCancel();
    action("mnimport")->trigger();
    EXPECT_EQ(player.calls.last(), "URL=");
    EXPECT_EQ(form->editor().musicPath(), "");
}

// Before the new song, the test imports music, enters a title and three lines, opens the edit
// dialog on row 1 and picks a Serif 20 font.
TEST_F(MakerTest, CreateNewFileResetsTheSongButKeepsTheMusicPath) {
    cd.answerFile("/music/song.mp3");
    action("mnimport")->trigger();
    child<TcvnLineEdit>("tenbai")->setText("Rain");
    form->editor().setTitle("Rain");
    setLines({"5.000000 </Title>", "10 a", "20 b"});
    select(1);
    click("Command2");
    cd.answerFont("Serif", 20);
    form->fontSelect();

    // Answering No skips saving. The song, title, selection and player URL are reset, the music
    // path is kept, the edit dialog stays open, and both preview lines go back to bold .VnAvant
    // 14.25.
    boxes.answers = {MessageBoxes::Answer::No}; // not saved first
    action("mnnew")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, "question");
    EXPECT_EQ(lines(), QList<QByteArray>{"5.000000 </Title>"});
    EXPECT_EQ(child<TcvnLineEdit>("tenbai")->text(), "");
    EXPECT_EQ(form->editor().title(), "");
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(player.URL(), "");
    EXPECT_EQ(player.calls.last(), "URL=");
    EXPECT_EQ(form->editor().musicPath(), "/music/song.mp3");
    EXPECT_NE(form->editDialog(), nullptr);
    for (const char* dong : {"dong1", "dong2"}) {
        const QFont font = child<QLabel>(dong)->font();
        EXPECT_EQ(font.family(), ".VnAvant");
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 14.25);
        EXPECT_TRUE(font.bold());
    }
}

TEST_F(MakerTest, FontSelectStartsFromTheUpperLineAndGivesBothLinesTheAnswer) {
    // Clicking Label5 asks with the current .VnAvant 14.25 bold, within sizes 8 to 80. The answer
    // (not bold, italic, underlined) goes to both preview lines. Cancelling afterwards leaves that
    // font in place.
    cd.answerFont("DejaVu Sans", 30, false, true, true, false);
    QTest::mouseClick(child<QLabel>("Label5"), Qt::LeftButton);
    ASSERT_EQ(cd.requests.size(), 1);
    const CommonDialogProperties& asked = cd.requests[0].asked;
    EXPECT_EQ(cd.requests[0].kind, "font");
    EXPECT_EQ(asked.Flags, 73985);
    EXPECT_EQ(asked.Min, 8);
    EXPECT_EQ(asked.Max, 80);
    EXPECT_EQ(asked.FontName, ".VnAvant");
    EXPECT_DOUBLE_EQ(asked.FontSize, 14.25);
    EXPECT_TRUE(asked.FontBold);
    EXPECT_FALSE(asked.FontItalic);
    for (const char* dong : {"dong1", "dong2"}) {
        const QFont font = child<QLabel>(dong)->font();
        EXPECT_EQ(font.family(), "DejaVu Sans");
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 30);
        EXPECT_FALSE(font.bold());
        EXPECT_TRUE(font.italic());
        EXPECT_TRUE(font.underline());
    }

    cd.answerCancel();
    QTest::mouseClick(child<QLabel>("Label5"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>("dong2")->font().family(), "DejaVu Sans");
    EXPECT_DOUBLE_EQ(child<QLabel>("dong2")->font().pointSizeF(), 30);
}

TEST_F(MakerTest, TextBoxesStoreTcvn3AndRefuseWhatItCannotHold) {
    auto* tenbai = child<TcvnLineEdit>("tenbai");
    // The editor stores the title as TCVN3 bytes.
    TypeText(tenbai, QString::fromUtf8("Ti\u1EBFng Vi\u1EC7t"));
    EXPECT_EQ(form->editor().title(), QByteArray("Ti\xD5ng Vi\xD6t"));

    // An input method hands over composed text at once.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(" \u01B0"));
    QApplication::sendEvent(tenbai, &commit);
    EXPECT_EQ(form->editor().title(), QByteArray("Ti\xD5ng Vi\xD6t \xAD"));
    // An empty hint means the committed text was accepted.
    EXPECT_TRUE(tenbai->lastHint().isEmpty());

    const struct {
        QString typed;
        QString shown;
    } refused[] = {{QString::fromUtf8("\u0416"), QString::fromUtf8("\u0416")},
                   {QString::fromUtf8("a\u4E2Db\u4E2D"), QString::fromUtf8("\u4E2D")},
                   {QString::fromUtf8("\U0001F600"), QString::fromUtf8("\U0001F600")}};
    // A commit that holds any character TCVN3 lacks is refused as a whole, so even the "a" and "b"
    // around the Chinese character are dropped. The box and the title keep their old value, and
    // the hint names the refused character.
    for (const auto& r : refused) {
        const QString before = tenbai->text();
        QInputMethodEvent event;
        event.setCommitString(r.typed);
        QApplication::sendEvent(tenbai, &event);
        EXPECT_EQ(tenbai->text(), before);
        EXPECT_EQ(form->editor().title(), QByteArray("Ti\xD5ng Vi\xD6t \xAD"));
        EXPECT_TRUE(tenbai->lastHint().contains(r.shown)) << tenbai->lastHint().toStdString();
    }

    // Bytes set on the editor appear decoded as Unicode in the author box.
    form->editor().setAuthor("Nh\xB9"
                             "c");
    EXPECT_EQ(child<TcvnLineEdit>("nguoilam")->text(), QString::fromUtf8("Nh\u1EA1c"));
}

TEST_F(MakerTest, QuitClosesEveryWindow) {
    setLines({"5.000000 </Title>", "10 a"});
    select(1);
    click("Command2");
    // QPointer becomes null if quitting deletes the dialog, so either a deleted or a hidden dialog
    // passes.
    QPointer<EditLineDialog> dialog = form->editDialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    action("mnquit")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

TEST_F(MakerTest, PlayerPanelDrivesTheMediaPlayer) {
    player.setURL("/music/song.mp3");
    player.setDuration(200);
    player.calls.clear();
    auto* panel = child<PlayerPanel>("WindowsMediaPlayer1");
    auto* play = panel->findChild<QToolButton*>("play");
    // The recorded calls follow the clicks in order. A volume of 30 passes through unchanged. The
    // seek slider counts milliseconds: once refresh() has run with a 200-second duration, 12000
    // becomes position 12.
    QTest::mouseClick(play, Qt::LeftButton); // playing: pauses
    QTest::mouseClick(play, Qt::LeftButton); // paused: plays
    QTest::mouseClick(panel->findChild<QToolButton*>("stop"), Qt::LeftButton);
    panel->findChild<QSlider*>("volume")->setValue(30);
    panel->refresh();
    panel->findChild<QSlider*>("seek")->setValue(12000);
    EXPECT_EQ(player.calls,
              (QStringList{"pause", "play", "stop", "volume=30", "currentPosition=12"}));
}

// Timing at a slower tempo: the music slows, the stamp keeps the song's time.
TEST_F(MakerTest, TempoChoiceSlowsTheMusicAndStampsStayInSongTime) {
    auto* tempo = child<PlayerPanel>("WindowsMediaPlayer1")->findChild<QComboBox*>("tempo");
    ASSERT_NE(tempo, nullptr);
    EXPECT_EQ(tempo->currentText(), "100 %");
    // The combo's item data is the percentage. The player's rate is that value divided by 100, so
    // 50 gives 0.5.
    for (const int percent : {50, 75, 100}) {
        SCOPED_TRACE(percent);
        tempo->setCurrentIndex(tempo->findData(percent));
        EXPECT_EQ(player.tempo(), percent);
        EXPECT_DOUBLE_EQ(player.rate(), percent / 100.0);
    }
    tempo->setCurrentIndex(tempo->findData(50));
    form->editor().newSong();
    form->editor().setLocale(QLocale::c());
    // The player reports its position in song time, so at 50 % the stamp still reads 12.5.
    player.setPosition(12.5);
    child<TcvnLineEdit>("loi1")->setText("Slow");
    click("add1");
    EXPECT_EQ(lines().value(1), "12.5 Slow");
    EXPECT_EQ(player.tempo(), 50); // a new song keeps the author's tempo
}
