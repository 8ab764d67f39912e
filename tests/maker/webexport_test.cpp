/*
 * Tests how the maker window writes a web page for the song, previews that page, opens the readme
 * and shows the About window. Each test gets its own program folder plus "web" and "elsewhere"
 * folders, a default music path, and an opener that records the files it is asked to open instead
 * of opening them. Expected pages are built with BuildWebSnippet from the editor's music path, the
 * given title and author, and the current lines. Every written page is checked byte for byte
 * against that result. The GIF held in WebExport::kTemplateResource is the picture expected beside
 * each page.
 */
#include "maker/aboutwindow.h"
#include "maker/webexport.h"
#include "makerfixture.h"
#include "suite/websnippet.h"
#include "tests/support/testfiles.h"

#include <QFile>
#include <QImage>
#include <QSet>

namespace {

// These values fill an empty title box and an empty author box when a page is exported or
// previewed. They are compared as raw bytes.
const QByteArray kDefaultTitle = "A Song made by Sonvela File Maker version 1.0";
const QByteArray kDefaultAuthor = "Created in : 3/7/26 - by Quorvin";

// The editor on a program folder of its own, with the desktop's opener
// recorded instead of started.
class WebExportTest : public MakerTest {
protected:
    void SetUp() override {
        // The folders are created before MakerTest::SetUp runs, so they already exist while it
        // runs with this fixture's programFolder().
        ASSERT_TRUE(QDir().mkpath(programFolder()));
        ASSERT_TRUE(QDir().mkpath(path("web")));
        ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
        MakerTest::SetUp();
        // Pages are made with music unless a test says otherwise.
        form->editor().useMusic(QStringLiteral("/music/default.mp3"));
        // Returning true reports a successful open. PageTheDesktopCannotOpenIsReported replaces
        // this with an opener that fails.
        form->webExport().setOpener([this](const QString& file) {
            opened << file;
            return true;
        });
    }
    void TearDown() override {
        MakerTest::TearDown();
        // One test moves the current folder while a message is shown, so the starting folder is
        // restored after every test.
        QDir::setCurrent(m_startFolder);
    }
    QString programFolder() const override { return path("program"); }
    QString inProgram(const QString& name) const { return QDir(programFolder()).filePath(name); }

    void setSong(const QByteArray& title, const QByteArray& author, const QList<QByteArray>& song) {
        form->editor().setTitle(title);
        form->editor().setAuthor(author);
        setLines(song);
    }
    void importMusic(const QString& file) {
        cd.answerFile(file);
        action("mnimport")->trigger();
    }
    // The lines are read at call time, so call this after the command has run. The music path goes
    // into the snippet as local 8-bit bytes.
    QByteArray expectedPage(const QByteArray& title, const QByteArray& author) {
        return BuildWebSnippet(form->editor().musicPath().toLocal8Bit(), title, author, lines());
    }

    QStringList opened;

private:
    QString m_startFolder = QDir::currentPath();
};

QByteArray CarriedPicture() {
    return ReadFileBytes(WebExport::kTemplateResource);
}

} // namespace

// The picture must be a GIF89a that decodes at 442 by 168 pixels.
TEST_F(WebExportTest, CarriedPictureIsTheGifPanel) {
    const QByteArray gif = CarriedPicture();
    EXPECT_TRUE(gif.startsWith("GIF89a"));
    EXPECT_EQ(QImage::fromData(gif, "GIF").size(), QSize(442, 168));
}

TEST_F(WebExportTest, ExportWritesTheSnippetAndPutsThePictureBesideIt) {
    // The title and author mix high bytes with an apostrophe, double quotes and an ampersand to
    // exercise escaping.
    const QByteArray title = "M\xAD"
                             "a 'xu\xA9n' & \"h\xE1\"";
    setSong(title,
            "Nh\xE1"
            "c: Me",
            {"5.000000 </Title>", "12.5 It's me"});
    importMusic("/music/Don't Stop.mp3");
    // A stale picture is placed beside the page first, so the check below proves that export
    // overwrites it.
    WriteFileBytes(path("web/template.gif"), "an older picture");
    const QString page = path("web/song.htm");
    cd.answerFile(page);
    // The current folder moves while the message waits: the picture still
    // goes beside the page.
    boxes.whileShown = [this] { QDir::setCurrent(path("elsewhere")); };
    action("mnhtml")->trigger();

    const QByteArray written = ReadFileBytes(page);
    EXPECT_EQ(written, expectedPage(title, "Nh\xE1"
                                           "c: Me"));
    // Inside the lyric parameter, apostrophes become #39, double quotes become #34 and & becomes
    // &amp;. Fields are joined by '|' and the value ends with "|%".
    EXPECT_TRUE(written.contains("<param name='loibaihat' value='SVL10|M\xAD"
                                 "a #39xu\xA9n#39 &amp; #34h\xE1#34|Nh\xE1"
                                 "c: Me|5.000000 </Title>|12.5 It#39s me|%'>\r\n"));
    // In the music path the apostrophe becomes &#39; instead.
    EXPECT_TRUE(written.contains("<param name='nhacnen' value='/music/Don&#39;t Stop.mp3'>\r\n"));
    // The page has six CRLF line ends in all.
    EXPECT_EQ(written.count("\r\n"), 6);

    // Request 0 is the music import and request 1 is the export's save dialog.
    ASSERT_EQ(cd.requests.size(), 2);
    ExpectFileRequest(cd, 1, kExportHtmlRequest);

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, "information");
    EXPECT_EQ(boxes.shown[0].text, "Your song has been saved to file " + page);
    EXPECT_EQ(ReadFileBytes(path("web/template.gif")), CarriedPicture());
    EXPECT_FALSE(QFile::exists(path("elsewhere/template.gif")));
    // Export only writes the page. Nothing is opened.
    EXPECT_TRUE(opened.isEmpty());
}

// Each case starts from newSong() with empty boxes. Export writes where the save dialog answers.
// Preview always writes preview.htm in the program folder without asking. Both fill the two boxes
// with the defaults.
TEST_F(WebExportTest, ExportAndPreviewPutTheDefaultsIntoEmptyBoxes) {
    const struct {
        const char* command;
        QString page;
    } cases[] = {{"mnhtml", path("web/fresh.htm")}, {"mnpreview", inProgram("preview.htm")}};
    for (const auto& c : cases) {
        form->editor().newSong();
        // Only export shows a file dialog, so only export gets an answer.
        if (c.page.startsWith(path("web")))
            cd.answerFile(c.page);
        action(c.command)->trigger();
        EXPECT_EQ(child<TcvnLineEdit>("tenbai")->bytes(), kDefaultTitle) << c.command;
        EXPECT_EQ(child<TcvnLineEdit>("nguoilam")->bytes(), kDefaultAuthor) << c.command;
        EXPECT_EQ(ReadFileBytes(c.page), expectedPage(kDefaultTitle, kDefaultAuthor)) << c.command;
    }
}

// Even when the save dialog is cancelled, the defaults are already in the editor. No page, picture
// or message appears.
TEST_F(WebExportTest, CancelledExportWritesNothingButKeepsTheDefaults) {
    cd.answerCancel();
    action("mnhtml")->trigger();
    EXPECT_TRUE(QDir(path("web")).isEmpty());
    EXPECT_TRUE(QDir(programFolder()).isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(form->editor().title(), kDefaultTitle);
    EXPECT_EQ(form->editor().author(), kDefaultAuthor);
}

// Two previews overwrite the same preview.htm, each with the current title, and the stale picture
// is replaced. The opener is called once per preview. No message and no file dialog appear.
TEST_F(WebExportTest, PreviewRewritesTheProgramFolderPageAndOpensIt) {
    WriteFileBytes(inProgram("template.gif"), "an older picture");
    for (const QByteArray title : {"First", "Second"}) {
        setSong(title, "Me", {"5.000000 </Title>", "1 la"});
        action("mnpreview")->trigger();
        EXPECT_EQ(ReadFileBytes(inProgram("preview.htm")), expectedPage(title, "Me"));
    }
    EXPECT_EQ(ReadFileBytes(inProgram("template.gif")), CarriedPicture());
    EXPECT_EQ(opened, QStringList({inProgram("preview.htm"), inProgram("preview.htm")}));
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(cd.requests.isEmpty());
}

TEST_F(WebExportTest, PageThatCannotBeWrittenIsReportedAndNothingElseHappens) {
    const QString missingFolderPage = path("missing/song.htm");
    const QString folderAsPage = path("web");
    // A path in a folder that does not exist and a path that is itself a folder both fail to open
    // for writing. Each failure gives one warning naming the path.
    for (const QString& target : {missingFolderPage, folderAsPage}) {
        boxes.shown.clear();
        cd.answerFile(target);
        action("mnhtml")->trigger();
        ASSERT_EQ(boxes.shown.size(), 1) << target.toStdString();
        EXPECT_EQ(boxes.shown[0].kind, "warning");
        EXPECT_EQ(boxes.shown[0].text, "Your song could not be saved to file " + target);
    }
    EXPECT_TRUE(QDir(path("web")).isEmpty());
    // No picture is left either in the web folder or in the test folder that would hold "missing".
    EXPECT_FALSE(QFile::exists(path("template.gif")));

    // A program folder that is gone: no preview page, so none is opened.
    boxes.shown.clear();
    // With the program folder removed, the preview cannot be written. The warning shows the path
    // with native separators, and the opener is never called.
    ASSERT_TRUE(QDir(programFolder()).removeRecursively());
    action("mnpreview")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, "warning");
    EXPECT_TRUE(boxes.shown[0].text.contains(QDir::toNativeSeparators(inProgram("preview.htm"))));
    EXPECT_TRUE(opened.isEmpty());
}

// For each command, answering No to the no-music question writes nothing. Answering Yes writes a
// page with the default title and author. Only the preview opens its page, so opened holds a
// single entry.
TEST_F(WebExportTest, APageWithoutMusicIsMadeOnlyWhenTheAuthorSaysSo) {
    form->editor().useMusic(QString());
    for (const char* command : {"mnhtml", "mnpreview"}) {
        SCOPED_TRACE(command);
        const QString page =
            command == QByteArray("mnhtml") ? path("web/silent.htm") : inProgram("preview.htm");
        boxes.shown.clear();
        boxes.answers = {MessageBoxes::Answer::No};
        action(command)->trigger();
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].kind, "question");
        EXPECT_TRUE(boxes.shown[0].text.contains("no music"));
        EXPECT_FALSE(QFile::exists(page));

        boxes.answers = {MessageBoxes::Answer::Yes};
        cd.answerFile(page);
        action(command)->trigger();
        EXPECT_EQ(ReadFileBytes(page), expectedPage(kDefaultTitle, kDefaultAuthor));
    }
    EXPECT_EQ(opened, QStringList{inProgram("preview.htm")});
}

// The program folder holds no readme here, so the test shows that the command only passes the path
// to the opener and shows no message.
TEST_F(WebExportTest, ReadmeOpensTheProgramFoldersPage) {
    action("mnhowto")->trigger();
    EXPECT_EQ(opened, QStringList{inProgram("readme.htm")});
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// The opener records the path and reports failure. Each command still calls it exactly once, and
// then warns with its own sentence followed by the shared advice sentence.
TEST_F(WebExportTest, PageTheDesktopCannotOpenIsReported) {
    form->webExport().setOpener([this](const QString& file) {
        opened << file;
        return false;
    });
    const struct {
        const char* command;
        QString page;
        QString message;
    } cases[] = {
        {"mnhowto", inProgram("readme.htm"),
         "The help page " + QDir::toNativeSeparators(inProgram("readme.htm")) +
             " could not be opened."},
        {"mnpreview", inProgram("preview.htm"),
         "The preview was written to file " + QDir::toNativeSeparators(inProgram("preview.htm")) +
             ", but it could not be opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        opened.clear();
        boxes.shown.clear();
        action(c.command)->trigger();
        EXPECT_EQ(opened, QStringList{c.page});
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].kind, "warning");
        EXPECT_EQ(boxes.shown[0].text,
                  c.message + " This computer has no program set up to open web pages; open "
                              "the file in your web browser.");
    }
    // The preview page is there to be opened by hand.
    EXPECT_EQ(ReadFileBytes(inProgram("preview.htm")),
              expectedPage(form->editor().title(), form->editor().author()));
}

// About opens a top-level, non-modal tool window fixed at 200 by 288. The label Picture1 covers
// the whole window.
TEST_F(WebExportTest, AboutShowsOneFixedToolWindowFilledWithItsPicture) {
    action("mnabout")->trigger();
    AboutWindow* about = form->aboutWindow();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About");
    EXPECT_EQ(about->parentWidget(), nullptr);
    EXPECT_EQ(about->windowType(), Qt::Tool);
    EXPECT_EQ(about->windowModality(), Qt::NonModal);
    EXPECT_EQ(about->minimumSize(), QSize(200, 288));
    EXPECT_EQ(about->maximumSize(), QSize(200, 288));

    const auto* picture = about->findChild<QLabel*>("Picture1");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), about->rect());
    const QImage image = picture->pixmap().toImage();
    EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(200, 288));
    QSet<QRgb> colours;
    // Sampling every eighth pixel in both directions gives 25 by 36 points at a device pixel ratio
    // of 1. More than 20 distinct colours means something was really drawn.
    for (int y = 0; y < image.height(); y += 8)
        for (int x = 0; x < image.width(); x += 8)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20) << "the picture looks blank";

    // A second trigger reuses the same window, and the form stays enabled because the window is
    // not modal.
    action("mnabout")->trigger();
    EXPECT_EQ(form->aboutWindow(), about);
    EXPECT_TRUE(form->isEnabled());
}
