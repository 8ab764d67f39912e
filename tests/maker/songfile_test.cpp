/*
 * Drives saving and opening of song files through the window's buttons and menu actions, with
 * answers queued ahead in the fake file dialog and message boxes. A saved file is "SVL10|", then
 * title, author and each line separated by bars, then "|%". The tests check the bytes written, the
 * text read back, the messages and dialog requests, and that a failed or rejected open leaves the
 * song as it was.
 */
#include "makerfixture.h"
#include "tests/support/testfiles.h"

#include <QFile>

namespace {

const QByteArray kTitleLine = "5.000000 </Title>";

} // namespace

TEST_F(MakerTest, SavingAFreshEditorWritesTheDefaults) {
    // Each locale formats the default author's date its own way, so the expected author is built
    // per case.
    const struct {
        QLocale locale;
        QByteArray date;
    } cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "3/7/26"},
                 {QLocale(QLocale::German, QLocale::Germany), "07.03.26"}};
    for (const auto& c : cases) {
        // Both cases share one fixture, so newSong and clearing the fakes reset it between them.
        form->editor().newSong();
        form->editor().setLocale(c.locale);
        boxes.shown.clear();
        cd.requests.clear();
        const QString file = path("fresh.svl");
        cd.answerFile(file);
        click("finish");

        // The default author is "Created in : ", then the locale's short date, then a fixed tail.
        const QByteArray author = "Created in : " + c.date + " - by Quorvin";
        EXPECT_EQ(ReadFileBytes(file), "SVL10|A Song made by Sonvela File Maker version 1.0|" +
                                           author + "|5.000000 </Title>|%");
        EXPECT_EQ(child<TcvnLineEdit>("tenbai")->text(),
                  "A Song made by Sonvela File Maker version 1.0");
        EXPECT_EQ(child<TcvnLineEdit>("nguoilam")->bytes(), author);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].kind, "information");
        EXPECT_EQ(boxes.shown[0].text, "Your song has been saved to file " + file);
        ASSERT_EQ(cd.requests.size(), 1);
        // The save dialog suggests the title plus the song extension as the file name.
        ExpectFileRequest(cd, 0, kSaveSongRequest,
                          "A Song made by Sonvela File Maker version 1.0.svl");
    }
}

TEST_F(MakerTest, BoxesHoldingBlanksKeepThem) {
    // A title of one blank counts as filled, so no default title replaces it.
    QTest::keyClicks(child<TcvnLineEdit>("tenbai"), " ");
    QTest::keyClicks(child<TcvnLineEdit>("nguoilam"), "Me");
    cd.answerFile(path("blank.svl"));
    click("finish");
    EXPECT_EQ(ReadFileBytes(path("blank.svl")), "SVL10| |Me|5.000000 </Title>|%");
}

TEST_F(MakerTest, CancelledSaveWritesNothingButKeepsTheDefaults) {
    cd.answerCancel();
    click("finish");
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // Defaults are filled in before the dialog opens, so a cancelled save still leaves them in the
    // editor.
    EXPECT_EQ(form->editor().title(), "A Song made by Sonvela File Maker version 1.0");
}

TEST_F(MakerTest, SaveThatCannotWriteSaysSo) {
    // A path inside a missing folder and a folder path both fail to open for writing, and each
    // must give one warning naming the target.
    for (const QString& target : {path("missing/song.svl"), dir.path()}) {
        boxes.shown.clear();
        cd.answerFile(target);
        click("finish");
        ASSERT_EQ(boxes.shown.size(), 1) << target.toStdString();
        EXPECT_EQ(boxes.shown[0].kind, "warning");
        EXPECT_TRUE(boxes.shown[0].text.contains(target));
        EXPECT_FALSE(boxes.shown[0].text.startsWith("Your song has been saved"));
    }
}

TEST_F(MakerTest, SaveThenOpenGivesTheSongBackByteForByte) {
    // Quotes, "#39", "%", TCVN3 bytes, a line with empty text and a time earlier than the line
    // before must all come back unchanged.
    const QByteArray title = "M\xAD"
                             "a 'x' \"y\" #39 100%";
    const QByteArray author = "T\xE1i \xAE\xAD\xEA";
    const QList<QByteArray> song{kTitleLine,
                                 "12.5 Tr\xBB"
                                 "ng",
                                 "13 100% sure", "14 ", "9 back"};
    form->editor().setTitle(title);
    form->editor().setAuthor(author);
    setLines(song);
    cd.answerFile(path("a.svl"));
    click("finish");
    const QByteArray written = ReadFileBytes(path("a.svl"));
    EXPECT_TRUE(written.endsWith("|%"));

    // mnnew empties the editor first, so the fields checked next can only come from the file.
    action("mnnew")->trigger();
    cd.answerFile(path("a.svl"));
    action("mnopen")->trigger();
    EXPECT_EQ(form->editor().title(), title);
    EXPECT_EQ(form->editor().author(), author);
    EXPECT_EQ(lines(), song);
    EXPECT_EQ(child<TcvnLineEdit>("tenbai")->bytes(), title);

    cd.answerFile(path("b.svl"));
    click("finish");
    // Re-saving what was opened must give identical bytes, so neither reading nor writing may
    // normalise anything.
    EXPECT_EQ(ReadFileBytes(path("b.svl")), written);
}

TEST_F(MakerTest, BarTypedIntoTheTitleSplitsItOnOpen) {
    // Bars are written as typed, and reading splits on every bar, so the title becomes title "a",
    // author "b" and first line "c".
    QTest::keyClicks(child<TcvnLineEdit>("tenbai"), "a|b");
    QTest::keyClicks(child<TcvnLineEdit>("nguoilam"), "c");
    cd.answerFile(path("bar.svl"));
    click("finish");
    EXPECT_EQ(ReadFileBytes(path("bar.svl")), "SVL10|a|b|c|5.000000 </Title>|%");
    cd.answerFile(path("bar.svl"));
    action("mnopen")->trigger();
    EXPECT_EQ(form->editor().title(), "a");
    EXPECT_EQ(form->editor().author(), "b");
    EXPECT_EQ(lines(), (QList<QByteArray>{"c", kTitleLine}));
}

TEST_F(MakerTest, OpenAcceptsOrRejectsTheContent) {
    const QList<QByteArray> before{kTitleLine, "10 old"};
    // Fields left out of a case default to empty; only rejected cases leave them out.
    const struct {
        QByteArray content;
        bool accepted;
        QByteArray title{};
        QByteArray author{};
        QList<QByteArray> lines{};
    } cases[] = {
        {"SVL10|||5.000000 </Title>|%", true, "", "", {kTitleLine}},
        {"SVL10|||5.00000 </Title>|%", false},
        {"svl10|||5.000000 </Title>|%", false},
        {"SVL10#Title|Author|5.000000 </Title>|%", true, "Title", "Author", {kTitleLine}},
        {"SVL10|Title|Author|5.000000 </Title>|%\r\n", true, "Title", "Author", {kTitleLine}},
        {"SVL10|Title|Author|5.000000 </Title>|%\n", true, "Title", "Author", {kTitleLine}},
        {"SVL10|Title|Author|5.000000 </Title>|", true, "Title", "Author", {kTitleLine}},
        {"SVL10|A long enough title|Author|%", true, "A long enough title", "Author", {}},
        {"SVL10|T|A|5.000000 </Title>||%", true, "T", "A", {kTitleLine, ""}},
        {"SVL10|T|#39 #34|5.000000 </Title>|%", true, "T", "#39 #34", {kTitleLine}},
        {"SVL10|T|A|5.000000 </Title>|%\r\n\r\n", false},
        {"SVL10|T|A|5.000000 </Title>|% and more", false},
        {"SVL10|T|A|5.000000 </Title>% no closing bar", false},
        {"SVL10|Title without any more bars", false},
    };
    // The cases show these rules. The header is case-sensitive, and the character after SVL10 is
    // not checked. One trailing line end or a missing % is accepted, but two line ends or text
    // after % are not. "||" gives an empty line, "#39" stays as text, and a title line with one
    // decimal fewer is rejected.
    for (const auto& c : cases) {
        form->editor().setTitle("Old");
        form->editor().setAuthor("Kept");
        setLines(before);
        select(1);
        form->editor().history().markSaved(); // nothing to ask about
        boxes.shown.clear();
        WriteFileBytes(path("in.svl"), c.content);
        cd.answerFile(path("in.svl"));
        // Title, author and lines are reset before each open, so a rejected file shows by their
        // staying "Old", "Kept" and before.
        action("mnopen")->trigger();

        const char* what = c.content.constData();
        if (c.accepted) {
            EXPECT_TRUE(boxes.shown.isEmpty()) << what;
            EXPECT_EQ(form->editor().title(), c.title) << what;
            EXPECT_EQ(form->editor().author(), c.author) << what;
            EXPECT_EQ(lines(), c.lines) << what;
            // An accepted open clears the selection that select(1) set.
            EXPECT_EQ(selected(), -1) << what;
        } else {
            ASSERT_EQ(boxes.shown.size(), 1) << what;
            EXPECT_EQ(boxes.shown[0].kind, "plain") << what;
            EXPECT_EQ(boxes.shown[0].text, "Invalid Sonvela file format") << what;
            EXPECT_EQ(form->editor().title(), "Old") << what;
            EXPECT_EQ(form->editor().author(), "Kept") << what;
            EXPECT_EQ(lines(), before) << what;
        }
    }
}

TEST_F(MakerTest, OpenLeavesMusicAndAsksForASonvelaFile) {
    cd.answerFile("/music/song.mp3");
    action("mnimport")->trigger();
    WriteFileBytes(path("s.svl"), "SVL10|T|A|5.000000 </Title>|%");
    cd.requests.clear();
    cd.answerFile(path("s.svl"));
    action("mnopen")->trigger();
    // Opening a song keeps the imported music in both editor and player, and asks only one
    // question, the open-song request.
    EXPECT_EQ(form->editor().musicPath(), "/music/song.mp3");
    EXPECT_EQ(player.URL(), "/music/song.mp3");
    ASSERT_EQ(cd.requests.size(), 1);
    ExpectFileRequest(cd, 0, kOpenSongRequest);
}

TEST_F(MakerTest, OpenThatCannotReadOrIsCancelledKeepsTheSong) {
    const QList<QByteArray> song{kTitleLine, "10 mine"};
    const struct {
        bool cancel;
        QString file;
        int messages;
    } cases[] = {{true, "", 0}, {false, path("gone.svl"), 1}, {false, dir.path(), 1}};
    for (const auto& c : cases) {
        form->editor().setTitle("Mine");
        setLines(song);
        form->editor().history().markSaved(); // nothing to ask about
        boxes.shown.clear();
        c.cancel ? cd.answerCancel() : cd.answerFile(c.file);
        action("mnopen")->trigger();
        EXPECT_EQ(form->editor().title(), "Mine");
        EXPECT_EQ(lines(), song);
        ASSERT_EQ(boxes.shown.size(), c.messages) << c.file.toStdString();
        if (c.messages) {
            EXPECT_EQ(boxes.shown[0].kind, "warning");
            EXPECT_TRUE(boxes.shown[0].text.contains(c.file));
        }
    }
}
