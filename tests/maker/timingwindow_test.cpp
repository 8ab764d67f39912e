// The timing tools as the author uses them in the window: keys, buttons,
// menus, the list and closing.
#include "makerfixture.h"
#include "songdata/tcvn3.h"
#include "tests/support/testfiles.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

using Answer = MessageBoxes::Answer;

// Adds to MakerTest a SetUp that activates the form, plus two helpers: key() for one key press and
// waiting() for the lines the list holds that are not yet stamped.
class TimingWindowTest : public MakerTest {
protected:
    void SetUp() override {
        MakerTest::SetUp();
        // Shortcuts reach the active window only.
        QApplication::setActiveWindow(form.get());
        // If the window never becomes active, the fatal assert stops SetUp, and gtest then skips
        // the test body. The key presses therefore never run against a window that would ignore
        // them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // The key is taken as an int so that callers can pass Qt::Key_ values directly. It is cast
    // back to Qt::Key for QTest.
    void key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    QList<QByteArray> waiting() { return lineList().waiting(); }
};

// Ctrl+Shift+V turns the three clipboard lines into waiting lines. Space at 10 stamps "một". The
// tap button at 12.5 stamps "hai", and Backspace undoes that, so "hai" is waiting again. Space at
// 13 stamps it afresh, which leaves only "ba" waiting.
TEST_F(TimingWindowTest, SpaceTapsBackspaceTakesBackAndTheSungLineIsMarked) {
    QGuiApplication::clipboard()->setText(QStringLiteral("một\nhai\nba\n"));
    listView()->setFocus();
    key(listView(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(waiting().size(), 3);

    player.setPosition(10);
    key(listView(), Qt::Key_Space);
    player.setPosition(12.5);
    click("tapButton");
    key(listView(), Qt::Key_Backspace);
    player.setPosition(13);
    key(listView(), Qt::Key_Space);
    // The first lyric is held as TCVN3 bytes, so it is compared through Tcvn3::fromUnicode. "hai"
    // is plain ASCII and needs no conversion.
    EXPECT_EQ(lines(), QList<QByteArray>(
                           {"5.000000 </Title>", "10 " + Tcvn3::fromUnicode(u"một"_qs), "13 hai"}));
    EXPECT_EQ(waiting(), QList<QByteArray>{"ba"});

    // In the typing box Space and Backspace type.
    auto* typing = child<TcvnLineEdit>("loi1");
    typing->setFocus();
    QTest::keyClicks(typing, "a b");
    key(typing, Qt::Key_Backspace);
    EXPECT_EQ(typing->text(), "a ");
    // "ba" is still the only waiting line, which shows that the keys typed in the box neither
    // tapped nor took back a line.
    EXPECT_EQ(waiting(), QList<QByteArray>{"ba"});

    // The preview marks the line being sung in the list.
    player.setPosition(13.5);
    // At 13.5 the last stamp that has started is "13 hai" in row 2. That row is marked bold, and
    // row 1 gets no background.
    form->refreshPreview();
    EXPECT_EQ(lineList().sungLine(), 2);
    EXPECT_TRUE(lineList().index(2).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(lineList().index(1).data(Qt::BackgroundRole).isValid());

    // The list follows the song, and the button shows when it can tap.
    setLines(QList<QByteArray>(200, "1 filler") + QList<QByteArray>{"300 late"});
    player.setPosition(301);
    form->refreshPreview();
    const QRect late = listView()->visualRect(lineList().index(200));
    EXPECT_TRUE(listView()->viewport()->rect().contains(late.center()));
    // The disabled and active text colours must differ, or the tap button's state could not be
    // seen.
    const QPalette tapColours = child<QPushButton>("tapButton")->palette();
    EXPECT_NE(tapColours.color(QPalette::Disabled, QPalette::ButtonText),
              tapColours.color(QPalette::Active, QPalette::ButtonText));

    // Nothing waiting: Space is left to the controls.
    player.setPosition(20);
    // The first Space stamps "ba" and empties the waiting list, which disables tapAction. The
    // second Space then has nothing to tap.
    key(listView(), Qt::Key_Space);
    EXPECT_FALSE(action("tapAction")->isEnabled());
    key(listView(), Qt::Key_Space);
    EXPECT_TRUE(waiting().isEmpty());
    EXPECT_FALSE(child<QPushButton>("tapButton")->isEnabled());
}

// Row 2 is selected. Then two lines are pasted and "a" is tapped at 9. The selection must still
// cover exactly the current row, and delbut must remove "2 two", which proves the selection never
// moved.
TEST_F(TimingWindowTest, TheSelectedLineStaysShownWhenLinesArriveOrAreTapped) {
    setLines({"5.000000 </Title>", "1 one", "2 two", "3 three"});
    listView()->selectionModel()->setCurrentIndex(lineList().index(2),
                                                  QItemSelectionModel::ClearAndSelect);
    ASSERT_EQ(selected(), 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("a\nb"));
    action("pasteLyricsAction")->trigger();
    player.setPosition(9);
    action("tapAction")->trigger();
    const QModelIndexList shown = listView()->selectionModel()->selectedRows();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].row(), selected());
    click("delbut");
    // "b" is still waiting, so only "9 a" is added.
    EXPECT_EQ(lines(), QList<QByteArray>({"5.000000 </Title>", "1 one", "3 three", "9 a"}));
}

// The title typing and the stamp "3 drops" are two history steps. Each Ctrl+Z undoes one of them,
// newest first. Ctrl+Y and Ctrl+Shift+Z both redo, and they work while the title box has focus.
TEST_F(TimingWindowTest, UndoAndRedoKeysWalkTheHistoryEvenFromTheTitleBox) {
    auto* title = child<TcvnLineEdit>("tenbai");
    title->setFocus();
    QTest::keyClicks(title, "Rain");
    player.setPosition(3);
    child<TcvnLineEdit>("loi1")->setText("drops");
    click("add1");
    EXPECT_EQ(lines().size(), 2);

    key(title, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lines().size(), 1);
    EXPECT_EQ(title->text(), "Rain");
    key(title, Qt::Key_Z, Qt::ControlModifier); // the typing is one change
    EXPECT_EQ(title->text(), "");
    // Once every step is undone, the editor reports itself unmodified again.
    EXPECT_FALSE(form->editor().isModified());
    key(title, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(title->text(), "Rain");
    key(title, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lines().size(), 2);
}

// stamp("x") changes the song. Cancel comes first because after No the window is gone. Each pass
// queues one answer and expects exactly one question.
TEST_F(TimingWindowTest, ClosingAChangedSongAsksAndCancelKeepsTheWindow) {
    form->editor().stamp("x");
    const struct {
        Answer answer;
        bool closes;
    } cases[] = {{Answer::Cancel, false}, {Answer::No, true}};
    for (const auto& c : cases) {
        boxes.shown.clear();
        boxes.answers = {c.answer};
        // QWidget::close() returns whether the window really closed.
        EXPECT_EQ(form->close(), c.closes);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].text, "The song has changed. Save it first?");
        EXPECT_EQ(form->isVisible(), !c.closes);
    }
}

TEST_F(TimingWindowTest, ShiftAndEncodingDialogsAnswerTheEditor) {
    setLines({"5.000000 </Title>", "10 a", "20 b"});
    select(2);
    // trigger() blocks in the dialog's exec(), so this zero-delay timer runs once the modal dialog
    // is up. It shifts by -1.5 from the selected row 2: 20 becomes 18.5, and row 1 is left alone.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QDoubleSpinBox*>("shiftSeconds")->setValue(-1.5);
        dialog->findChild<QRadioButton*>("shiftFromSelected")->setChecked(true);
        dialog->accept();
    });
    action("shiftAction")->trigger();
    EXPECT_EQ(lines(), QList<QByteArray>({"5.000000 </Title>", "10 a", "18.5 b"}));

    // The file name contains Vietnamese letters and brackets. The content is TCVN3 with CRLF. The
    // dialog preview must show it as Unicode without the line end, and the waiting line keeps the
    // TCVN3 bytes.
    const QString file = path("lời [1].txt");
    WriteFileBytes(file, Tcvn3::fromUnicode(u"Mưa rơi\r\n"_qs));
    cd.answerFile(file);
    QString shownPreview;
    // The lambda writes shownPreview while trigger() is still inside the dialog, before the local
    // variable goes out of scope.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownPreview = dialog->findChild<QPlainTextEdit*>("encodingPreview")->toPlainText();
        dialog->accept();
    });
    action("importTextAction")->trigger();
    EXPECT_EQ(shownPreview, u"Mưa rơi"_qs);
    EXPECT_EQ(waiting(), QList<QByteArray>{Tcvn3::fromUnicode(u"Mưa rơi"_qs)});
}

// Three stages follow. With no music there is a warning and no file dialog. With a .kar file there
// is a MIDI message and no file dialog. With a WAV file the page is saved, and Yes to the copy
// question puts the music beside the page under its own name.
TEST_F(TimingWindowTest, SingingPageWantsMusicAndCanTakeItAlong) {
    setLines({"5.000000 </Title>", "1 a"});
    action("singingPageAction")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, "warning");
    EXPECT_TRUE(cd.requests.isEmpty());

    // Browsers play no MIDI.
    form->editor().useMusic(path("song.kar"));
    boxes.shown.clear();
    action("singingPageAction")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.contains("MIDI"));
    EXPECT_TRUE(cd.requests.isEmpty());

    const QString music = path("nhạc [1] ?.wav");
    WriteFileBytes(music, "RIFF");
    form->editor().useMusic(music);
    ASSERT_TRUE(QDir().mkpath(path("page")));
    cd.answerFile(path("page/song.html"));
    boxes.answers = {Answer::Yes}; // copy the music
    boxes.shown.clear();
    action("singingPageAction")->trigger();
    ASSERT_FALSE(boxes.shown.isEmpty());
    // On failure, the last message's text is printed.
    EXPECT_EQ(boxes.shown.last().kind, "information") << boxes.shown.last().text.toStdString();
    EXPECT_TRUE(ReadFileBytes(path("page/song.html")).contains("<audio"));
    EXPECT_EQ(ReadFileBytes(path("page/nhạc [1] ?.wav")), "RIFF");
}

} // namespace
