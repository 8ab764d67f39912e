/*
 * Drives the playlist window through the player's own controls and checks its list against the
 * archive folder and the library. The Playlist fixture writes archive files, starts the player and
 * clicks Image24 to open Form1. entries() reads List1 row by row, select() makes an exact-match
 * row current, and archive() lists the archive folder's top-level files. Play (Command1) and
 * Remove (Command2) are clicked after select(). Results are then read from the fake music and
 * video players, the intake, the display timer and the recorded message boxes. openWith must run
 * before any helper that looks up List1 or uses form.
 */
#include "common/twips.h"
#include "player/playlistwindow.h"
#include "windowfixture.h"

#include <QListWidget>
#include <QPushButton>

namespace {

class Playlist : public WindowFixture {
protected:
    // Two drop-file payloads reused as archive contents. Each carries a title and a music path
    // that the Play tests later expect the music player to receive.
    const QByteArray rain = dropFile("Rain", "/music/rain.mid");
    const QByteArray snow = dropFile("Snow", "/music/snow.mid");

    // Starts the player with the archive files `files` and opens the playlist.
    void openWith(const std::vector<std::pair<QString, QByteArray>>& files) {
        // Files are written before startPlayer so the library sees them when the list is filled.
        // The first test shows that a file written after opening is not listed.
        for (const auto& [name, bytes] : files)
            writeFile("sonvex/" + name, bytes);
        startPlayer();
        // A failed ASSERT here returns from this helper only, so form stays null if the window
        // never appears.
        click(find<ClickImage>("Image24"));
        ASSERT_TRUE(find<PlaylistWindow>("Form1"));
        form = find<PlaylistWindow>("Form1");
    }

    QStringList entries() const {
        QStringList names;
        // count() bounds the loop, so an empty list yields an empty QStringList.
        for (int row = 0; row < find<QListWidget>("List1")->count(); ++row)
            names << find<QListWidget>("List1")->item(row)->text();
        return names;
    }

    void select(const QString& entry) {
        // MatchExactly compares the whole text literally, so titles holding *, ? or brackets
        // select only their own row. An absent entry fails the ASSERT and leaves the current item
        // as it was.
        const auto items = find<QListWidget>("List1")->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty());
        find<QListWidget>("List1")->setCurrentItem(items.first());
    }

    // Only plain, non-hidden files at the top level are listed, and subfolders are skipped.
    // Sorting by name counts letter case, so Rain.dat comes before old name.dat.
    QStringList archive() const { return QDir(path("sonvex")).entryList(QDir::Files, QDir::Name); }

    PlaylistWindow* form = nullptr;
};

// The expected five entries include the file in sub/ and the one in .hidden/, but not .gone.dat: a
// hidden file is skipped, while a hidden folder is still searched. Letter case is set aside in the
// order, so autumn precedes Rain and rain.
TEST_F(Playlist, OpensBesideThePlayerWithTheArchivedSongsInOrder) {
    writeFile("sonvex/sub/rain.dat", rain);
    writeFile("sonvex/.hidden/rain.dat", rain);
    writeFile("sonvex/.gone.dat", rain);
    openWith({{"Snow.dat", snow}, {"Rain.dat", rain}, {"autumn.dat", rain}});
    EXPECT_EQ(entries(), QStringList({"autumn", "Rain", "rain", "rain", "Snow"}));
    EXPECT_EQ(entries(), window->library().entries());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "Sonvela Playlist");
    EXPECT_EQ(form->pos(), window->pos() + QPoint(167, 167)); // + 2500 twips
    EXPECT_EQ(form->size(), Twips::size(4095, 3435));
    EXPECT_EQ(find<QPushButton>("Command1")->text(), "Play");
    EXPECT_EQ(find<QPushButton>("Command2")->text(), "Remove");
    // Only the playlist stays on top; the main window keeps its normal flags.
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(core().displayTimer.isActive());

    // Nothing is chosen yet: Play and Remove do nothing.
    EXPECT_TRUE(find<QListWidget>("List1")->selectedItems().isEmpty());
    // Clearing the log makes any call from the two clicks show, so an empty log proves neither
    // button reached the music player.
    music.calls.clear();
    click(find<QPushButton>("Command1"));
    click(find<QPushButton>("Command2"));
    EXPECT_TRUE(music.calls.isEmpty());
    EXPECT_EQ(entries().size(), 5);

    // Opened again while loaded: the same window, not filled again.
    writeFile("sonvex/later.dat", rain);
    // A second click must give back the same Form1 pointer and leave the list as first filled, so
    // the file written just before is absent.
    click(find<ClickImage>("Image24"));
    EXPECT_EQ(find<PlaylistWindow>("Form1"), form);
    EXPECT_FALSE(entries().contains("later"));
}

TEST_F(Playlist, EmptyArchiveGivesAnEmptyListAndButtonsDoNothing) {
    openWith({});
    EXPECT_TRUE(entries().isEmpty());
    // The timer is switched off first so that an unwanted restart by Play or Remove would be seen.
    core().setDisplayTimerEnabled(false);
    music.calls.clear();
    click(find<QPushButton>("Command1"));
    click(find<QPushButton>("Command2"));
    EXPECT_TRUE(music.calls.isEmpty());
    EXPECT_FALSE(core().displayTimer.isActive());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// The archive file itself holds the song, so Play must load it without writing any file. A
// counting write op wraps the real one and must stay at zero, and no drop file may appear.
TEST_F(Playlist, PlayTakesTheArchivedSongWithoutTouchingTheDropFile) {
    openWith({{"Rain.dat", rain}, {"Snow.dat", snow}});
    core().setDisplayTimerEnabled(false);
    video.setPlayState(MediaPlayer::Stopped);
    video.calls.clear();
    int writes = 0;
    DropFileOps ops = DropFileOps::real();
    const auto write = ops.write;
    // The wrapper captures the real write by value, so it still writes through while counting.
    ops.write = [&writes, write](const QString& p, const QByteArray& c) {
        ++writes;
        return write(p, c);
    };
    core().intake().setFileOps(ops);

    select("Rain");
    click(find<QPushButton>("Command1"));
    EXPECT_EQ(music.URL(), "/music/rain.mid");
    EXPECT_TRUE(core().intake().musicPath().isEmpty()); // Play does not keep the music path
    EXPECT_TRUE(core().displayTimer.isActive());
    EXPECT_EQ(core().intake().title(), "Rain");
    EXPECT_EQ(find<QLabel>("Label1")->text(), "Rain");
    EXPECT_EQ(writes, 0); // the archive file is the song's own
    EXPECT_EQ(readFile("sonvex/Rain.dat"), rain);
    EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
    // The background video gets exactly one call: its URL set again to the settings' background
    // video.
    EXPECT_EQ(video.calls, QStringList({"URL=" + core().settings().backgroundVideo}));
}

// A single click selects the row first. The double click at the row's centre must then play Snow,
// just as Command1 would.
TEST_F(Playlist, DoubleClickPlaysAsThePlayButtonDoes) {
    openWith({{"Snow.dat", snow}});
    const QListWidgetItem* item = find<QListWidget>("List1")->item(0);
    const QRect rect = find<QListWidget>("List1")->visualItemRect(item);
    QTest::mouseClick(find<QListWidget>("List1")->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(find<QListWidget>("List1")->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(music.URL(), "/music/snow.mid");
    EXPECT_EQ(core().intake().title(), "Snow");
}

// A drop file waiting in the player folder is neither read nor removed by Play. Only the next poll
// takes it: it plays the file, deletes it and archives it as Snow.dat beside Rain.dat.
TEST_F(Playlist, AWaitingDropFileSurvivesPlayAndIsTakenByTheNextPoll) {
    openWith({{"Rain.dat", rain}});
    writeFile("sonvela.dat", snow);
    select("Rain");
    click(find<QPushButton>("Command1"));
    EXPECT_EQ(music.URL(), "/music/rain.mid");
    EXPECT_EQ(readFile("sonvela.dat"), snow);
    EXPECT_EQ(readFile("sonvex/Rain.dat"), rain);

    core().intake().poll();
    EXPECT_EQ(music.URL(), "/music/snow.mid");
    EXPECT_EQ(core().intake().title(), "Snow");
    EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
    EXPECT_EQ(archive(), QStringList({"Rain.dat", "Snow.dat"}));
}

// Playing the archive file 'old name', whose record is titled Rain, also stores a copy as
// Rain.dat, and the original file stays.
TEST_F(Playlist, ASongUnderAnotherTitleIsArchivedUnderItsTitleToo) {
    openWith({{"old name.dat", rain}});
    select("old name");
    click(find<QPushButton>("Command1"));
    EXPECT_EQ(archive(), QStringList({"Rain.dat", "old name.dat"}));
    EXPECT_EQ(readFile("sonvex/Rain.dat"), rain);
}

TEST_F(Playlist, MissingEntryStopsTheDisplayAndTheMusic) {
    // Listed from a subfolder, or deleted since the list was filled: either
    // way the archive folder itself holds no such file.
    writeFile("sonvex/sub/deep.dat", rain);
    openWith({{"Rain.dat", rain}});
    ASSERT_TRUE(QFile::remove(path("sonvex/Rain.dat")));
    // Both cases run in one loop. Each pass turns the timer on and sets a music URL, so that the
    // stop can be seen as the timer off and an empty URL as the last call.
    for (const QString entry : {"deep", "Rain"}) {
        SCOPED_TRACE(entry.toStdString());
        core().setDisplayTimerEnabled(true);
        music.setURL("/music/old.mid");
        select(entry);
        click(find<QPushButton>("Command1"));
        EXPECT_FALSE(core().displayTimer.isActive());
        EXPECT_EQ(music.calls.last(), "URL=");
        EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
    }
}

// The music path is still handed to the player, but the record is refused. The timer stays off,
// both error labels show the read failure, and the archive gains no copy under another name.
TEST_F(Playlist, RejectedRecordShowsTheErrorAndIsNotArchivedAgain) {
    const QByteArray bad = "svl10|Bad|Record|5 </Title>|%\r\n/music/bad.mid\r\n";
    openWith({{"bad.dat", bad}});
    select("bad");
    click(find<QPushButton>("Command1"));
    EXPECT_EQ(music.URL(), "/music/bad.mid");
    EXPECT_FALSE(core().displayTimer.isActive());
    EXPECT_EQ(find<QLabel>("dong1")->text(), "Error while reading lyric data !");
    EXPECT_EQ(find<QLabel>("dong2")->text(), "Please verify your HTML code...");
    EXPECT_EQ(archive(), QStringList({"bad.dat"}));
}

// Remove deletes the archive file and its row, shows no message and leaves no row selected.
TEST_F(Playlist, RemoveDeletesTheFileAndTheEntry) {
    openWith({{"Rain.dat", rain}, {"Snow.dat", snow}});
    select("Rain");
    click(find<QPushButton>("Command2"));
    EXPECT_EQ(entries(), QStringList({"Snow"}));
    EXPECT_EQ(archive(), QStringList({"Snow.dat"}));
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(find<QListWidget>("List1")->selectedItems().size(), 0);
}

TEST_F(Playlist, RemoveThatCannotDeleteKeepsTheEntryAndTellsTheUser) {
    writeFile("sonvex/sub/deep.dat", rain);
    openWith({{"Rain.dat", rain}});
    DropFileOps ops = DropFileOps::real();
    // The first pass fails Rain through the library's file ops. The reset at the loop's end puts
    // real ops back for deep, which still fails because its file sits in sub/. Both files survive.
    ops.remove = [](const QString&) { return false; };
    window->library().setFileOps(ops);
    for (const QString entry : {"Rain", "deep"}) {
        SCOPED_TRACE(entry.toStdString());
        boxes.shown.clear();
        select(entry);
        click(find<QPushButton>("Command2"));
        EXPECT_EQ(entries(), QStringList({"deep", "Rain"}));
        // Exactly one warning is expected per failed removal, and it names the entry.
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].kind, "warning");
        EXPECT_TRUE(boxes.shown[0].text.contains(entry));
        window->library().setFileOps(DropFileOps::real()); // "deep" fails for real
    }
    EXPECT_EQ(readFile("sonvex/Rain.dat"), rain);
    EXPECT_EQ(readFile("sonvex/sub/deep.dat"), rain);
}

// Titles containing wildcard, bracket and percent characters go in through the intake, then
// through playlist Play and Remove. Each must touch only its own file, and none may raise a
// message.
TEST_F(Playlist, TitlesHoldingPatternCharactersArchivePlayAndRemove) {
    const QByteArray titles[] = {"Why? [live]", "A*[b]", "50% off", "a]b["};
    startPlayer();
    for (const QByteArray& title : titles) {
        // Each drop file is taken by a poll before the next is written, so every title is archived
        // under its own name.
        writeFile("sonvela.dat", dropFile(title, "/music/" + title + ".mid"));
        core().intake().poll();
    }
    click(find<ClickImage>("Image24"));
    ASSERT_TRUE(find<PlaylistWindow>("Form1"));
    form = find<PlaylistWindow>("Form1");
    EXPECT_EQ(entries(), QStringList({"50% off", "A*[b]", "a]b[", "Why? [live]"}));
    for (const QByteArray& title : titles) {
        SCOPED_TRACE(title.toStdString());
        // The timer is switched off on each pass so that Play's restart of it shows.
        core().setDisplayTimerEnabled(false);
        select(QString::fromLatin1(title));
        click(find<QPushButton>("Command1"));
        EXPECT_EQ(music.URL(), "/music/" + QString::fromLatin1(title) + ".mid");
        EXPECT_EQ(core().intake().title(), title);
        EXPECT_TRUE(core().displayTimer.isActive());
        click(find<QPushButton>("Command2"));
        EXPECT_FALSE(entries().contains(QString::fromLatin1(title)));
        EXPECT_FALSE(QFile::exists(path("sonvex/" + QString::fromLatin1(title) + ".dat")));
    }
    EXPECT_TRUE(archive().isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Three symbolic links are placed in the archive: a hidden link to another folder, a link to the
// root and a link to a song file. None adds an entry, so only Snow is listed.
TEST_F(Playlist, LinksInTheArchiveAreNeitherListedNorFollowed) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QFile outsideSong(outside.filePath("stolen.dat"));
    ASSERT_TRUE(outsideSong.open(QIODevice::WriteOnly));
    outsideSong.write(rain);
    outsideSong.close();
    writeFile("sonvex/Snow.dat", snow);
    ASSERT_TRUE(QFile::link(outside.path(), path("sonvex/.root")));
    ASSERT_TRUE(QFile::link("/", path("sonvex/disk")));
    ASSERT_TRUE(QFile::link(outside.filePath("stolen.dat"), path("sonvex/Linked.dat")));
    openWith({});
    EXPECT_EQ(entries(), QStringList({"Snow"}));

    // A linked archive folder lists nothing and plays nothing from outside.
    find<PlaylistWindow>("Form1")->close();
    // The window is destroyed before the archive folder is replaced by a link, and the player then
    // starts afresh over that link.
    window.reset();
    ASSERT_TRUE(QDir(path("sonvex")).removeRecursively());
    ASSERT_TRUE(QFile::link(outside.path(), path("sonvex")));
    startPlayer();
    EXPECT_TRUE(window->library().entries().isEmpty());
    music.calls.clear();
    // Playing a title from the linked folder only stops the music, so the single call is the empty
    // URL.
    window->library().play("stolen");
    EXPECT_EQ(music.calls, QStringList({"URL="}));
}

} // namespace
