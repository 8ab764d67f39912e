// The timing editor's Save, export and Open under file-system faults and
// hostile files: the author is told, an older file is never destroyed, the
// song in the editor stays.
#include "common/dialogs/fakecommondialog.h"
#include "common/dialogs/fakemessageboxes.h"
#include "faultfs.h"
#include "maker/songeditor.h"
#include "maker/webexport.h"
#include "media/fakemediaplayer.h"
#include "qtprinters.h"
#include "songdata/songrecord.h"
#include "tests/maker/recordingeditorview.h"
#include "tests/support/testfiles.h"
#include "treesnapshot.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

namespace {

// The lines the editor holds after SetUp; expectSongKept compares against this list, so every
// fault test checks that these exact lines survive.
const QList<QByteArray> kSong = {"5.000000 </Title>", "10 Line one"};
// Planted as the older file at the target path; the tests compare the file afterwards against
// these exact bytes to show that a failed or in-place write left it as it was.
const QByteArray kOlder = "SVL10|Older|Song|5.000000 </Title>|%";

// Each test gets a fresh temporary root with a "prog" folder, fake dialogs, boxes and player, and
// an editor that holds a saved song titled Rain by Me.
class MakerFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("prog"));
        editor.setTitle("Rain");
        editor.setAuthor("Me");
        editor.lineList().setLines(kSong);
        // A saved song with its music: the questions before a page without
        // music or a changed song going have tests of their own.
        editor.useMusic(QStringLiteral("/music/rain.mp3"));
        // Marked saved after all the setters, so the song counts as unchanged when Save, export or
        // Open runs.
        editor.history().markSaved();
    }

    // Checks title, author and lines against the SetUp values; it is called after every fault to
    // show that the editor's song was not lost.
    void expectSongKept() {
        EXPECT_EQ(editor.title(), "Rain");
        EXPECT_EQ(editor.author(), "Me");
        EXPECT_EQ(editor.lineList().lines(), kSong);
    }

    QTemporaryDir root;
    FakeMediaPlayer player;
    FakeCommonDialog cd;
    FakeMessageBoxes boxes;
    RecordingEditorView view;
    // Declared after the fakes it takes by reference, so member order constructs them first.
    SongEditor editor{player, cd, boxes, view};
    // Uses root.filePath, which works because root is declared, and so constructed, before this
    // member.
    WebExport web{editor, root.filePath("prog")};
};

// ---- Writes that cannot be done ----

struct Writer {
    // Shown by PrintTo and joined into the instantiated test names.
    const char* name;
    // The name of the file placed in the target folder; the fake dialog answers with it.
    const char* file;
    // Runs the write through the editor or the web export; the unused argument is ignored.
    std::function<void(SongEditor&, WebExport&)> write;
};
struct Place {
    const char* name;
    bool fullDisk; // else a read-only folder
    bool older;    // a file of that name is there already
};
// Lets gtest print a parameter by its name in failure messages.
void PrintTo(const Writer& w, std::ostream* os) {
    *os << w.name;
}
void PrintTo(const Place& p, std::ostream* os) {
    *os << p.name;
}

// Parameterised on a pair, so Combine below runs every writer in every place.
class FailingWrite : public MakerFaultTest,
                     public ::testing::WithParamInterface<std::tuple<Writer, Place>> {};

TEST_P(FailingWrite, SaysSoAndLeavesTheOlderFileWhole) {
    const auto& [writer, place] = GetParam();
    const QString folder = root.filePath("target");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/" + writer.file;

    // Held in optionals so only the chosen fault is made, and it lives until the end of the test.
    std::optional<SmallDisk> disk;
    std::optional<ImmutableFolder> readOnly;
    if (place.fullDisk) {
        // The small disk is made before the older file is written, so that file lands on it while
        // there is still room.
        disk.emplace(folder, 64);
        if (!disk->made())
            GTEST_SKIP() << "no small disk here: " << disk->error().toStdString();
    }
    if (place.older)
        WriteFileBytes(file, kOlder);
    // The disk is filled, or the folder locked, only after the older file exists; in the other
    // order that file could not be planted.
    if (place.fullDisk) {
        ASSERT_TRUE(FillDisk(folder + "/filler"));
    } else {
        readOnly.emplace(folder);
        if (!readOnly->made())
            GTEST_SKIP() << "no read-only folder here: " << readOnly->error().toStdString();
    }
    // Taken with the fault in place, so the filler and the older file count as already there; any
    // file the write leaves beside the target shows up as a change.
    const TreeSnapshot before = SnapshotTree(root.path());

    // The fake dialog answers the file question with this path.
    cd.answerFile(file);
    writer.write(editor, web);

    // Exactly one box: a warning whose text names the file.
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, "warning");
    EXPECT_TRUE(boxes.shown[0].text.contains(file));
    expectSongKept();
    EXPECT_EQ(ChangedPaths(before, SnapshotTree(root.path())), QStringList());
    // Over an older file its bytes must be unchanged; otherwise the expected value is
    // "<unreadable>", so no readable file may be left at that path.
    EXPECT_EQ(ReadFileBytes(file), place.older ? kOlder : QByteArray("<unreadable>"));
}

// The in-place test below relies on this order: index 0 is Save and index 1 is Export.
const Writer kWriters[] = {
    {"Save", "song.svl", [](SongEditor& e, WebExport&) { e.save(); }},
    {"Export", "page.htm", [](SongEditor&, WebExport& w) { w.exportHtml(); }},
};
// A file in a folder that takes no new files is written in place: below.
const Place kPlaces[] = {
    {"FullDiskOverOlderFile", true, true},
    {"FullDiskNewFile", true, false},
    {"ReadOnlyFolderNewFile", false, false},
};

INSTANTIATE_TEST_SUITE_P(Faults, FailingWrite,
                         ::testing::Combine(::testing::ValuesIn(kWriters),
                                            ::testing::ValuesIn(kPlaces)),
                         [](const auto& info) {
                             // For example, Save with FullDiskNewFile is named
                             // "SaveFullDiskNewFile".
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

// ---- A folder that takes no new files, over a file that may be written ----

TEST_F(MakerFaultTest, SaveAndExportOverAFileInAReadOnlyFolderWriteItInPlace) {
    // The expected content is the record built from the fixture's song for Save, and the web
    // snippet for Export.
    const struct {
        const Writer& writer;
        QByteArray written;
    } cases[] = {
        {kWriters[0], BuildSongRecord("Rain", "Me", kSong)},
        {kWriters[1], web.snippet()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer.name);
        // Each writer gets its own folder, such as "locked-Save", holding only its older file.
        const QString folder = root.filePath(QStringLiteral("locked-") + c.writer.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + "/" + c.writer.file;
        WriteFileBytes(file, kOlder);
        // Locked after the older file is written, so the folder takes no new files but that file
        // can still be written.
        ImmutableFolder locked(folder);
        if (!locked.made())
            GTEST_SKIP() << "no read-only folder here: " << locked.error().toStdString();

        // Cleared on each pass so the box count covers only this writer.
        boxes.shown.clear();
        cd.answerFile(file);
        c.writer.write(editor, web);

        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].kind, "information");
        // Export is held to the same text as Save.
        EXPECT_EQ(boxes.shown[0].text, "Your song has been saved to file " + file);
        EXPECT_EQ(ReadFileBytes(file), c.written);
        // Nothing was left beside it.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{c.writer.file});
        expectSongKept();
    }
}

// ---- Open of files that are no songs, and of a large one ----

QByteArray withoutBars(QByteArray bytes) {
    // Replaces every '|' with '!', so the noise after the prefix contains no '|' at all.
    bytes.replace('|', '!');
    return bytes;
}

// Every case must give one plain box with exactly this text and leave the editor's song as it was.
TEST_F(MakerFaultTest, OpenOfGarbageSaysInvalidAndKeepsTheSong) {
    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"noise", RandomBytes(21, 4096)},
        {"empty file", ""},
        {"magic, then noise without bars", "SVL10|" + withoutBars(RandomBytes(22, 4096))},
        {"magic, then noise with an open end", "SVL10|" + RandomBytes(23, 4096) + "xy"},
        {"zero bytes after the magic", "SVL10|" + QByteArray(4096, '\0')},
    };
    const QString file = root.filePath("in.svl");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same path is overwritten on each pass.
        WriteFileBytes(file, c.content);
        boxes.shown.clear();
        cd.answerFile(file);
        editor.open();
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].kind, "plain");
        EXPECT_EQ(boxes.shown[0].text, "Invalid Sonvela file format");
        expectSongKept();
    }
}

TEST_F(MakerFaultTest, FiveMegabyteSongOpensAndSavesBackByteForByte) {
    QList<QByteArray> lines = {"5.000000 </Title>"};
    qsizetype size = 0;
    for (int i = 1; size < 5 * 1024 * 1024; ++i) {
        lines << QByteArray::number(i) + " Line " + QByteArray(90, 'a');
        // Counts one extra byte for each line's end.
        size += lines.last().size() + 1;
    }
    const QByteArray content = BuildSongRecord("Big", "Me", lines);
    WriteFileBytes(root.filePath("big.svl"), content);
    cd.answerFile(root.filePath("big.svl"));
    editor.open();
    // No box at all: the large file opens without any error or warning.
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(editor.title(), "Big");
    EXPECT_EQ(editor.lineList().lines(), lines);

    // Saved to a new path and compared with the opened file, so saving must reproduce the input
    // byte for byte.
    cd.answerFile(root.filePath("again.svl"));
    editor.save();
    EXPECT_EQ(ReadFileBytes(root.filePath("again.svl")), content);
}

} // namespace
