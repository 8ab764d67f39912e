// The timing editor's rules without a window: the song, the commands and
// what they show, through a recording view.
#include "common/dialogs/fakemessageboxes.h"
#include "dialogrequest.h"
#include "editorfixture.h"
#include "maker/songeditor.h"
#include "maker/webexport.h"
#include "media/fakemediaplayer.h"
#include "recordingeditorview.h"
#include "tests/support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray kTitleLine = "5.000000 </Title>";
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

using EditorTest = EditorFixture;

// Each stamp adds a line whose time is the player position in the editor's locale, with up to 15
// significant digits: 12.5 becomes 12,5 in German, 1/3 gives fifteen threes, and 3600.25 gets no
// group separator. The selection stays on the title line.
TEST_F(EditorTest, StampAppendsThePlayingPositionInTheRegionalFormat) {
    const struct {
        QLocale locale;
        double position;
        QByteArray line;
    } cases[] = {{kUs, 12.5, "12.5 la"},
                 {QLocale(QLocale::German, QLocale::Germany), 12.5, "12,5 la"},
                 {kUs, 0, "0 la"},
                 {kUs, 1.0 / 3, "0.333333333333333 la"},
                 {kUs, 3600.25, "3600.25 la"}};
    for (const auto& c : cases) {
        editor.newSong();
        editor.setLocale(c.locale);
        editor.setSelected(0);
        player.setPosition(c.position);
        editor.stamp("la");
        editor.stamp("la");
        EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, c.line, c.line})) << c.line.constData();
        EXPECT_EQ(editor.selected(), 0);
        EXPECT_EQ(view.selection, 0);
    }
}

TEST_F(EditorTest, InsertDeleteAndEditWorkOnTheSelectedLineOnly) {
    const QByteArray added = "0 Addtional lyric line";
    editor.lineList().setLines({kTitleLine, "10 a", "20 b"});

    // Nothing is selected yet, so none of these four commands may change a line or open a dialog.
    editor.insertLine(); // nothing selected
    editor.deleteLine();
    editor.updateSelectedLine("1 x");
    editor.editLine();
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "10 a", "20 b"}));
    EXPECT_EQ(view.editDialogs, 0);

    editor.setSelected(1);
    editor.insertLine();
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "10 a", added, "20 b"}));
    EXPECT_EQ(view.selection, 2);

    editor.editLine();
    EXPECT_EQ(view.editDialogs, 1);
    // Writing a line back clears the selection in the view.
    editor.updateSelectedLine("15 c");
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "10 a", "15 c", "20 b"}));
    EXPECT_EQ(view.selection, -1);

    editor.setSelected(0);
    editor.deleteLine(); // the title line stays
    EXPECT_EQ(lines().size(), 4);
    editor.setSelected(3);
    // Deleting the last line also clears the selection.
    editor.deleteLine();
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "10 a", "15 c"}));
    EXPECT_EQ(view.selection, -1);

    editor.setSelected(7); // past the end: no selection
    EXPECT_EQ(editor.selected(), -1);
    // Without a selection, insert does nothing, so the count stays at three.
    editor.insertLine();
    EXPECT_EQ(lines().size(), 3);
}

TEST_F(EditorTest, SavedSongOpensAgainUnchanged) {
    editor.setTitle("Don't | stop");
    editor.setAuthor("M\xE1 \"me\"");
    editor.lineList().setLines({kTitleLine, "10 It's", "12.5 #39 stays"});
    const QString file = path("song.svl");
    cd.answerFile(file);
    // The file holds SVL10, then the title, the author and each line, each followed by a bar, then
    // a closing %. The author's non-ASCII byte is written unchanged.
    editor.save();
    const QByteArray written = "SVL10|Don't | stop|M\xE1 \"me\"|5.000000 </Title>|10 It's|"
                               "12.5 #39 stays|%";
    EXPECT_EQ(ReadFileBytes(file), written);
    // The title, without the character no file name holds, is the name offered.
    ExpectFileRequest(cd, 0, kSaveSongRequest, "Don't _ stop.svl");
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, "information");
    EXPECT_EQ(boxes.shown[0].text, "Your song has been saved to file " + file);

    editor.newSong();
    editor.setSelected(0);
    cd.answerFile(file);
    editor.open();
    ExpectFileRequest(cd, 1, kOpenSongRequest);
    // The bar typed into the title splits it when the file is read back.
    EXPECT_EQ(editor.title(), "Don't ");
    EXPECT_EQ(view.title, "Don't ");
    EXPECT_EQ(editor.author(), " stop");
    EXPECT_EQ(view.author, " stop");
    // Every field after the split moves one place on, so the old author becomes the first line,
    // ahead of the title line.
    EXPECT_EQ(lines(),
              QList<QByteArray>({"M\xE1 \"me\"", kTitleLine, "10 It's", "12.5 #39 stays"}));
    EXPECT_EQ(view.selection, -1);

    // A title and author without bars come back exactly.
    editor.setTitle("T");
    editor.setAuthor("A");
    editor.lineList().setLines({kTitleLine, "1 x"});
    cd.answerFile(path("again.svl"));
    editor.save();
    cd.answerFile(path("again.svl"));
    editor.newSong();
    editor.open();
    EXPECT_EQ(editor.title(), "T");
    EXPECT_EQ(editor.author(), "A");
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "1 x"}));
}

TEST_F(EditorTest, InvalidSongFileChangesNothing) {
    // The three contents are a file missing the closing %, a lowercase header and an empty file.
    const QByteArray contents[] = {"SVL10|T|A|5.000000 </Title>", "svl10|T|A|5.000000 </Title>|%",
                                   ""};
    for (const QByteArray& content : contents) {
        editor.setTitle("Mine");
        editor.lineList().setLines({kTitleLine, "10 mine"});
        boxes.shown.clear();
        boxes.answers = {MessageBoxes::Answer::No}; // not saved first
        WriteFileBytes(path("bad.svl"), content);
        cd.answerFile(path("bad.svl"));
        editor.open();
        EXPECT_EQ(editor.title(), "Mine");
        EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "10 mine"}));
        // The question about the unsaved song comes before the file is read, and a plain box then
        // reports the bad format.
        ASSERT_EQ(boxes.shown.size(), 2);
        EXPECT_EQ(boxes.shown[0].kind, "question");
        EXPECT_EQ(boxes.shown[1].kind, "plain");
        EXPECT_EQ(boxes.shown[1].text, "Invalid Sonvela file format");
    }
}

// Song file and web page say the same when the chosen file can't be written.
TEST_F(EditorTest, SaveAndExportReportAFileThatCannotBeWrittenAlike) {
    WebExport web(editor, dir.path());
    const QString folder = path("folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& write : {std::function<void()>([&] { editor.save(); }),
                              std::function<void()>([&] { web.exportHtml(); })}) {
        boxes.shown.clear();
        boxes.answers = {MessageBoxes::Answer::Yes}; // a page without music
        // A folder given as the chosen file cannot be written as a file, for the song file and for
        // the page alike.
        cd.answerFile(folder);
        write();
        // The warning is checked as the last box, since the export may ask about the missing music
        // first.
        ASSERT_FALSE(boxes.shown.isEmpty());
        EXPECT_EQ(boxes.shown.last().kind, "warning");
        EXPECT_EQ(boxes.shown.last().text, "Your song could not be saved to file " + folder);
    }
    // Both filled the empty boxes first.
    EXPECT_EQ(view.title, "A Song made by Sonvela File Maker version 1.0");
    EXPECT_EQ(view.author, "Created in : 3/7/26 - by Quorvin");
}

TEST_F(EditorTest, PreviewShowsThePositionAndTheLinesAround) {
    editor.setTitle("Title");
    editor.setAuthor("Me");
    editor.lineList().setLines({kTitleLine, "10 one", "20 two", "30 three"});
    const struct {
        double position;
        QString text;
        QString upper, lower;
        quint32 upperColour, lowerColour;
    } cases[] = {
        {0, "0", "Title", "Me", 0x8000000E, 0x0080FFFF},
        {5.5, "5.5", "one", "two", 0x0000C000, 0x0000C000},
        {10.25, "10.25", "one", "two", 0x8000000E, 0x0000C000},
        {21, "21", "three", "two", 0x0000C000, 0x8000000E},
        {31, "31", "three", "", 0x8000000E, 0x0000C000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // Both colours start every case from the same value, so no colour can carry over from the
        // previous case.
        view.previewColour[0] = view.previewColour[1] = 0x8000000E;
        player.setPosition(c.position);
        editor.refreshPreview();
        EXPECT_EQ(view.position, c.text);
        EXPECT_EQ(view.preview[EditorView::Dong1], c.upper);
        EXPECT_EQ(view.preview[EditorView::Dong2], c.lower);
        EXPECT_EQ(view.previewColour[EditorView::Dong1], c.upperColour);
        EXPECT_EQ(view.previewColour[EditorView::Dong2], c.lowerColour);
    }
}

// newFile empties the player's URL but keeps the music path. Only a cancelled import clears that
// path.
TEST_F(EditorTest, NewFileEmptiesPlayerAndSongButKeepsTheMusicPath) {
    cd.answerFile("/music/a b.mp3");
    editor.importMusic();
    ExpectFileRequest(cd, 0, kImportMusicRequest);
    EXPECT_EQ(view.musicShown, 1);
    editor.setTitle("T");
    editor.stamp("x");
    // A selected stamped line lets the test see newFile clear the selection and reset the view.
    editor.setSelected(1);

    boxes.answers = {MessageBoxes::Answer::No}; // not saved first
    editor.newFile();
    EXPECT_EQ(player.URL(), "");
    EXPECT_EQ(editor.musicPath(), "/music/a b.mp3");
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine}));
    EXPECT_EQ(view.title, "");
    EXPECT_EQ(view.selection, -1);
    EXPECT_EQ(view.resets, 1);
    EXPECT_EQ(view.musicShown, 2);
    EXPECT_EQ(view.preview[EditorView::Dong1], "");

    cd.answerCancel();
    editor.importMusic();
    EXPECT_EQ(editor.musicPath(), "");
}

TEST_F(EditorTest, FontSelectGivesBothPreviewLinesTheChosenFont) {
    view.font = QFont(".VnAvant");
    view.font.setPointSizeF(14.25);
    cd.answerFont("Serif", 30, false, true);
    editor.selectFont();
    EXPECT_EQ(view.font.family(), "Serif");
    EXPECT_EQ(view.font.pointSizeF(), 30);
    EXPECT_TRUE(view.font.italic());
    ASSERT_EQ(cd.requests.size(), 1);
    // The request carries the current font's name and the 8 to 80 size range. The answer sets the
    // family, the size and italic.
    EXPECT_EQ(cd.requests[0].asked.Flags, 73985);
    EXPECT_EQ(cd.requests[0].asked.FontName, ".VnAvant");
    EXPECT_EQ(cd.requests[0].asked.Min, 8);
    EXPECT_EQ(cd.requests[0].asked.Max, 80);

    cd.answerCancel();
    // A cancelled font dialog keeps the last chosen font.
    editor.selectFont();
    EXPECT_EQ(view.font.family(), "Serif");
}

} // namespace
