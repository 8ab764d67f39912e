// The player under file-system faults and hostile input. In every case it
// keeps running, takes no drop file twice, writes nothing outside its
// folder and keeps a copy of every song it takes where the archive can
// be written.
#include "faultfs.h"
#include "playerfaultfixture.h"

#include <functional>
#include <iostream>
#include <optional>

namespace {

const QByteArray kMusic = "/music/rain.mid";

// ---- A read-only program folder, the drop file undeletable ----

struct ReadOnlyCase {
    const char* name;
    bool archiveReadOnly;
};
void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadOnlyFolder : public PlayerFaultTest,
                       public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyFolder, SongsPlayOnceAndAreKeptWhereTheArchiveCanBeWritten) {
    const ReadOnlyCase& c = GetParam();
    ASSERT_TRUE(QDir(prog()).mkdir("sonvex")); // made by an earlier run
    writeFile("sonvela.ini", "VK Sans Serif\r\n 20 \r\nTrue\r\n");
    const QByteArray rain = dropFile(song("Rain"), kMusic);
    const QByteArray snow = dropFile(song("Snow"), "/music/snow.mid");
    writeFile("sonvela.dat", rain);
    const TreeSnapshot before = snapshot();

    ImmutableFolder folder(prog());
    if (!folder.made())
        GTEST_SKIP() << "cannot make a read-only folder here: " << folder.error().toStdString();
    std::optional<ImmutableFolder> archiveFolder;
    if (c.archiveReadOnly)
        archiveFolder.emplace(path("sonvex"));

    start();
    EXPECT_EQ(core->intake().title(), "Rain");
    EXPECT_TRUE(exists("sonvela.dat")); // cannot be deleted
    keepRunning();
    EXPECT_EQ(music.calls.filter("URL").size(), 1); // not restarted at every poll

    // The web page control puts a new song into the same file.
    writeFile("sonvela.dat", snow);
    keepRunning();
    EXPECT_EQ(music.calls.filter("URL"), QStringList({"URL=" + kMusic, "URL=/music/snow.mid"}));
    EXPECT_EQ(core->intake().title(), "Snow");

    if (c.archiveReadOnly) {
        // Not archived, but not lost: the song stays in its drop file.
        EXPECT_TRUE(archive().isEmpty());
        EXPECT_EQ(readFile("sonvela.dat"), snow);
    } else {
        EXPECT_EQ(archive(), QStringList({"Rain.dat", "Snow.dat"}));
        EXPECT_EQ(readFile("sonvex/Rain.dat"), rain);
        EXPECT_EQ(readFile("sonvex/Snow.dat"), snow);
    }
    expectCloses();
    archiveFolder.reset();
    folder.undo();
    expectOnlyChanged(before, {"sonvela.dat", "sonvela.ini", "sonvex/Rain.dat", "sonvex/Snow.dat"});
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadOnlyFolder,
                         ::testing::Values(ReadOnlyCase{"ArchiveWritable", false},
                                           ReadOnlyCase{"ArchiveReadOnlyToo", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Something that is no file where the player writes one ----

TEST_F(PlayerFaultTest, ThingsStandingWhereFilesGoStopNothing) {
    const struct {
        const char* blocker; // relative to the program folder
        bool folder;         // a folder, else a file
        bool taken;
        bool archived;
    } cases[] = {
        {"sonvex/Rain.dat", true, true, false}, // the archive copy's place
        {"sonvex", false, true, false},         // the archive folder's place
        {"sonvela.tmp", true, true, true},      // the running marker's place
        {"sonvela.dat", true, false, false},    // the drop file's place
    };
    const QByteArray rain = dropFile(song("Rain"), kMusic);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocker);
        QDir(prog()).removeRecursively();
        QDir().mkpath(prog());
        music.calls.clear();
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(path(c.blocker)));
        } else
            writeFile(c.blocker, "a file");
        if (!QFileInfo(path("sonvela.dat")).isDir())
            writeFile("sonvela.dat", rain);
        const TreeSnapshot before = snapshot();

        makeCore();
        start();
        keepRunning();
        EXPECT_EQ(music.calls.filter("URL"),
                  QStringList(QString::fromLatin1(c.taken ? "URL=" + kMusic : "URL=")));
        EXPECT_EQ(core->intake().title(), c.taken ? "Rain" : "");
        if (c.archived) {
            EXPECT_EQ(readFile("sonvex/Rain.dat"), rain);
        }
        expectCloses();
        // Only the drop file went, the settings were written and the
        // archive got its folder and its copy where that was possible.
        QStringList allowed = {"sonvela.ini", "sonvex"};
        if (c.taken)
            allowed << "sonvela.dat";
        if (c.archived)
            allowed << "sonvex/Rain.dat";
        expectOnlyChanged(before, allowed);
        core.reset();
    }
}

// ---- A full disk ----

TEST_F(PlayerFaultTest, FullDiskKeepsTheOlderCopyAndTheSettings) {
    const QByteArray installerSettings = "VK Sans Serif\r\n 20 \r\nTrue\r\n";
    const QByteArray olderRain = dropFile(song("Rain", "Old"), "/music/old.mid");
    const QByteArray rain = dropFile(song("Rain", "New"), kMusic);
    const QByteArray snow = dropFile(song("Snow"), "/music/snow.mid");

    SmallDisk disk(prog(), 64);
    const bool realDisk = disk.made();
    if (!realDisk) {
        // Without a small disk, a file layer refuses every archive copy.
        std::cout << "[ fallback ] " << disk.error().toStdString()
                  << "; archive copies fail through the file layer instead\n";
        makeCore();
        DropFileOps ops = DropFileOps::real();
        ops.write = [](const QString&, const QByteArray&) { return false; };
        core->intake().setFileOps(ops);
    }
    writeFile("sonvela.ini", installerSettings);
    writeFile("sonvex/Rain.dat", olderRain);
    writeFile("sonvela.dat", rain);
    if (realDisk) {
        ASSERT_TRUE(FillDisk(path("filler")));
    }
    const TreeSnapshot before = snapshot();

    start();
    keepRunning();
    EXPECT_EQ(core->intake().author(), "New");
    EXPECT_EQ(music.calls.filter("URL"), QStringList("URL=" + kMusic));
    // A copy that cannot be written leaves the older one whole, and no
    // half-written file behind.
    EXPECT_EQ(archive(), QStringList({"Rain.dat"}));
    EXPECT_EQ(readFile("sonvex/Rain.dat"), olderRain);
    expectOnlyChanged(before, {"sonvela.dat", "sonvela.tmp"});

    if (realDisk) {
        // Room again: the next song is kept.
        ASSERT_TRUE(QFile::remove(path("filler")));
        writeFile("sonvela.dat", snow);
        keepRunning();
        EXPECT_EQ(core->intake().title(), "Snow");
        EXPECT_EQ(readFile("sonvex/Snow.dat"), snow);
        // Full again at close: the settings file stays as it was.
        ASSERT_TRUE(FillDisk(path("filler")));
        expectCloses();
        EXPECT_EQ(readFile("sonvela.ini"), installerSettings);
    } else {
        expectCloses();
    }
}

// ---- A drop file still being written ----

struct WritingCase {
    const char* name;
    QList<QByteArray> pieces; // what the writer has added at each look
};
void PrintTo(const WritingCase& c, std::ostream* os) {
    *os << c.name;
}

QByteArray escapedRain() {
    return EscapeSongRecord(BuildSongRecord("Rain", "Me", {"5.000000 </Title>", "10 Line one"}));
}

class DropFileBeingWritten : public PlayerFaultTest,
                             public ::testing::WithParamInterface<WritingCase> {};

TEST_P(DropFileBeingWritten, IsTakenOnceWithWhatTheWriterMeant) {
    const QList<QByteArray>& pieces = GetParam().pieces;
    const QByteArray whole = pieces.join();
    start();
    music.calls.clear();

    // The writer adds its next piece while the poll runs: just after the
    // player has read the file.
    qsizetype written = 1;
    DropFileOps ops = DropFileOps::real();
    const auto read = ops.read;
    ops.read = [&](const QString& p) {
        const std::optional<QByteArray> content = read(p);
        if (written < pieces.size()) {
            QFile file(p);
            if (file.open(QIODevice::Append))
                file.write(pieces.at(written++));
        }
        return content;
    };
    core->intake().setFileOps(ops);
    writeFile("sonvela.dat", pieces.first());
    const TreeSnapshot before = snapshot();

    for (qsizetype poll = 0; poll < pieces.size() + 3; ++poll)
        core->intake().poll();

    EXPECT_EQ(music.calls.filter("URL"), QStringList("URL=" + kMusic));
    EXPECT_EQ(core->intake().title(), "Rain");
    EXPECT_EQ(core->intake().lines().size(), 2);
    EXPECT_FALSE(exists("sonvela.dat"));
    EXPECT_EQ(readFile("sonvex/Rain.dat"), whole);
    expectOnlyChanged(before, {"sonvela.dat", "sonvex/Rain.dat"});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DropFileBeingWritten,
    ::testing::Values(
        WritingCase{"OneLineWithoutLineEnd", {escapedRain(), "\r\n" + kMusic + "\r\n"}},
        WritingCase{"RecordCutShort",
                    {escapedRain().left(12), escapedRain().mid(12), "\r\n", kMusic + "\r\n"}},
        WritingCase{"MusicLineCutShort", {escapedRain() + "\r\n/music/ra", "in.mid\r\n"}},
        WritingCase{"MusicLineNeverEnded", {escapedRain() + "\r\n" + kMusic}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Titles that are no plain file names ----

TEST_F(PlayerFaultTest, ArchiveCopiesStayInsideTheArchiveWhateverTheTitle) {
    const struct {
        const char* what;
        QByteArray title; // TCVN3
        QString name;     // in the archive, empty for none
    } cases[] = {
        {"parent path", "../x", "_._x.dat"},
        {"separator", "a/b", "a_b.dat"},
        {"device name", "CON", "CON.dat"},
        {"empty", "", ""},
        {"dots only", "...", "_...dat"},
        {"one dot", ".", "_.dat"},
        {"300 characters", QByteArray(300, 'x'), QString(251, u'x') + ".dat"},
        {"300 Vietnamese letters", QByteArray(300, '\xAD'), QString(125, u'ư') + ".dat"},
        {"Vietnamese", "C\xA9u h\xB8t", QStringLiteral("Câu hát.dat")},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray drop = dropFile(song(c.title), kMusic);
        writeFile("sonvela.dat", drop);
        const TreeSnapshot before = snapshot();
        music.calls.clear();
        keepRunning();
        EXPECT_EQ(music.calls.filter("URL").size(), 1);
        EXPECT_EQ(core->intake().title(), c.title);
        EXPECT_FALSE(exists("sonvela.dat"));
        if (!c.name.isEmpty()) {
            EXPECT_EQ(readFile("sonvex/" + c.name), drop);
        }
        expectOnlyChanged(before, {"sonvela.dat", "sonvex/" + c.name});
    }
}

// ---- A large record ----

TEST_F(PlayerFaultTest, FiveMegabyteRecordIsTakenWholeAndShown) {
    QList<QByteArray> lines = {"5.000000 </Title>"};
    const QByteArray filler(90, 'a');
    qsizetype size = 0;
    for (int i = 1; size < 5 * 1024 * 1024; ++i) {
        lines << QByteArray::number(10 + i * 2) + " Line " + QByteArray::number(i) + " " + filler;
        size += lines.last().size() + 1;
    }
    const QByteArray drop = dropFile(BuildSongRecord("Big", "Me", lines), kMusic);
    ASSERT_GE(drop.size(), 5 * 1024 * 1024);
    writeFile("sonvela.dat", drop);
    start();
    keepRunning();
    EXPECT_EQ(core->intake().lines(), lines);
    EXPECT_EQ(readFile("sonvex/Big.dat"), drop);
    EXPECT_FALSE(exists("sonvela.dat"));
    music.setPosition(10 + 2 * 30001 + 1); // line 30001 is sung: odd, so on the upper line
    core->displayTick();
    EXPECT_EQ(view.lines[0].text, "Line 30001 " + filler);
    EXPECT_EQ(view.lines[0].color, core->settings().activeColor);
    expectCloses();
}

// ---- Garbage as drop file and as settings file ----

QByteArray withoutLineEnds(QByteArray bytes) {
    bytes.replace('\n', 'n');
    bytes.replace('\r', 'r');
    return bytes;
}

TEST_F(PlayerFaultTest, GarbageDropFileIsTakenOnceAndStaysInsideTheFolder) {
    const struct {
        const char* what;
        QByteArray content;
        bool accepted;
    } cases[] = {
        {"noise", RandomBytes(7, 4096), false},
        {"noise without line ends", withoutLineEnds(RandomBytes(11, 4096)), false},
        {"zero bytes", QByteArray(1000, '\0'), false},
        {"magic, then noise",
         "SVL10|" + withoutLineEnds(RandomBytes(13, 4096)) + "\r\n" + kMusic + "\r\n", true},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("sonvela.dat", c.content);
        const QStringList archived = archive();
        const TreeSnapshot before = snapshot();
        music.calls.clear();
        keepRunning(4);
        EXPECT_EQ(music.calls.filter("URL").size(), 1);
        EXPECT_FALSE(exists("sonvela.dat"));
        if (c.accepted) {
            EXPECT_TRUE(core->displayTimer.isActive());
            QStringList added = archive();
            added.removeIf([&](const QString& name) { return archived.contains(name); });
            ASSERT_EQ(added.size(), 1);
            EXPECT_EQ(readFile("sonvex/" + added.first()), c.content);
            expectOnlyChanged(before, {"sonvela.dat", "sonvex/" + added.first()});
        } else {
            EXPECT_EQ(view.lines[0].text, "Error while reading lyric data !");
            EXPECT_FALSE(core->displayTimer.isActive());
            expectOnlyChanged(before, {"sonvela.dat"});
        }
    }
}

TEST_F(PlayerFaultTest, SettingsFileOfNoiseStartsThePlayerAndIsWrittenReadable) {
    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"short noise", RandomBytes(1, 64)},
        {"long noise", RandomBytes(2, 64 * 1024)},
        {"ten lines of noise",
         withoutLineEnds(RandomBytes(3, 400)).replace(QByteArray("r"), "\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(prog()).removeRecursively();
        QDir().mkpath(prog());
        writeFile("sonvela.ini", c.content);
        writeFile("sonvela.dat", dropFile(song("Rain"), kMusic));
        const TreeSnapshot before = snapshot();
        makeCore();
        start();
        keepRunning();
        EXPECT_EQ(core->intake().title(), "Rain");
        EXPECT_EQ(video.URL(), core->settings().backgroundVideo);
        expectCloses();
        // Ten lines that read back as the settings the player ran with.
        const QByteArray written = readFile("sonvela.ini");
        EXPECT_EQ(written.count("\r\n"), 10);
        EXPECT_EQ(FormatPlayerSettings(ParsePlayerSettings(written, prog())), written);
        expectOnlyChanged(before, {"sonvela.dat", "sonvela.ini", "sonvex", "sonvex/Rain.dat"});
        core.reset();
    }
}

} // namespace
