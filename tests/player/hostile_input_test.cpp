// What a hostile page or a tampered program folder can put before the player.
#include "playerfixture.h"

#include <QFileInfo>
#include <sys/stat.h>

namespace {

class HostileInput : public PlayerFixture {
protected:
    // Builds a drop file for an accepted song titled "Rain" with the given music entry. Each
    // hostile value is then tried behind a record the intake would otherwise take.
    static QByteArray rainWith(const QByteArray& music) {
        return dropFile(song("Rain", "Me", fourLines()), music);
    }
    // Puts the same music value behind a record the intake refuses. The refused lyrics must not
    // let the value through to the music player either.
    static QByteArray rejectedWith(const QByteArray& music) {
        return dropFile("svl10|Bad|Record|5.000000 </Title>|%", music);
    }
    // Every URL the music player was given.
    QStringList musicUrls() const {
        // Keeps only calls recorded as "URL=..." and strips the four-character prefix. An empty
        // set-up call therefore shows up as an empty string in the list.
        QStringList urls;
        for (const QString& call : music.calls)
            if (call.startsWith("URL="))
                urls << call.mid(4);
        return urls;
    }
};

// Each value is dropped twice, behind an accepted and behind a refused record. Each time the
// player may get only the empty URL, the view must quote the value, the drop must be deleted and
// nothing archived.
TEST_F(HostileInput, MusicThatIsNoFileOrWebAddressNeverReachesTheEngine) {
    // A real folder, given by its absolute path, is a local path that is not a regular file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QByteArray fifo = QFile::encodeName(path("pipe.mp3"));
    // A named pipe. Under POSIX, opening it for reading blocks until a writer opens it.
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    const QByteArray playlist = QFile::encodeName(path("list.m3u8"));
    // The playlist names a source from the list below, but it is itself a regular file and is
    // accepted at the end.
    writeFile("list.m3u8", "#EXTM3U\n#EXTINF:10,\nmultifile:///dev/urandom\n");
    const QByteArray values[] = {
        "fd://3.0.0.0",        "multifile:///dev/urandom",        "pushfile:///etc/passwd",
        "udp://0.0.0.0:40123", "srt://:40124?mode=listener",      "http://127.0.0.1:631/x.mp3",
        "/dev/zero",           QFile::encodeName(path("folder")), fifo,
    };
    start();
    for (const QByteArray& value : values) {
        for (const QByteArray& drop : {rainWith(value), rejectedWith(value)}) {
            // Clearing first makes musicUrls() report only the calls from this one poll.
            music.calls.clear();
            writeFile("sonvela.dat", drop);
            core->intake().poll();
            // Exactly one call, with the empty URL: the music is cleared, neither left alone nor
            // given the value.
            EXPECT_EQ(musicUrls(), QStringList({""})) << value.toStdString();
            EXPECT_EQ(view.lines[0].text, "This song's music cannot be played !");
            // The second line must quote the refused value, so the user can see what was turned
            // down.
            EXPECT_TRUE(view.lines[1].text.contains(QString::fromLocal8Bit(value)))
                << view.lines[1].text.toStdString();
            EXPECT_EQ(view.lines[1].color, SongIntake::ErrorColor);
            // No display timer, so no lyric display starts for refused music.
            EXPECT_FALSE(core->displayTimer.isActive());
            EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
            EXPECT_TRUE(archive().isEmpty()) << value.toStdString();
        }
    }
    // A local playlist file is a regular file: the engine's own registry
    // keeps it from reaching other sources.
    writeFile("sonvela.dat", rainWith(playlist));
    core->intake().poll();
    // The playlist path reaches the engine unchanged, and the song is archived under its title.
    EXPECT_EQ(music.URL(), QString::fromLocal8Bit(playlist));
    EXPECT_EQ(archive(), QStringList({"Rain.dat"}));
}

TEST_F(HostileInput, AnAcceptedSongAfterARefusedOneSingsAgain) {
    // A value refused at start leaves the music empty. The rest of the test shows the refusal
    // leaves nothing behind that blocks the next accepted song.
    writeFile("sonvela.dat", rainWith("udp://0.0.0.0:1"));
    start();
    EXPECT_EQ(music.URL(), "");
    writeFile("sonvela.dat", rainWith("http://example.com/rain.mp3"));
    core->intake().poll();
    EXPECT_EQ(music.URL(), "http://example.com/rain.mp3");
    EXPECT_TRUE(core->displayTimer.isActive());
    // At position 1 a tick puts the title on the first line, so the display really runs for the
    // new song.
    music.setPosition(1);
    core->displayTick();
    EXPECT_EQ(view.lines[0].text, "Rain");
}

// Tries 16 MiB plus one byte (16,777,217), 120 MiB and 16 GiB. Each must be refused with the read
// error, deleted, kept out of the archive and get no music call.
TEST_F(HostileInput, HugeDropFilesAreRejectedUnreadAndDeleted) {
    start();
    for (qint64 size : {qint64(16) * 1024 * 1024 + 1, qint64(120) << 20, qint64(16) << 30}) {
        {
            QFile file(path("sonvela.dat"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Writes only the first 40 bytes of a valid drop, so the file starts like a real one
            // and only its size is wrong.
            file.write(rainWith("/music/rain.mid").left(40));
            ASSERT_TRUE(file.resize(size)); // sparse: costs no disk
        }
        // Cleared so the check below covers only this poll.
        music.calls.clear();
        core->intake().poll();
        EXPECT_EQ(view.lines[0].text, "Error while reading lyric data !") << size;
        EXPECT_FALSE(QFile::exists(path("sonvela.dat"))) << size;
        EXPECT_TRUE(archive().isEmpty());
        // No music call at all, unlike a refused record, which still sets its music. The oversized
        // file is turned away before any record in it is used.
        EXPECT_TRUE(music.calls.isEmpty());
    }
    // The same at start-up: the player comes up, the file is gone.
    {
        QFile file(path("sonvela.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(16) << 30));
    }
    // A fresh core over the same folder goes through start-up again, with the 16 GiB file already
    // in place.
    core = std::make_unique<PlayerCore>(dir.path(), music, video, view);
    start();
    EXPECT_FALSE(QFile::exists(path("sonvela.dat")));
    EXPECT_EQ(view.lines[0].text, "Error while reading lyric data !");
}

TEST_F(HostileInput, APipeAsSettingsDoesNotHoldUpTheStart) {
    // sonvela.ini is a FIFO with no writer, so opening it for reading would block. start() must
    // still return, take the drop and use the default settings.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("sonvela.ini")).constData(), 0600), 0);
    writeFile("sonvela.dat", rainWith("/music/rain.mid"));
    start();
    EXPECT_EQ(core->intake().title(), "Rain");
    EXPECT_EQ(core->settings().fontSize, PlayerSettings::defaults(dir.path()).fontSize);
    // Nothing is left in sonvela.tmp.
    EXPECT_EQ(readFile("sonvela.tmp"), "");
}

TEST_F(HostileInput, NothingIsWrittenThroughALinkPlantedInTheArchive) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    // The victim lives outside the data folder and holds a known content that must survive both
    // drops.
    const QString victim = outside.filePath("victim.txt");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    start();
    // Each plant puts a symbolic link at the archive name its title maps to. "Evil" points at an
    // existing file and "Ghost" at one not yet made, so both overwriting and creating through a
    // link are tried.
    struct Plant {
        QString title;
        QString link;   // inside the archive
        QString target; // outside it
    };
    const Plant plants[] = {
        {"Evil", "sonvex/Evil.dat", victim},
        {"Ghost", "sonvex/Ghost.dat", outside.filePath("created.txt")},
    };
    for (const Plant& p : plants) {
        // QFile::link(target, linkName) makes the archive path a link to the outside target.
        ASSERT_TRUE(QFile::link(p.target, path(p.link)));
        // Cleared before each drop, so the count below is the notices from this drop alone.
        view.notices.clear();
        writeFile("sonvela.dat",
                  dropFile(song(p.title.toLatin1(), "Me", fourLines()), "/music/evil.mid"));
        core->intake().poll();
        EXPECT_EQ(core->intake().title(), p.title.toLatin1()); // the song itself plays
        // The link is still a link afterwards; it was not replaced by a regular file either.
        EXPECT_TRUE(QFileInfo(path(p.link)).isSymLink());
        EXPECT_EQ(view.notices.size(), 1);
    }
    // After both drops the victim still reads "precious", and nothing was created through the
    // dangling link.
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "precious");
    EXPECT_FALSE(QFile::exists(outside.filePath("created.txt")));

    // The archive folder itself replaced by a link.
    ASSERT_TRUE(QDir(path("sonvex")).removeRecursively());
    // Now sonvex itself is a link to the outside folder, and archiving "Away" must not create
    // Away.dat there.
    ASSERT_TRUE(QFile::link(outside.path(), path("sonvex")));
    writeFile("sonvela.dat", dropFile(song("Away", "Me", fourLines()), "/music/a.mid"));
    core->intake().poll();
    EXPECT_FALSE(QFile::exists(outside.filePath("Away.dat")));
}

} // namespace
