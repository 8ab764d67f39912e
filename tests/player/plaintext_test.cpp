// Song text from a page is shown as the characters it holds, never as markup,
// and a line too long for the display is drawn smaller, whole.
#include "common/widgets/fittinglabel.h"
#include "player/playlistwindow.h"
#include "songdata/tcvn3.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

// The fixture adds nothing, and each test calls startPlayer itself; the first passes its own drop
// file.
class PlainText : public WindowFixture {};

TEST_F(PlainText, SongTextAndTitlesShowAsTyped) {
    // The title, author and lines look like HTML, so a label taking rich text would show them
    // differently; each check compares exact strings.
    const QByteArray title = "<h1><font color=red>BIG</font></h1>";
    const QByteArray author = "<img src=\"/usr/share/pixmaps/debian-logo.png\"> &amp;";
    const QList<QByteArray> lines = {"5 </Title>", "10 <b>bold</b>",
                                     "15 <font size=7 color=#ff00ff>big</font>",
                                     "20 <a href=\"http://x\">link</a>", "25 <!DOCTYPE html>"};
    const QByteArray record = BuildSongRecord(title, author, lines);
    // The escaped record followed by a music path is the same drop file layout that dropFile
    // builds.
    startPlayer(EscapeSongRecord(record) + "\r\n/music/x.mid\r\n");
    ASSERT_EQ(core().intake().title(), title);

    struct Shown {
        double position;
        QString upper;
        QString lower;
    };
    // At 1 s the title and author fill both lines. At 12 s the lines are those for 10 and 15 s,
    // and at 22 s those for 20 and 25 s.
    const Shown shown[] = {
        {1, title, author},
        {12, "<b>bold</b>", "<font size=7 color=#ff00ff>big</font>"},
        {22, "<a href=\"http://x\">link</a>", "<!DOCTYPE html>"},
    };
    for (const Shown& s : shown) {
        music.setPosition(s.position);
        core().displayTick();
        EXPECT_EQ(find<QLabel>("dong1")->text(), s.upper);
        EXPECT_EQ(find<QLabel>("dong2")->text(), s.lower);
    }
    // The title bytes are compared as Latin-1; every byte here is ASCII.
    EXPECT_EQ(find<QLabel>("Label1")->text(), QString::fromLatin1(title));
    EXPECT_EQ(find<QLineEdit>("tenbai")->text(), QString::fromLatin1(title));
    EXPECT_EQ(find<QLineEdit>("nguoilam")->text(), QString::fromLatin1(author));
    EXPECT_EQ(find<QListWidget>("loi")->item(2)->text(),
              "15 <font size=7 color=#ff00ff>big</font>");
    // Every label in the window must use plain text format.
    for (const QLabel* label : window->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();

    // The playlist lists the archived title as it is.
    click(find<ClickImage>("Image24"));
    ASSERT_TRUE(find<PlaylistWindow>("Form1"));
    // The playlist must hold the title exactly, with each '/' turned into '_'.
    EXPECT_FALSE(find<QListWidget>("List1")
                     ->findItems(QString::fromLatin1(title).replace('/', '_'), Qt::MatchExactly)
                     .isEmpty());
}

TEST_F(PlainText, TheLongestDemoLineAt80PointsIsDrawnWholeAndSmaller) {
    startPlayer();
    QFont font(QStringLiteral(".VnAvant"));
    font.setPointSize(80);
    // At 80 points the longest demo line cannot fit. font() must keep 80, while the label draws
    // with a fitted font under 30 points whose metrics fit both the width and the tight height.
    core().setDisplayFont(font);
    const QString longest = QString::fromUtf8("Bao nhiêu thương nhớ ngập tràn trong tim mọc");
    window->setLineText(PlayerView::Upper, longest);
    auto* label = qobject_cast<FittingLabel*>(find<QLabel>("dong1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), longest);
    EXPECT_EQ(label->font().pointSize(), 80); // the chosen font stays
    EXPECT_LT(label->fittedFont().pointSizeF(), 30);
    const QFontMetricsF metrics(label->fittedFont());
    EXPECT_LE(metrics.horizontalAdvance(longest), label->width());
    EXPECT_LE(metrics.tightBoundingRect(longest).height(), label->height());
}

} // namespace
