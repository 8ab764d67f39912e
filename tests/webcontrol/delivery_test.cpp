/*
 * Tests SongDelivery, which hands a song to a player through a drop file in the player's folder. A
 * delivery writes the record and music as two CRLF-ended lines, starts the player through a
 * callback unless a live process holds the folder's PlayerLock, and pauses through a second
 * callback while an earlier song still waits. It refuses line breaks, links, non-files, bad
 * folders and music that cannot be played, and leaves no other files behind. The last test runs
 * eight deliveries into one folder at once against a polling reader.
 */
#include "suite/dropfile.h"
#include "suite/playerlock.h"
#include "webcontrol/songdelivery.h"

#include "tests/support/testfiles.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <latch>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace {

// Hidden and system entries are included so that any leftover temporary file would show up in the
// comparisons.
QStringList everythingIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// start and pause counters record how often each callback ran; startWorks is what the start
// callback returns; onPause lets a test act as the player between waits.
struct Delivery : ::testing::Test {
    QTemporaryDir dir;
    QString drop = dir.filePath("sonvela.dat");
    // The marker is written before each case of the lock test to show it alone does not mean a
    // player runs.
    QString marker = dir.filePath("sonvela.tmp");
    // The lock stays held for as long as this object lives.
    std::unique_ptr<PlayerLock> player;
    int starts = 0;
    int pauses = 0;
    bool startWorks = true;
    std::function<void()> onPause = [] {};
    PageSong song{"music.mid", "SVL10|T|A|5.000000 </Title>|%"};

    // A player runs in the folder: it holds the lock.
    void playerRuns() {
        player = std::make_unique<PlayerLock>(dir.path());
        ASSERT_TRUE(player->hold());
    }

    // Builds a fresh SongDelivery per call, so the counters add up across calls within one test.
    // maxPauses caps how many pauses are made before giving up; an empty folder means the
    // fixture's own folder.
    QString deliver(int maxPauses = 5, const QString& folder = {}) {
        SongDelivery d(folder.isEmpty() ? dir.path() : folder,
                       {[this](const QString&) {
                            ++starts;
                            return startWorks;
                        },
                        [this] {
                            ++pauses;
                            onPause();
                        }},
                       maxPauses);
        // An empty string means success; otherwise it is the error text.
        return d.deliver(song);
    }
};

TEST_F(Delivery, WritesTheDropFileAndStartsAPlayerThatIsNotRunning) {
    EXPECT_EQ(deliver(), "");
    // The record comes first, then the music, each ended by CRLF.
    EXPECT_EQ(ReadFileBytes(drop), "SVL10|T|A|5.000000 </Title>|%\r\nmusic.mid\r\n");
    EXPECT_EQ(starts, 1);
    // Nothing written on the way is left behind.
    EXPECT_EQ(everythingIn(dir.path()), QStringList{"sonvela.dat"});

    // Once the lock is held, a second delivery must see a running player and not call start.
    playerRuns();
    QFile::remove(drop);
    EXPECT_EQ(deliver(), "");
    EXPECT_EQ(starts, 1); // running: not started again
}

// The third pause removes the earlier song, so the next check finds the drop free and writes;
// pauses == 3 shows the file is checked again after each pause.
TEST_F(Delivery, WaitsForTheRunningPlayerToTakeAnEarlierSong) {
    playerRuns();
    WriteFileBytes(drop, "earlier song\r\nearlier.mid\r\n");
    onPause = [this] {
        if (pauses == 3)
            QFile::remove(drop); // the player's poll takes it
    };
    EXPECT_EQ(deliver(), "");
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(ReadFileBytes(drop), FormatDropFile(song.record, song.music));
}

// With four pauses allowed and nobody taking the file, delivery pauses four times, then reports
// "still waits" and leaves the earlier song untouched.
TEST_F(Delivery, NeverOverwritesASongThatIsNotTaken) {
    playerRuns();
    WriteFileBytes(drop, "earlier song\r\nearlier.mid\r\n");
    const QString error = deliver(4);
    EXPECT_TRUE(error.contains("still waits")) << error.toStdString();
    EXPECT_EQ(pauses, 4);
    EXPECT_EQ(ReadFileBytes(drop), "earlier song\r\nearlier.mid\r\n");
}

// No lock is held, so the player is started even though an earlier song waits, and delivery then
// pauses until that song is gone.
TEST_F(Delivery, StartsTheStoppedPlayerSoItTakesTheEarlierSongFirst) {
    WriteFileBytes(drop, "earlier song\r\nearlier.mid\r\n");
    onPause = [this] { QFile::remove(drop); };
    EXPECT_EQ(deliver(), "");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ReadFileBytes(drop), FormatDropFile(song.record, song.music));
}

TEST_F(Delivery, RefusesLineBreaksAndMissingFolders) {
    // CRLF, LF and CR alone are each refused before anything is written.
    for (const QByteArray lineBreak : {"\r\n", "\n", "\r"}) {
        song.record = "SVL10|T|A|" + lineBreak + "second line|%";
        EXPECT_FALSE(deliver().isEmpty());
        EXPECT_FALSE(QFile::exists(drop));
    }

    song.record = "SVL10|T|A|%";
    // A player folder that does not exist is refused even with callbacks that succeed.
    SongDelivery missing(dir.filePath("nope"), {[](const QString&) { return true; }, [] {}}, 1);
    EXPECT_FALSE(missing.deliver(song).isEmpty());
}

// The start fails but the drop file is already written, so the song stays for a player started
// later.
TEST_F(Delivery, APlayerThatCannotStartIsReportedButTheSongStays) {
    startWorks = false;
    EXPECT_TRUE(deliver().contains("could not be started"));
    EXPECT_EQ(ReadFileBytes(drop), FormatDropFile(song.record, song.music));
}

// Only a live holder of the lock counts as a running player: with no holder or a killed one start
// runs once, with a live one it does not run.
TEST_F(Delivery, StartsThePlayerUnlessALiveOneHoldsItsLock) {
    enum class Holder { None, Killed, Alive };
    for (const Holder holder : {Holder::None, Holder::Killed, Holder::Alive}) {
        SCOPED_TRACE(int(holder));
        starts = 0;
        QFile::remove(drop);
        // Left by every player, also one that was killed.
        WriteFileBytes(marker, "");
        QProcess process;
        if (holder != Holder::None) {
            // The helper at SONVELA_LOCK_HOLDER takes the folder as its argument and prints "held"
            // once it holds the lock.
            process.start(QStringLiteral(SONVELA_LOCK_HOLDER), {dir.path()});
            ASSERT_TRUE(process.waitForReadyRead(30000)) << "the lock holder does not start";
            ASSERT_EQ(process.readLine().trimmed(), "held");
        }
        if (holder == Holder::Killed) {
            // The killed holder's marker stays behind, so only the lock itself can tell a live
            // player.
            process.kill(); // SIGKILL: the holder cleans nothing up
            ASSERT_TRUE(process.waitForFinished(30000));
        }
        EXPECT_EQ(deliver(), "");
        EXPECT_EQ(starts, holder == Holder::Alive ? 0 : 1);
        EXPECT_EQ(ReadFileBytes(drop), FormatDropFile(song.record, song.music));
        // Ends the live holder so the next round starts without one.
        process.kill();
        process.waitForFinished(30000);
    }
}

// Each case puts something other than a regular file at the drop path: a dangling link, a link to
// a file, a folder or a pipe. Delivery must refuse at once, naming the path and the kind, and
// leave the link's target unwritten.
TEST_F(Delivery, NeverWritesThroughALinkNorIntoWhatIsNotAFile) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("target.dat");
    struct Case {
        const char* lying;
        std::function<void()> make;
        const char* says;
        QByteArray targetAfter; // what the link's target holds afterwards
    };
    const Case cases[] = {
        {"dangling link", [&] { QFile::link(target, drop); }, "a link", "<unreadable>"},
        {"link to a file",
         [&] {
             WriteFileBytes(target, "keep");
             QFile::link(target, drop);
         },
         "a link", "keep"},
        {"folder", [&] { QDir().mkdir(drop); }, "a folder", "<unreadable>"},
        {"pipe", [&] { ::mkfifo(QFile::encodeName(drop).constData(), 0600); }, "pipe",
         "<unreadable>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lying);
        QTemporaryDir folder;
        // The fixture's drop path is pointed into this case's fresh folder so deliver and the
        // checks use the same file.
        drop = folder.filePath("sonvela.dat");
        QFile::remove(target);
        c.make();
        pauses = starts = 0;
        const QString error = deliver(5, folder.path());
        EXPECT_TRUE(error.contains(c.says) && error.contains(drop)) << error.toStdString();
        // Nothing is added beside what the case put there.
        EXPECT_EQ(everythingIn(folder.path()), QStringList{"sonvela.dat"});
        EXPECT_EQ(ReadFileBytes(target), c.targetAfter);
        // No pause means the thing in the way was not taken for a waiting song.
        EXPECT_EQ(pauses, 0);
    }
}

// A missing path, a regular file and a link to a real folder are all refused as the player's
// folder, and nothing is written through the link.
TEST_F(Delivery, RefusesAPlayerFolderThatIsNotARealFolder) {
    QTemporaryDir real;
    WriteFileBytes(dir.filePath("a file"), "");
    ASSERT_TRUE(QFile::link(real.path(), dir.filePath("a link")));
    for (const char* name : {"missing", "a file", "a link"}) {
        SCOPED_TRACE(name);
        const QString error = deliver(5, dir.filePath(name));
        EXPECT_TRUE(error.contains("the player's folder")) << error.toStdString();
    }
    EXPECT_TRUE(everythingIn(real.path()).isEmpty());
    EXPECT_EQ(starts, 0);
}

// Allowed: no music, an existing file with quotes and wildcard characters in its name, a local
// file not yet there, and an http URL. Refused: a device, a folder, an ftp URL and an http URL to
// 127.0.0.1.
TEST_F(Delivery, ChecksTheMusicBeforeWritingAnything) {
    QTemporaryDir music;
    const QString named = music.filePath(QStringLiteral("M\u01B0a 'x' \"y\" ?*[1].mp3"));
    WriteFileBytes(named, "ID3");
    struct Case {
        QString music;
        bool allowed;
    };
    const Case cases[] = {
        {"", true},
        {named, true},
        {music.filePath("not there yet.ogg"), true},
        {"http://example.com/songs/a.mp3", true},
        {"/dev/zero", false},
        {music.path(), false},
        {"ftp://example.com/a.mid", false},
        {"http://127.0.0.1:8080/a.wav", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music.toStdString());
        QFile::remove(drop);
        // PageSong carries bytes, so the path goes in the local 8-bit encoding.
        song.music = c.music.toLocal8Bit();
        const QString error = deliver();
        if (c.allowed) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(ReadFileBytes(drop), FormatDropFile(song.record, song.music));
        } else {
            EXPECT_TRUE(error.contains("music")) << error.toStdString();
            // A refused music path leaves no drop file, so it is checked before writing.
            EXPECT_FALSE(QFile::exists(drop));
        }
    }
}

// Several pages handed over at the same moment into one folder.
TEST(ConcurrentDelivery, EachSongArrivesWholeAndOnceOrIsRefused) {
    constexpr int kSongs = 8;
    // One round with a reader taking each song, one with nobody taking any.
    for (const bool playerTakes : {true, false}) {
        SCOPED_TRACE(playerTakes ? "a player takes the songs" : "no player takes them");
        QTemporaryDir dir;
        const QString drop = dir.filePath("sonvela.dat");
        std::vector<QByteArray> contents;
        for (int i = 0; i < kSongs; ++i) {
            const QByteArray n = QByteArray::number(i);
            // Each record carries 4000 copies of its own letter, so a torn or mixed file would
            // match no expected content.
            contents.push_back(FormatDropFile(
                "SVL10|Song " + n + "|A|" + QByteArray(4000, 'a' + i) + "|%", "song" + n + ".mid"));
        }

        std::atomic<bool> handedOver{false};
        std::vector<QByteArray> taken;
        std::thread player([&] {
            // A player's poll: takes whatever the drop file holds.
            while (playerTakes) {
                // The flag is read before the open: if it was already set, every delivery had
                // returned, so a failed open then means nothing more will arrive.
                const bool last = handedOver;
                QFile file(drop);
                if (file.open(QIODevice::ReadOnly)) {
                    taken.push_back(file.readAll());
                    file.close();
                    // Removing the file after reading frees the drop for the next delivery, as a
                    // player's poll does.
                    QFile::remove(drop);
                } else if (last) {
                    break;
                }
                QThread::msleep(1);
            }
        });
        // The latch releases all eight threads together so their deliveries overlap.
        std::latch ready(kSongs);
        std::vector<QString> errors(kSongs);
        std::vector<std::thread> pages;
        for (int i = 0; i < kSongs; ++i) {
            pages.emplace_back([&, i] {
                const QList<QByteArray> lines = contents[size_t(i)].split('\n');
                const PageSong song{lines[1].chopped(1), lines[0].chopped(1)};
                SongDelivery delivery(
                    dir.path(), {[](const QString&) { return true; }, [] { QThread::msleep(1); }},
                    playerTakes ? 20000 : 20);
                ready.arrive_and_wait();
                errors[size_t(i)] = delivery.deliver(song);
            });
        }
        for (std::thread& t : pages)
            t.join();
        // Set only after every delivery has returned.
        handedOver = true;
        player.join();

        std::vector<QByteArray> delivered;
        for (int i = 0; i < kSongs; ++i) {
            if (errors[size_t(i)].isEmpty())
                delivered.push_back(contents[size_t(i)]);
            else
                EXPECT_TRUE(errors[size_t(i)].contains("still waits"))
                    << errors[size_t(i)].toStdString();
        }
        // With a reader all eight arrive; without one exactly one wins and each other delivery
        // reports "still waits".
        if (playerTakes) {
            EXPECT_EQ(delivered.size(), size_t(kSongs));
        } else {
            ASSERT_EQ(delivered.size(), 1u);
            // The single winner is still in the drop file, so it is counted as taken.
            taken.push_back(ReadFileBytes(drop));
        }
        // Arrival order is not fixed; equal sorted lists mean each delivered song arrived whole
        // and exactly once.
        std::sort(delivered.begin(), delivered.end());
        std::sort(taken.begin(), taken.end());
        EXPECT_EQ(taken, delivered);
        // Afterwards the folder is empty, or holds only the untaken drop file: nothing temporary
        // is left.
        EXPECT_EQ(everythingIn(dir.path()),
                  playerTakes ? QStringList() : QStringList{"sonvela.dat"});
    }
}

} // namespace
