// The editor's timing tools without a window: waiting lines and tapping,
// undo and redo of every change, shifting, lyric files in and out, and
// the question before a changed song goes.
#include "common/dialogs/fakecommondialog.h"
#include "common/dialogs/fakemessageboxes.h"
#include "editorfixture.h"
#include "maker/lyricfiles.h"
#include "maker/songeditor.h"
#include "media/fakemediaplayer.h"
#include "recordingeditorview.h"
#include "songdata/tcvn3.h"
#include "tests/lyricformats/midibuilder.h"
#include "tests/support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The title line as expected whenever its time has not been changed.
const QByteArray kTitleLine = "5.000000 </Title>";
using Answer = MessageBoxes::Answer;

// Converts test text to the TCVN3 bytes the editor stores, so expectations can be written in
// Unicode.
QByteArray T(QStringView text) {
    return Tcvn3::fromUnicode(text.toString());
}
// Runs the editor against EditorFixture's recording view and fakes; files wraps the same editor
// for importing and exporting lyric files.
class TimingTest : public EditorFixture {
protected:
    QList<QByteArray> waiting() const { return editor.lineList().waiting(); }
    // Stamps at a given player position and requires the tap to succeed.
    void tapAt(double position) {
        player.setPosition(position);
        EXPECT_TRUE(editor.tap());
    }

    LyricFiles files{editor};
};

TEST_F(TimingTest, PastedLinesWaitAndTapsStampThemInOrder) {
    // Unicode text in any line ends, blank lines and blanks around dropped.
    editor.addWaitingText(u"  Một  \r\n\r\nhai\rba\n\n");
    EXPECT_EQ(waiting(), QList<QByteArray>({T(u"Một"), "hai", "ba"}));
    // The rows are the title line plus the three waiting lines.
    EXPECT_EQ(editor.lineList().rowCount(), 4); // the waiting lines are listed below
    EXPECT_TRUE(editor.isModified());

    // Each tap stamps the first waiting line with the player position, written without trailing
    // zeros.
    tapAt(12.5);
    tapAt(15.25);
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "12.5 " + T(u"Một"), "15.25 hai"}));
    EXPECT_EQ(waiting(), QList<QByteArray>{"ba"});

    // Taken back, the last line waits first again.
    EXPECT_TRUE(editor.untap());
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "12.5 " + T(u"Một")}));
    EXPECT_EQ(waiting(), QList<QByteArray>({"hai", "ba"}));
    tapAt(16);
    tapAt(20);
    EXPECT_FALSE(editor.tap()); // nothing waits
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "12.5 " + T(u"Một"), "16 hai", "20 ba"}));

    // The title line is never taken back.
    while (editor.untap()) {
    }
    EXPECT_EQ(lines(), QList<QByteArray>{kTitleLine});
    EXPECT_EQ(waiting(), QList<QByteArray>({T(u"Một"), "hai", "ba"}));
}

TEST_F(TimingTest, TextTcvn3CannotHoldIsRefusedNamingLineAndCharacter) {
    editor.addWaitingText(u"một\nhai 中 ba\n");
    EXPECT_TRUE(waiting().isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, "warning");
    EXPECT_TRUE(boxes.shown[0].text.contains("line 2")) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains("U+4E2D")) << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(editor.isModified());

    boxes.shown.clear();
    // Text with nothing left after trimming also warns, and it changes nothing.
    editor.addWaitingText(u"\r\n  \n");
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_FALSE(editor.isModified());

    // The song file's separator would split the line when read back.
    boxes.shown.clear();
    editor.addWaitingText(u"one\nAnh | em\n");
    EXPECT_TRUE(waiting().isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.contains("line 2")) << boxes.shown[0].text.toStdString();
}

TEST_F(TimingTest, EveryKindOfChangeIsUndoneAndRedone) {
    // The import replaces title, author, timed lines and waiting lines at once.
    SongState imported{"Imported", "Someone", {kTitleLine, "1 one"}, {"two"}};
    // Each change starts from the same song with the player at 30. One undo must restore the start
    // state, the view's title and an empty selection, and one redo must restore the changed state;
    // the two title edits must therefore merge into one undo step.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"title typing", [&] { editor.setTitle("Ti"), editor.setTitle("Title"); }},
        {"author typing", [&] { editor.setAuthor("Me"); }},
        {"stamp", [&] { editor.stamp("typed"); }},
        {"insert", [&] { editor.setSelected(1), editor.insertLine(); }},
        {"delete", [&] { editor.setSelected(2), editor.deleteLine(); }},
        {"delete a waiting line", [&] { editor.setSelected(3), editor.deleteLine(); }},
        {"edit", [&] { editor.setSelected(1), editor.updateSelectedLine("3 edited"); }},
        {"paste", [&] { editor.addWaitingText(u"pasted\nlines"); }},
        {"tap", [&] { editor.tap(); }},
        {"take back", [&] { editor.untap(); }},
        {"shift",
         [&] {
             editor.shiftTimes({-1.5, 1, -1, true});
         }},
        {"import", [&] { editor.replaceSong(imported, "Import"); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const SongState start{"T", "A", {kTitleLine, "10 a", "20 b"}, {"c"}};
        editor.replaceSong(start, "Start");
        player.setPosition(30);
        c.change();
        const SongState after = editor.state();
        // This guards against a change that did nothing, which would let the undo check pass
        // without testing anything.
        ASSERT_NE(after, start);

        editor.undo();
        EXPECT_EQ(editor.state(), start);
        EXPECT_EQ(view.title, start.title);
        EXPECT_EQ(editor.selected(), -1);
        editor.redo();
        EXPECT_EQ(editor.state(), after);
        EXPECT_EQ(view.title, after.title);
    }
}

TEST_F(TimingTest, UndoTwoStampsRedoOneThenANewChangeDropsTheRest) {
    editor.addWaitingText(u"a\nb\nc");
    tapAt(1);
    tapAt(2);
    tapAt(3);
    editor.undo();
    editor.undo();
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "1 a"}));
    EXPECT_EQ(waiting(), QList<QByteArray>({"b", "c"}));
    editor.redo();
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "1 a", "2 b"}));
    // After two undos and one redo, a new tap stamps the waiting "c" and drops the remaining redo
    // step.
    tapAt(7);
    EXPECT_FALSE(editor.history().canRedo());
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "1 a", "2 b", "7 c"}));
}

TEST_F(TimingTest, ShiftMovesTheChosenLinesAndNeverBelowZero) {
    // "x no time" has no number, and no shift moves it.
    const QList<QByteArray> song{kTitleLine, "3 a", "10.5 b", "20 c", "x no time"};
    // As the cases use them, a TimeShift holds the amount in seconds, the first and last line (-1
    // means to the end), and whether the title line moves. Times stop at zero: -4 takes "3 a" to
    // 0, and -6 takes the title's 5 to 0.000000.
    const struct {
        const char* what;
        TimeShift shift;
        QList<QByteArray> expected;
    } cases[] = {
        {"all, later, title too",
         {2, 1, -1, true},
         {"7.000000 </Title>", "5 a", "12.5 b", "22 c", "x no time"}},
        {"all, earlier, title kept",
         {-4, 1, -1, false},
         {kTitleLine, "0 a", "6.5 b", "16 c", "x no time"}},
        {"title too, below zero",
         {-6, 1, -1, true},
         {"0.000000 </Title>", "0 a", "4.5 b", "14 c", "x no time"}},
        {"the selected line",
         {0.25, 2, 2, false},
         {kTitleLine, "3 a", "10.75 b", "20 c", "x no time"}},
        {"from the selected line",
         {1, 2, -1, false},
         {kTitleLine, "3 a", "11.5 b", "21 c", "x no time"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editor.replaceSong({"T", "A", song, {}}, "Start");
        editor.shiftTimes(c.shift);
        EXPECT_EQ(lines(), c.expected);
    }

    // A region with a decimal comma writes its own times.
    editor.setLocale(QLocale(QLocale::German, QLocale::Germany));
    editor.replaceSong({"T", "A", {kTitleLine, "1,5 a"}, {}}, "Start");
    editor.shiftTimes({0.25, 1, -1, false});
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "1,75 a"}));
}

TEST_F(TimingTest, AChangedSongIsOfferedForSavingBeforeItGoes) {
    const struct {
        Answer answer;
        QString savedTo; // empty: the save dialog is cancelled
        bool goesOn;
    } cases[] = {
        {Answer::Cancel, {}, false},
        {Answer::No, {}, true},
        {Answer::Yes, {}, false}, // wanted saved, not saved
        {Answer::Yes, "kept.svl", true},
    };
    // Cancel stops, No goes on without saving, and Yes saves first and goes on only if the save
    // dialog gives a file.
    for (const auto& c : cases) {
        editor.newSong();
        EXPECT_TRUE(editor.confirmDiscard()); // nothing changed: nothing asked
        editor.stamp("x");
        boxes.shown.clear();
        boxes.answers = {c.answer};
        // A file dialog answer is queued only for Yes, the one answer that opens the dialog.
        if (c.answer == Answer::Yes)
            c.savedTo.isEmpty() ? cd.answerCancel() : cd.answerFile(path(c.savedTo));
        EXPECT_EQ(editor.confirmDiscard(), c.goesOn);
        ASSERT_FALSE(boxes.shown.isEmpty());
        EXPECT_EQ(boxes.shown[0].kind, "question");
        EXPECT_EQ(boxes.shown[0].text, "The song has changed. Save it first?");
        if (!c.savedTo.isEmpty()) {
            EXPECT_TRUE(QFile::exists(path(c.savedTo)));
            EXPECT_FALSE(editor.isModified());
        }
    }

    // Defaults filled in by a save that is then cancelled are no change.
    editor.newSong();
    cd.answerCancel();
    // save returns false when its dialog is cancelled.
    EXPECT_FALSE(editor.save());
    EXPECT_FALSE(editor.title().isEmpty());
    EXPECT_FALSE(editor.isModified());

    // Undone back to where it was saved, the song is unchanged again.
    editor.stamp("y");
    EXPECT_TRUE(editor.isModified());
    editor.undo();
    EXPECT_FALSE(editor.isModified());
}

TEST_F(TimingTest, WaitingLinesAreNotSavedSilently) {
    // One line is tapped and "two" stays waiting, so the question counts one untimed line.
    editor.addWaitingText(u"one\ntwo");
    tapAt(1);
    boxes.answers = {Answer::No};
    // Answering No ends the save before any file dialog opens.
    EXPECT_FALSE(editor.save());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text,
              "1 lyric line has no time yet and will not be in the file. Save the timed lines?");
    EXPECT_TRUE(cd.requests.isEmpty());

    boxes.answers = {Answer::Yes};
    cd.answerFile(path("timed.svl"));
    EXPECT_TRUE(editor.save());
    // Only the timed line is written, and the waiting "two" is left out.
    EXPECT_TRUE(ReadFileBytes(path("timed.svl")).contains("|1 one|%"));

    // An LRC file asks the same.
    boxes.shown.clear();
    boxes.answers = {Answer::No};
    files.exportLrc();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.endsWith("Export the timed lines?"));
    // The one request is the earlier save's, so the export asked for no file after No.
    EXPECT_EQ(cd.requests.size(), 1);
}

TEST_F(TimingTest, LrcImportExportAndBack) {
    // The file has a UTF-8 byte order mark, CRLF line ends, an offset of +500 ms, a line with two
    // time tags and a line with word tags.
    WriteFileBytes(path("in.lrc"), "\xEF\xBB\xBF[ti:Mưa]\r\n[ar:Ca sĩ]\r\n[offset:+500]\r\n"
                                   "[00:12.50][01:02.00]Điệp khúc\r\n[00:20.00]<00:20.10>Lời "
                                   "<00:21.00>hai\r\n");
    editor.addWaitingText(u"left from before");
    cd.answerFile(path("in.lrc"));
    files.importLrc();
    ASSERT_TRUE(boxes.shown.isEmpty()) << boxes.shown.value(0).text.toStdString();
    EXPECT_EQ(editor.title(), T(u"Mưa"));
    EXPECT_EQ(editor.author(), T(u"Ca sĩ"));
    // The +500 offset moves each time 0.5 s earlier: 12.50 gives 12, 20.00 gives 19.5, and
    // 01:02.00 (62 s) gives 61.5. The two-tag line becomes two lines, sorted by time, and word
    // tags are dropped with their text joined.
    EXPECT_EQ(lines(), QList<QByteArray>({kTitleLine, "12 " + T(u"Điệp khúc"),
                                          "19.5 " + T(u"Lời hai"), "61.5 " + T(u"Điệp khúc")}));
    EXPECT_TRUE(waiting().isEmpty()); // the import replaced the whole song
    editor.undo();
    // Undo restores the song as it was before the import, waiting line included.
    EXPECT_EQ(waiting(), QList<QByteArray>{"left from before"});
    editor.redo();

    cd.answerFile(path("out.lrc"));
    files.exportLrc();
    // The suggested export name is the title in Unicode plus ".lrc".
    EXPECT_EQ(cd.requests.last().asked.FileName, "M\u01B0a.lrc");
    const QByteArray lrc = ReadFileBytes(path("out.lrc"));
    // The export writes UTF-8 with CRLF ends, title and artist tags first, and times as
    // minutes:seconds.hundredths, so 61.5 s becomes [01:01.50].
    EXPECT_TRUE(lrc.startsWith("[ti:M\xC6\xB0"
                               "a]\r\n[ar:Ca s\xC4\xA9]\r\n"))
        << lrc.constData();
    EXPECT_TRUE(lrc.contains("[01:01.50]\xC4\x90i\xE1\xBB\x87p kh\xC3\xBA"
                             "c\r\n"));

    // Read back, the song is the same.
    const SongState exported = editor.state();
    editor.newSong();
    cd.answerFile(path("out.lrc"));
    files.importLrc();
    // Importing the exported file gives back the same state, so export and import agree.
    EXPECT_EQ(editor.state(), exported);
}

TEST_F(TimingTest, LyricFilesThatCannotBeTakenChangeNothing) {
    // Three failures are tried: a character TCVN3 lacks, a file with no time tags, and a file that
    // does not exist.
    WriteFileBytes(path("chinese.lrc"), "[00:01.00]một\n[00:02.00]中\n");
    WriteFileBytes(path("nostamps.lrc"), "just text\n");
    const struct {
        QString file;
        const char* said;
    } cases[] = {{path("chinese.lrc"), "U+4E2D"},
                 {path("nostamps.lrc"), "nostamps.lrc"},
                 {path("missing.lrc"), "missing.lrc"}};
    editor.replaceSong({"T", "A", {kTitleLine, "1 mine"}, {"w"}}, "Start");
    const SongState before = editor.state();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        boxes.shown.clear();
        cd.answerFile(c.file);
        files.importLrc();
        // Each failure leaves the state untouched and gives one warning naming the character or
        // the file.
        EXPECT_EQ(editor.state(), before);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].kind, "warning");
        EXPECT_TRUE(boxes.shown[0].text.contains(c.said)) << boxes.shown[0].text.toStdString();
    }
}

TEST_F(TimingTest, KarImportAsksTheEncodingAndTakesTheFileAsMusic) {
    // "Mưa" in TCVN3: the author's choice decides how it reads.
    const QByteArray kar =
        MidiFile(1, 480,
                 {MidiTrack().tempo(0, 500000), MidiTrack()
                                                    .text(0, "@T" + T(u"Bài"))
                                                    .lyric(480, "\\" + T(u"Mư"))
                                                    .lyric(0, "a ")
                                                    .lyric(480, "/" + T(u"rơi"))});
    // The file name holds brackets and a question mark, and the file reported to the encoding
    // question must match it exactly.
    const QString file = path("song [1] ?.kar");
    WriteFileBytes(file, kar);

    // At 480 ticks per quarter and a 500000 µs quarter, 480 ticks are 0.5 s. The "\\" lyric starts
    // line "Mưa" at 0.5 s, joined by the "a " syllable at delta 0, and "/" starts "rơi" at 1 s.
    // The title line takes the first line's time.
    const struct {
        std::optional<TextEncoding> chosen;
        QByteArray title;
    } cases[] = {{std::nullopt, "T"}, {TextEncoding::Tcvn3, T(u"Bài")}};
    for (const auto& c : cases) {
        editor.replaceSong({"T", "A", {kTitleLine}, {}}, "Start");
        // With no encoding chosen, nothing is imported and the title stays "T".
        view.encoding = c.chosen;
        cd.answerFile(file);
        files.importKar();
        ASSERT_TRUE(view.encodingAsked.has_value());
        EXPECT_EQ(view.encodingAsked->file, file);
        EXPECT_EQ(editor.title(), c.title);
        if (c.chosen) {
            EXPECT_EQ(lines(), QList<QByteArray>(
                                   {"0.500000 </Title>", "0.5 " + T(u"Mưa"), "1 " + T(u"rơi")}));
            // Once imported, the KAR file also becomes the music in both the editor and the
            // player.
            EXPECT_EQ(editor.musicPath(), file);
            EXPECT_EQ(player.URL(), file);
        }
    }
}

TEST_F(TimingTest, ImportedTextWaitsInTheChosenEncoding) {
    // The file holds TCVN3 bytes with CRLF ends and one blank line.
    WriteFileBytes(path("lyrics.txt"), T(u"Mưa rơi\r\n\r\nNắng\r\n"));
    view.encoding = TextEncoding::Tcvn3;
    cd.answerFile(path("lyrics.txt"));
    files.importText();
    ASSERT_TRUE(view.encodingAsked.has_value());
    // The dialog is given TCVN3 as its guess for these bytes, with a preview decoded using it.
    EXPECT_EQ(view.encodingAsked->guess, TextEncoding::Tcvn3);
    EXPECT_TRUE(view.encodingAsked->preview.startsWith(u"Mưa"))
        << view.encodingAsked->preview.toStdString();
    // The lines wait as TCVN3 bytes, with the blank line dropped.
    EXPECT_EQ(waiting(), QList<QByteArray>({T(u"Mưa rơi"), T(u"Nắng")}));
}

} // namespace
