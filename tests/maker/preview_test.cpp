/*
 * Checks the editor window's two-label lyric preview. Each case sets the player position, calls
 * refreshPreview, and reads the text and colour of dong1 and dong2 and the text of Label4. Before
 * the title line's time the labels show title and author. After it, odd lines go to dong1 and even
 * lines to dong2, the current line takes the highlight, and the next line waits in green. Lines
 * whose time is not a number never start, and every change to the lines shows at the next refresh.
 */
#include "makerfixture.h"

#include "common/olecolor.h"

namespace {

const QColor kGreen(0, 0xC0, 0);
const QColor kLightYellow(0xFF, 0xFF, 0x80);

} // namespace

TEST_F(MakerTest, PreviewShowsCurrentAndNextLineOnAlternatingLabels) {
    // The highlight is whatever this OLE value converts to, and the cases compare against that
    // converted colour.
    const QColor highlight = OleColorToQColor(0x8000000E);
    // This is dong1's colour before any refresh; the first two cases expect it unchanged while the
    // title is shown.
    const QColor start = labelColour("dong1");
    form->editor().setTitle("Rain");
    form->editor().setAuthor("Me");
    setLines({"5.000000 </Title>", "10 one", "20 two", "30 three", "40 four", "50 five"});
    // A line is current only once the position is past its time. At 10 "one" is still green, and
    // at 10.5 it is highlighted. Between the title's 5 and line one's 10, lines one and two
    // already wait in green.
    const struct {
        double position;
        QString upper;
        QColor upperColour;
        QString lower;
        QColor lowerColour;
        QString label4;
    } cases[] = {
        {0, "Rain", start, "Me", kLightYellow, "0"},
        {5, "Rain", start, "Me", kLightYellow, "5"},
        {5.25, "one", kGreen, "two", kGreen, "5.25"},
        {10, "one", kGreen, "two", kGreen, "10"},
        {10.5, "one", highlight, "two", kGreen, "10.5"},
        {25, "three", kGreen, "two", highlight, "25"},
        {35, "three", highlight, "four", kGreen, "35"}, // line 3 current
        {45, "five", kGreen, "four", highlight, "45"},  // line 4 current
        {3, "Rain", kGreen, "Me", kLightYellow, "3"},   // dong1 keeps its last colour
        {55, "five", highlight, "", kGreen, "55"},
    };
    // All cases run in order on one form, so the case at 3 sees the green that earlier cases left
    // on dong1.
    for (const auto& c : cases) {
        player.setPosition(c.position);
        form->refreshPreview();
        EXPECT_EQ(label("dong1"), c.upper) << c.position;
        EXPECT_EQ(labelColour("dong1"), c.upperColour) << c.position;
        EXPECT_EQ(label("dong2"), c.lower) << c.position;
        EXPECT_EQ(labelColour("dong2"), c.lowerColour) << c.position;
        EXPECT_EQ(label("Label4"), c.label4) << c.position;
    }
    EXPECT_EQ(selected(), -1); // the preview never selects
}

TEST_F(MakerTest, PreviewWithTheTitleLineAlonePastItsTime) {
    form->editor().setTitle("T");
    player.setPosition(6);
    form->refreshPreview();
    // With only the title line, a position past its time leaves nothing to show, and both labels
    // are reset to green.
    EXPECT_EQ(label("dong1"), "");
    EXPECT_EQ(label("dong2"), "");
    EXPECT_EQ(labelColour("dong1"), kGreen);
    EXPECT_EQ(labelColour("dong2"), kGreen);
}

TEST_F(MakerTest, PreviewTreatsALineWithoutANumberAsNeverStarted) {
    // A line whose time is "abc", "1.2.3" or empty never starts, so it only appears as a next
    // line. With the untimed "nothing" as title line, the title never passes, so at 9 title and
    // author stay.
    const struct {
        QList<QByteArray> lines;
        double position;
        QString upper;
        QString lower;
    } cases[] = {
        {{"5.000000 </Title>", "abc def", "10 x"}, 7, "def", "x"},
        {{"5.000000 </Title>", "10 x", "1.2.3 y"}, 11, "x", "y"},
        {{"5.000000 </Title>", "10 x", " y"}, 11, "x", "y"},
        {{"nothing", "10 x"}, 11, "x", ""},
        {{"nothing", "10 x"}, 9, "T", "A"},
    };
    form->editor().setTitle("T");
    form->editor().setAuthor("A");
    for (const auto& c : cases) {
        setLines(c.lines);
        player.setPosition(c.position);
        form->refreshPreview();
        EXPECT_EQ(label("dong1"), c.upper) << c.lines.join('|').constData();
        EXPECT_EQ(label("dong2"), c.lower) << c.lines.join('|').constData();
    }
}

TEST_F(MakerTest, PreviewShowsTcvn3AsVietnameseLetters) {
    // These are TCVN3 bytes as stored; the label must show them as Unicode letters.
    setLines({"5.000000 </Title>", "10 M\xAD"
                                   "a r\xACi"});
    player.setPosition(11);
    form->refreshPreview();
    EXPECT_EQ(label("dong1"), QString::fromUtf8("M\u01B0a r\u01A1i"));
}

TEST_F(MakerTest, PreviewFollowsEveryChangeOfTheLinesAtTheNextTick) {
    const QColor highlight = OleColorToQColor(0x8000000E);
    setLines({"5.000000 </Title>", "10 one", "20 two"});
    // At 15, line one (10) is current on dong1 and line two (20) waits on dong2.
    player.setPosition(15);
    const struct {
        const char* change;
        std::function<void()> apply;
        QString upper;
        QString lower;
        const char* sung; // the label holding the current line, if any
    } steps[] = {
        {"none", [] {}, "one", "two", "dong1"},
        {"stamp",
         [this] {
             player.setPosition(12);
             child<TcvnLineEdit>("loi1")->setText("three");
             click("add1");
             player.setPosition(15);
         },
         "three", "", "dong1"},
        {"delete",
         [this] {
             // Row 3 is the stamped line, so deleting it restores the first pair.
             select(3);
             click("delbut");
         },
         "one", "two", "dong1"},
        {"insert",
         [this] {
             // The expectations show the inserted line as current on dong2 by 15, with "two" moved
             // to dong1 as the next line.
             select(1);
             click("Command5");
         },
         "two", "Addtional lyric line", "dong2"},
        {"edit", [this] { form->editor().updateSelectedLine("14 edited"); }, "two", "edited",
         "dong2"},
        {"open another song",
         [this] {
             // The only line starts at 30, so at 15 nothing is highlighted and sung is null.
             setLines({"5.000000 </Title>", "30 later"});
         },
         "later", "", nullptr},
    };
    for (const auto& s : steps) {
        s.apply();
        form->refreshPreview();
        EXPECT_EQ(label("dong1"), s.upper) << s.change;
        EXPECT_EQ(label("dong2"), s.lower) << s.change;
        for (const char* dong : {"dong1", "dong2"}) {
            // Only the label named in sung may carry the highlight, so a highlight left over from
            // an earlier step fails.
            const bool sung = s.sung && qstrcmp(s.sung, dong) == 0;
            EXPECT_EQ(labelColour(dong), sung ? highlight : kGreen) << s.change << " " << dong;
        }
    }
}

TEST_F(MakerTest, PreviewOfAVeryLongSongFindsTheLineAtEveryPosition) {
    QList<QByteArray> song = {"5.000000 </Title>"};
    constexpr int kLines = 200000;
    for (int i = 1; i <= kLines; ++i)
        song << QByteArray::number(5 + i) + " line " + QByteArray::number(i);
    setLines(song);
    const struct {
        double position;
        QString upper;
        QString lower;
    } cases[] = {
        {5.5, "line 1", "line 2"},           {6.5, "line 1", "line 2"},
        {7.5, "line 3", "line 2"},           {5 + kLines / 2 + 0.5, "line 100001", "line 100000"},
        {5 + kLines + 1, "", "line 200000"},
    };
    for (const auto& c : cases) {
        player.setPosition(c.position);
        form->refreshPreview();
        EXPECT_EQ(label("dong1"), c.upper) << c.position;
        EXPECT_EQ(label("dong2"), c.lower) << c.position;
    }
}
