/*
 * Tests the maker window's line-editing dialog through the MakerTest fixture. Each test loads
 * lines, selects one and presses Command2 to open the dialog, then reads or changes its Text1 time
 * field and Text2 lyric field. An update writes the fields back over the line selected at that
 * moment, clears the selection and closes the dialog. The fixture stops the key time timer, so
 * tests run each filter step with filterTick.
 */
#include "makerfixture.h"

namespace {

TcvnLineEdit* Field(EditLineDialog* dialog, const char* name) {
    return dialog->findChild<TcvnLineEdit*>(QLatin1String(name));
}

} // namespace

TEST_F(MakerTest, DialogFieldsComeFromTheSelectedLine) {
    // Times longer than eleven characters are cut to eleven: 83.1234567890123 shows as
    // 83.12345678, and 1,23456789012345 as 1.234567890. A comma shows as a point, and a time that
    // is not a number, such as "ab", shows unchanged.
    const struct {
        QByteArray line;
        QString time;
        QString lyric;
    } cases[] = {
        {"12.5 abc", "12.5", "abc"},
        {"12.5 a  b c ", "12.5", "a  b c "},
        {"0 Addtional lyric line", "0", "Addtional lyric line"},
        {"83.1234567890123 x", "83.12345678", "x"},
        {"7  lead", "7", " lead"},
        // Times the filter would cut into: shown as plain decimals.
        {"12,5 comma", "12.5", "comma"},
        {"5e-05 tiny", "0.00005", "tiny"},
        {"1,23456789012345 long", "1.234567890", "long"},
        {"ab x", "ab", "x"},
        {"nospace", "", "nospace"},
    };
    for (const auto& c : cases) {
        // The title line comes first, so the line under test sits at index 1. Lines split at the
        // first space: "7  lead" keeps its second space in the lyric, and "nospace" gives an empty
        // time.
        setLines({"5.000000 </Title>", c.line});
        EditLineDialog* dialog = editLine(1);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Edit lyric");
        EXPECT_EQ(Field(dialog, "Text1")->text(), c.time) << c.line.constData();
        EXPECT_EQ(Field(dialog, "Text2")->text(), c.lyric) << c.line.constData();
        // Pressing Command2 while a dialog is open only raises that dialog, so it must close
        // before the next case can open a fresh one.
        dialog->close();
        QApplication::processEvents();
    }
}

TEST_F(MakerTest, UpdateWritesTheLineBackInPlaceAndClearsTheSelection) {
    // The written line is the time, one space and the lyric. An empty time therefore gives a
    // leading space and an empty lyric a trailing one, and 99 stays at index 1 although it is
    // later than the next line's 20.
    const struct {
        QString time;
        QString lyric;
        QByteArray written;
    } cases[] = {
        {"99", "new words", "99 new words"}, // out of time order: stays in place
        {"", "no time", " no time"},
        {"1.5", "", "1.5 "},
    };
    for (const auto& c : cases) {
        setLines({"5.000000 </Title>", "10 a", "20 b"});
        EditLineDialog* dialog = editLine(1);
        ASSERT_NE(dialog, nullptr);
        Field(dialog, "Text1")->setText(c.time);
        Field(dialog, "Text2")->setText(c.lyric);
        QTest::mouseClick(dialog->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(lines(), (QList<QByteArray>{"5.000000 </Title>", c.written, "20 b"}));
        EXPECT_EQ(selected(), -1);
        EXPECT_FALSE(listView()->selectionModel()->hasSelection());
        EXPECT_EQ(form->editDialog(), nullptr);
    }
}

TEST_F(MakerTest, LongTimeIsWrittenCutEvenWhenOnlyTheLyricChanged) {
    setLines({"5.000000 </Title>", "83.1234567890123 x"});
    EditLineDialog* dialog = editLine(1);
    Field(dialog, "Text2")->setText("y");
    dialog->updateLine();
    // The time field already holds the cut value from opening, so writing back stores 83.12345678
    // even though only Text2 changed.
    EXPECT_EQ(lines().value(1), "83.12345678 y");
}

TEST_F(MakerTest, EnterInEitherFieldUpdates) {
    for (const char* field : {"Text1", "Text2"}) {
        setLines({"5.000000 </Title>", "10 a"});
        EditLineDialog* dialog = editLine(1);
        // Typed keys go in at the caret, so "b" after "a" gives "ab", whichever field then gets
        // Return.
        QTest::keyClicks(Field(dialog, "Text2"), "b");
        QTest::keyClick(Field(dialog, field), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(lines().value(1), "10 ab") << field;
        EXPECT_EQ(form->editDialog(), nullptr) << field;
    }
}

TEST_F(MakerTest, CancelAndCloseBoxLeaveTheLine) {
    for (bool closeBox : {false, true}) {
        setLines({"5.000000 </Title>", "10 a"});
        EditLineDialog* dialog = editLine(1);
        Field(dialog, "Text1")->setText("11");
        Field(dialog, "Text2")->setText("changed");
        if (closeBox)
            dialog->close();
        else
            QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(lines().value(1), "10 a");
        EXPECT_EQ(form->editDialog(), nullptr);
    }
}

TEST_F(MakerTest, UpdateWithoutASelectionChangesNothingAndCloses) {
    setLines({"5.000000 </Title>", "10 a", "20 b"});
    EditLineDialog* dialog = editLine(2);
    // With no line selected, the update has nothing to write and only closes the dialog.
    select(-1);
    dialog->updateLine();
    QApplication::processEvents();
    EXPECT_EQ(lines(), (QList<QByteArray>{"5.000000 </Title>", "10 a", "20 b"}));
    EXPECT_EQ(form->editDialog(), nullptr);

    // The selected line deleted while the dialog stood open.
    dialog = editLine(2);
    // delbut removes the selected "20 b", so the still-open dialog has no line to update.
    click("delbut");
    dialog->updateLine();
    QApplication::processEvents();
    EXPECT_EQ(lines(), (QList<QByteArray>{"5.000000 </Title>", "10 a"}));
}

TEST_F(MakerTest, UpdateActsOnTheLineSelectedAtThatMoment) {
    setLines({"5.000000 </Title>", "10 a", "20 b"});
    EditLineDialog* dialog = editLine(1);
    select(2);
    click("Command2"); // only brings the open dialog to the front
    EXPECT_EQ(form->editDialog(), dialog);
    EXPECT_EQ(Field(dialog, "Text2")->text(), "a");
    dialog->updateLine();
    EXPECT_EQ(lines(), (QList<QByteArray>{"5.000000 </Title>", "10 a", "10 a"}));
}

TEST_F(MakerTest, KeyTimeFilterRemovesOneCharacterPerTick) {
    setLines({"5.000000 </Title>", "10 a"});
    EditLineDialog* dialog = editLine(1);
    TcvnLineEdit* text1 = Field(dialog, "Text1");

    // A typed "/" key never enters the field, although the tick keeps a "/" that is already there,
    // as the "12/3" case shows. A typed "x" does enter and waits for the next tick.
    QTest::keyClicks(text1, "/");
    EXPECT_EQ(text1->text(), "10");
    QTest::keyClicks(text1, ".5x");
    EXPECT_EQ(text1->text(), "10.5x");
    dialog->filterTick();
    EXPECT_EQ(text1->text(), "10.5");
    dialog->filterTick();
    EXPECT_EQ(text1->text(), "10.5");

    // Pasted text: one Backspace per tick from the caret, until clean.
    const struct {
        QString text;
        int caret;
        QStringList ticks;
    } cases[] = {
        {"1a2b", 4, {"1a2", "1a", "1", "1"}},
        {"12/3", 4, {"12/3"}},
        {"ab12", 2, {"a12", "12", "12"}},
        // Caret at the start: the first character outside the set goes.
        {"x12y", 0, {"12y", "12"}},
        {"1,5", 3, {"1,", "1", "1"}},
    };
    // Each tick deletes the character before the caret, valid or not, while any character outside
    // the set remains. For example, 1a2b with the caret at 4 loses b, then 2, then a, and "1"
    // stays.
    for (const auto& c : cases) {
        text1->setText(c.text);
        text1->setCursorPosition(c.caret);
        for (const QString& expected : c.ticks) {
            dialog->filterTick();
            EXPECT_EQ(text1->text(), expected) << c.text.toStdString();
        }
    }

    text1->setText("12ab34");
    // When text is selected, one tick removes the selected "ab" at once, as a single Backspace
    // would.
    text1->setSelection(2, 2);
    dialog->filterTick();
    EXPECT_EQ(text1->text(), "1234");
    EXPECT_EQ(Field(dialog, "Text2")->text(), "a"); // the lyric field is never touched
}

TEST_F(MakerTest, TitleLineAloneKeepsItsLyric) {
    EditLineDialog* dialog = editLine(0);
    ASSERT_NE(dialog, nullptr);
    TcvnLineEdit* text2 = Field(dialog, "Text2");
    // With only the title line, the lyric field shows </Title>, and a tick puts that text back
    // after typing. Only its time can change.
    EXPECT_EQ(text2->text(), "</Title>");
    QTest::keyClicks(text2, "abc");
    dialog->filterTick();
    EXPECT_EQ(text2->text(), "</Title>");
    Field(dialog, "Text1")->setText("7.5");
    dialog->updateLine();
    EXPECT_EQ(lines(), QList<QByteArray>{"7.5 </Title>"});

    // With a second line the title line's lyric can be edited.
    setLines({"5.000000 </Title>", "10 a"});
    dialog = editLine(0);
    Field(dialog, "Text2")->setText("x");
    dialog->filterTick();
    EXPECT_EQ(Field(dialog, "Text2")->text(), "x");
}
