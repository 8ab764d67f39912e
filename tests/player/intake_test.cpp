/*
 * Tests the drop-file intake: a song record written to sonvela.dat is taken at start() or by
 * poll(). Taking it sets the music URL, shows the lyrics, copies the drop into the sonvex archive
 * under a name made from its title and deletes the drop. The fixture holds two accepted songs, one
 * with four lines and one with a single line, and a record the intake refuses. Later tests swap
 * the intake's DropFileOps to make reading, deleting or archiving fail, and cover a drop that may
 * still be being written.
 */
#include "playerfixture.h"

namespace {

class Intake : public PlayerFixture {
protected:
    const QByteArray rain = dropFile(song("Rain", "Me", fourLines()), "/music/rain.mid");
    const QByteArray snow = dropFile(song("Snow", "You", {"5.000000 </Title>"}), "/music/snow.mid");
    const QByteArray rejected = dropFile("svl10|Bad|Record|5.000000 </Title>|%", "/music/bad.mid");

    // A refused record still hands its music path to the player. But the display timer stays off,
    // both lines show the error in ErrorColor, nothing is archived and the drop is deleted.
    void expectRejected() {
        EXPECT_EQ(music.URL(), "/music/bad.mid");
        EXPECT_FALSE(core->displayTimer.isActive());
        EXPECT_EQ(view.lines[0].text, "Error while reading lyric data !");
        EXPECT_EQ(view.lines[1].text, "Please verify your HTML code...");
        EXPECT_EQ(view.lines[0].color, SongIntake::ErrorColor);
        EXPECT_EQ(view.lines[1].color, SongIntake::ErrorColor);
        EXPECT_FALSE(archive().contains("Bad.dat"));
        EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
    }
};

TEST_F(Intake, StartWithADropFileTakesTheSong) {
    writeFile("sonvela.dat", rain);
    start();
    // The single URL call is the drop's music, and the archive copy is the drop byte for byte.
    EXPECT_EQ(music.calls, QStringList({"URL=/music/rain.mid"}));
    EXPECT_EQ(core->intake().musicPath(), "/music/rain.mid");
    EXPECT_TRUE(core->displayTimer.isActive());
    EXPECT_EQ(core->intake().title(), "Rain");
    EXPECT_EQ(core->intake().author(), "Me");
    EXPECT_EQ(core->intake().lines(), fourLines());
    EXPECT_EQ(view.hiddenLines, fourLines());
    EXPECT_EQ(view.songTitle, "Rain");
    EXPECT_EQ(view.levelWidth, 275);
    EXPECT_EQ(archive(), QStringList({"Rain.dat"}));
    EXPECT_EQ(readFile("sonvex/Rain.dat"), rain);
    EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
}

TEST_F(Intake, StartWithoutADropFileKeepsTheStartCaptions) {
    start();
    // Without a drop the music gets one empty URL and the animation runs instead of the lyric
    // display. A new drop is looked for every 3000 ms.
    EXPECT_EQ(music.calls, QStringList({"URL="}));
    EXPECT_FALSE(core->displayTimer.isActive());
    EXPECT_TRUE(core->animationTimer.isActive());
    EXPECT_TRUE(core->dropPollTimer.isActive());
    EXPECT_EQ(core->dropPollTimer.interval(), 3000);
    EXPECT_EQ(view.lines[0].text, PlayerCore::StartCaption1);
    EXPECT_EQ(view.lines[0].color, 0x0000C000);
    EXPECT_EQ(view.lines[1].text, PlayerCore::StartCaption2);
    EXPECT_EQ(view.lines[1].color, 0x00FFFFFF);
    EXPECT_EQ(view.levelWidth, 550);
    EXPECT_TRUE(archive().isEmpty());
}

TEST_F(Intake, RejectedRecordAtStartShowsTheErrorAndStillPlaysTheMusic) {
    writeFile("sonvela.dat", rejected);
    start();
    expectRejected();
    EXPECT_TRUE(archive().isEmpty());
}

TEST_F(Intake, RejectedRecordOnThePollReplacesTheLyricsByTheError) {
    writeFile("sonvela.dat", rain);
    start();
    music.setPosition(12);
    // At position 12 the first lyric line is showing, so the refusal is shown to replace lyrics
    // already on screen.
    core->displayTick();
    ASSERT_EQ(view.lines[0].text, "Line one");
    writeFile("sonvela.dat", rejected);
    core->intake().poll();
    expectRejected();
}

TEST_F(Intake, PollReplacesThePlayingSong) {
    writeFile("sonvela.dat", rain);
    start();
    // The video is stopped here so the poll must restart it; the next test covers a video that is
    // still playing.
    video.setPlayState(MediaPlayer::Stopped);
    writeFile("sonvela.dat", snow);
    core->intake().poll();
    EXPECT_EQ(music.URL(), "/music/snow.mid");
    EXPECT_EQ(core->intake().title(), "Snow");
    EXPECT_EQ(core->intake().lines(), QList<QByteArray>({"5.000000 </Title>"}));
    EXPECT_EQ(view.songTitle, "Snow");
    // Both songs stay archived: a new title adds a file rather than replacing the older one.
    EXPECT_EQ(archive(), QStringList({"Rain.dat", "Snow.dat"}));
    EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
    // A background video that is not playing starts anew.
    EXPECT_EQ(video.calls.last(), "URL=" + core->settings().backgroundVideo);
}

TEST_F(Intake, PollLeavesAPlayingBackgroundVideoAlone) {
    start();
    ASSERT_EQ(video.playState(), MediaPlayer::Playing);
    const qsizetype calls = video.calls.size();
    writeFile("sonvela.dat", rain);
    core->intake().poll();
    EXPECT_TRUE(core->displayTimer.isActive());
    // The video call count is unchanged, so a playing video is not reloaded by the poll.
    EXPECT_EQ(video.calls.size(), calls);
}

TEST_F(Intake, PollWithoutADropFileDoesNothing) {
    start();
    music.calls.clear();
    const qsizetype videoCalls = video.calls.size();
    // With no drop, a poll makes no music or video call and starts no display.
    core->intake().poll();
    EXPECT_TRUE(music.calls.isEmpty());
    EXPECT_EQ(video.calls.size(), videoCalls);
    EXPECT_FALSE(core->displayTimer.isActive());
}

TEST_F(Intake, RejectedPollKeepsThePreviousSongAndItsArchiveFile) {
    writeFile("sonvela.dat", rain);
    start();
    writeFile("sonvela.dat", rejected);
    core->intake().poll();
    // A refused drop leaves the earlier song's title, lines, view and archive file as they were.
    EXPECT_EQ(core->intake().title(), "Rain");
    EXPECT_EQ(core->intake().lines(), fourLines());
    EXPECT_EQ(view.songTitle, "Rain");
    EXPECT_EQ(archive(), QStringList({"Rain.dat"}));
    EXPECT_EQ(readFile("sonvex/Rain.dat"), rain);
}

TEST_F(Intake, SameTitleReplacesTheArchiveFileAndKeepsTheEscapedBytes) {
    start();
    const QByteArray first = dropFile(song("Rock'n \"roll\"", "A", fourLines()), "/a.mid");
    const QByteArray second = dropFile(song("Rock'n \"roll\"", "B", fourLines()), "/b.mid");
    // song() turns the apostrophe and the double quotes into the #39 and #34 forms checked here,
    // while title() gives them back unescaped.
    ASSERT_TRUE(first.contains("Rock#39n #34roll#34"));
    for (const QByteArray& drop : {first, second}) {
        writeFile("sonvela.dat", drop);
        core->intake().poll();
        EXPECT_EQ(core->intake().title(), "Rock'n \"roll\"");
        // Both drops share one archive file. After the second drop it holds that drop's exact
        // bytes, escapes included.
        ASSERT_EQ(archive().size(), 1);
        EXPECT_EQ(readFile("sonvex/" + archive().first()), drop);
    }
}

TEST_F(Intake, EmptyTitleIsShownButNotArchived) {
    // An empty title is still played and shown, but no archive file is made for it.
    writeFile("sonvela.dat", dropFile("SVL10|||5.000000 </Title>|%", "/m.mid"));
    start();
    EXPECT_TRUE(core->displayTimer.isActive());
    EXPECT_EQ(core->intake().lines().size(), 1);
    EXPECT_TRUE(archive().isEmpty());
    EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
}

TEST_F(Intake, MalformedRecordIsTakenWithWhatItHolds) {
    // Passes the check, but its last line lacks the closing "|".
    writeFile("sonvela.dat", dropFile("SVL10|Title|Author|5.000000 </Title>|12 Hello%", "/m.mid"));
    start();
    // The record is taken anyway, with its first lyric line intact. A later tick at position 20
    // must cope with the truncated last line.
    EXPECT_TRUE(core->displayTimer.isActive());
    EXPECT_EQ(core->intake().title(), "Title");
    ASSERT_GE(core->intake().lines().size(), 1);
    EXPECT_EQ(core->intake().lines().first(), "5.000000 </Title>");
    EXPECT_EQ(archive(), QStringList({"Title.dat"}));
    music.setPosition(20);
    core->displayTick(); // and the display copes with it
}

TEST_F(Intake, TitleThatIsAPathIsArchivedInsideTheArchive) {
    start();
    const QStringList outside = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Each title would lead out of the archive if used as a path. Slashes and a leading dot become
    // '_': "../../escape" gives "_._.._escape.dat" and ".." gives "_..dat".
    for (const QByteArray title : {"../../escape", "/tmp/abs", ".."}) {
        writeFile("sonvela.dat", dropFile(song(title, "", fourLines()), "/m.mid"));
        core->intake().poll();
        EXPECT_EQ(core->intake().title(), title);
    }
    EXPECT_EQ(archive(), QStringList({"_..dat", "_._.._escape.dat", "_tmp_abs.dat"}));
    // The data folder's own entries are unchanged, so no title wrote outside sonvex.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), outside);
}

TEST_F(Intake, VietnameseTitleNamesTheArchiveFileInUnicode) {
    start();
    // The title arrives as 8-bit bytes; the view and the archive file name use the Unicode form
    // asserted below.
    writeFile("sonvela.dat", dropFile(song("C\xA9u h\xB8t", "", fourLines()), "/m.mid"));
    core->intake().poll();
    EXPECT_EQ(view.songTitle, QStringLiteral("Câu hát"));
    EXPECT_EQ(archive(), QStringList({QStringLiteral("Câu hát.dat")}));
}

// The cases the design leaves open: nothing is taken twice, no song is lost.

TEST_F(Intake, DropFileWithOneLineIsTakenOnlyWhenItStaysSo) {
    start();
    // EscapeSongRecord alone gives a one-line drop with no music line. The intake treats such a
    // file as possibly still being written.
    const QByteArray record = EscapeSongRecord(song("Half", "", fourLines()));
    writeFile("sonvela.dat", record);
    core->intake().poll();
    EXPECT_TRUE(QFile::exists(path("sonvela.dat"))); // perhaps still in the writing
    // The URL count is still 1, the start-up call, so nothing was played.
    EXPECT_EQ(music.countOf("URL"), 1);

    // A size change since the last poll postpones the take again.
    writeFile("sonvela.dat", record + "\r\n"); // grew: look again later
    core->intake().poll();
    EXPECT_TRUE(QFile::exists(path("sonvela.dat")));

    // A second poll that finds the file unchanged takes it, with an empty music URL.
    core->intake().poll(); // unchanged: taken as it stands, without music
    EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
    EXPECT_EQ(core->intake().title(), "Half");
    EXPECT_EQ(music.calls.last(), "URL=");
    EXPECT_EQ(archive(), QStringList({"Half.dat"}));
}

TEST_F(Intake, DropFileWithOneLineAtStartIsTakenByTheFirstPoll) {
    // An empty drop present at start is left for the first poll. That poll takes it, deletes it
    // and shows the read error.
    writeFile("sonvela.dat", "");
    start();
    EXPECT_FALSE(core->displayTimer.isActive());
    EXPECT_TRUE(QFile::exists(path("sonvela.dat")));
    core->intake().poll();
    EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
    EXPECT_EQ(view.lines[0].text, "Error while reading lyric data !");
}

TEST_F(Intake, UnreadableDropFileIsTakenOnceItCanBeRead) {
    bool readable = false;
    DropFileOps ops = DropFileOps::real();
    const auto read = ops.read;
    // Reading fails until readable is set. The drop must stay in place meanwhile and be taken by a
    // later poll.
    ops.read = [&](const QString& p) { return readable ? read(p) : std::nullopt; };
    core->intake().setFileOps(ops);
    writeFile("sonvela.dat", rain);
    start();
    EXPECT_EQ(music.calls, QStringList({"URL="}));
    core->intake().poll();
    EXPECT_EQ(music.countOf("URL"), 1);
    EXPECT_TRUE(QFile::exists(path("sonvela.dat")));
    readable = true;
    core->intake().poll();
    EXPECT_EQ(core->intake().title(), "Rain");
    EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
}

TEST_F(Intake, UndeletableDropFileIsNotTakenAgain) {
    bool deletable = false;
    DropFileOps ops = DropFileOps::real();
    const auto remove = ops.remove;
    // Deleting fails until deletable is set. The intake must not replay the same drop on every
    // poll, yet must notice new content written in its place.
    ops.remove = [&](const QString& p) { return deletable && remove(p); };
    core->intake().setFileOps(ops);
    writeFile("sonvela.dat", rain);
    start();
    EXPECT_EQ(music.countOf("URL"), 1);
    for (int tick = 0; tick < 3; ++tick)
        core->intake().poll();
    EXPECT_EQ(music.countOf("URL"), 1); // the music is not restarted every poll

    writeFile("sonvela.dat", snow); // a new song in its place is taken
    core->intake().poll();
    EXPECT_EQ(music.URL(), "/music/snow.mid");
    EXPECT_EQ(core->intake().title(), "Snow");

    deletable = true; // once it can go, the next poll removes it
    core->intake().poll();
    EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
    // Count 2 means Rain at start and Snow. The last poll deletes the file without playing Snow
    // again.
    EXPECT_EQ(music.countOf("URL"), 2);
}

TEST_F(Intake, FailedArchiveCopyStillPlaysAndShowsTheSong) {
    DropFileOps ops = DropFileOps::real();
    // Every archive write fails. The song must still play and show, and the drop must still be
    // deleted.
    ops.write = [](const QString&, const QByteArray&) { return false; };
    core->intake().setFileOps(ops);
    writeFile("sonvela.dat", rain);
    start();
    EXPECT_EQ(core->intake().title(), "Rain");
    EXPECT_TRUE(core->displayTimer.isActive());
    EXPECT_TRUE(archive().isEmpty());
    EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
}

TEST_F(Intake, MissingArchiveFolderIsMadeAgain) {
    start();
    // The archive folder is removed after start, and the next take must make it again.
    ASSERT_TRUE(QDir(path("sonvex")).removeRecursively());
    writeFile("sonvela.dat", rain);
    core->intake().poll();
    EXPECT_EQ(archive(), QStringList({"Rain.dat"}));
}

} // namespace
