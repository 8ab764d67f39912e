/*
 * Tests how a second start hands its files to a player already running. A started core listens on
 * a local socket named after its data folder, and HandToRunningPlayer sends a file list there,
 * reporting Delivered, NoPlayer or NoAnswer. Delivered lists go to openSongs, so each delivery is
 * checked down to the music URL and the archive. The sender runs on another thread while the test
 * thread processes Qt events for the server. Separate tests cover the socket name, the lock and
 * socket left by a killed player, and an oversized message.
 */
#include "player/archivename.h"
#include "player/instancechannel.h"
#include "playerfixture.h"
#include "songdata/tcvn3.h"
#include "suite/playerlock.h"
#include "suite/programfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <cstdio>
#include <future>
#include <thread>

namespace {

// The running player: a started core whose channel takes opened songs.
class InstanceChannel : public PlayerFixture {
protected:
    // Listening starts only after start(). Every arriving list is recorded, then opened against a
    // folder that is not the songs' folder, so a song is found only through the absolute path that
    // was sent.
    void SetUp() override {
        PlayerFixture::SetUp();
        start();
        ASSERT_TRUE(server.listen(InstanceChannelName(dir.path())));
        QObject::connect(&server, &InstanceServer::filesArrived, core.get(),
                         [this](const QStringList& files) {
                             arrived.append(files);
                             core->openSongs(files, "/not/the/sender's/folder");
                         });
    }

    // Runs `send` on another thread, as another start would, while this one
    // serves; its answer.
    template <class Send> auto fromAnotherStart(Send send) {
        // The sender blocks while it waits for an answer, and the server's socket events run only
        // when this thread processes events. So the sender runs on its own thread while this one
        // polls every millisecond.
        auto answer = std::async(std::launch::async, send);
        while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            QCoreApplication::processEvents();
        // After the answer, one more round of events lets work still queued run before the test
        // checks arrived.
        QCoreApplication::processEvents();
        return answer.get();
    }

    void putSong(const QString& name) {
        // Writes a .svl record whose title is converted with Tcvn3 and whose lyric has one line,
        // plus a .mp3 with the same base name. The tests expect that .mp3 as the music URL.
        writeFile(name + ".svl",
                  BuildSongRecord(Tcvn3::fromUnicode(name), "Author", {"5.000000 </Title>"}));
        writeFile(name + ".mp3", "music");
    }

    InstanceServer server;
    QList<QStringList> arrived;
};

TEST_F(InstanceChannel, ASecondStartHandsItsFilesToTheRunningPlayer) {
    // The name holds a non-ASCII letter, brackets, a space, '*' and '?'. It must reach the music
    // URL and the archive name unchanged.
    putSong("Bài [1] *?");
    const QStringList files = {path("Bài [1] *?.svl")};
    EXPECT_EQ(fromAnotherStart([&] { return HandToRunningPlayer(dir.path(), files, 5000); }),
              HandOff::Delivered);
    EXPECT_EQ(arrived, QList<QStringList>({files}));
    EXPECT_EQ(music.URL(), path("Bài [1] *?.mp3"));
    EXPECT_EQ(archive(), QStringList({ArchiveFileName("Bài [1] *?")}));
}

TEST_F(InstanceChannel, TwoStartsAtTheSameMomentAreBothTaken) {
    putSong("One");
    putSong("Two");
    // Two senders start at the same moment from inner threads. Both must be Delivered, and each
    // list must arrive once, in either order.
    const auto both = fromAnotherStart([&] {
        auto one = std::async(std::launch::async, [&] {
            return HandToRunningPlayer(dir.path(), {path("One.svl")}, 5000);
        });
        auto two = std::async(std::launch::async, [&] {
            return HandToRunningPlayer(dir.path(), {path("Two.svl")}, 5000);
        });
        return std::make_pair(one.get(), two.get());
    });
    EXPECT_EQ(both.first, HandOff::Delivered);
    EXPECT_EQ(both.second, HandOff::Delivered);
    ASSERT_EQ(arrived.size(), 2);
    EXPECT_TRUE(arrived.contains(QStringList({path("One.svl")})));
    EXPECT_TRUE(arrived.contains(QStringList({path("Two.svl")})));
    EXPECT_EQ(archive(), QStringList({"One.dat", "Two.dat"}));
}

TEST_F(InstanceChannel, AStartWithoutFilesIsTakenToo) {
    // An empty file list still counts as a delivery and arrives as one empty list.
    EXPECT_EQ(fromAnotherStart([&] { return HandToRunningPlayer(dir.path(), {}, 5000); }),
              HandOff::Delivered);
    EXPECT_EQ(arrived, QList<QStringList>({QStringList()}));
}

TEST_F(InstanceChannel, AFloodIsCutOff) {
    const bool answered = fromAnotherStart([&] {
        QLocalSocket socket;
        socket.connectToServer(InstanceChannelName(dir.path()));
        // Returns true when the connection fails, so a failed connection fails the test rather
        // than passing quietly.
        if (!socket.waitForConnected(5000))
            return true;
        QByteArray length(4, '\0');
        // The 4-byte big-endian length claims one byte more than kMaxMessageBytes, and only one
        // body byte follows. The player must hang up without answering and deliver nothing.
        qToBigEndian(quint32(InstanceServer::kMaxMessageBytes + 1), length.data());
        socket.write(length + "x");
        socket.waitForBytesWritten(5000);
        // The player hangs up without an answer.
        return socket.waitForReadyRead(5000) && socket.bytesAvailable() > 0;
    });
    EXPECT_FALSE(answered);
    EXPECT_TRUE(arrived.isEmpty());
}

TEST(InstanceChannelName, IsOneNamePerDataFolder) {
    // Paths that differ only by "." and a trailing slash give the same channel name; different
    // folders give different names.
    EXPECT_EQ(InstanceChannelName("/a/data"), InstanceChannelName("/a/./data/"));
    EXPECT_NE(InstanceChannelName("/a/data"), InstanceChannelName("/b/data"));
    // A path in the user's own runtime folder, not a name in the shared /tmp.
    const QFileInfo socket(InstanceChannelName("/a/data"));
    EXPECT_TRUE(socket.fileName().startsWith("sonvela-player-"));
    EXPECT_EQ(socket.absolutePath(),
              QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    // The runtime folder must grant nothing to group or others, so only the user can reach the
    // socket.
    EXPECT_EQ(QFileInfo(socket.absolutePath()).permissions() &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther | QFile::ReadGroup |
                   QFile::WriteGroup | QFile::ExeGroup),
              QFile::Permissions());
}

TEST(HandToRunningPlayer, WithoutALivePlayerTheStartBecomesThePlayer) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // With nothing in the folder at all, the result is NoPlayer.
    EXPECT_EQ(HandToRunningPlayer(dir.path(), {"/a.svl"}, 5000), HandOff::NoPlayer);

    // A killed player: a process that held the lock, killed; its socket is
    // still there.
    QProcess holder;
    // The holder is this same test binary, filtered to the disabled LockHolder test below. The
    // folder is passed through an environment variable.
    holder.setProgram(QCoreApplication::applicationFilePath());
    holder.setArguments({"--gtest_also_run_disabled_tests",
                         "--gtest_filter=LockHolder.DISABLED_HoldsTheLockUntilKilled"});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SONVELA_TEST_LOCK_FOLDER", dir.path());
    holder.setProcessEnvironment(environment);
    holder.setProcessChannelMode(QProcess::MergedChannels);
    holder.start();
    QByteArray said;
    // Reads output until the child prints "held", meaning it has taken the lock. Each read waits
    // up to 10 s, and the loop ends early if the child goes quiet.
    while (!said.contains("held\n") && holder.waitForReadyRead(10000))
        said += holder.readAll();
    ASSERT_TRUE(said.contains("held\n")) << said.toStdString();
    ASSERT_TRUE(PlayerLock::isHeld(dir.path()));
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished());
    ASSERT_TRUE(QFileInfo::exists(ProgramFiles::lock(dir.path()))); // left behind
    const QString name = InstanceChannelName(dir.path());
    // The name is an absolute path, so filePath returns it unchanged. An empty file is left at the
    // channel's path, like a socket a dead player left behind.
    QFile leftSocket(QDir::temp().filePath(name));
    ASSERT_TRUE(leftSocket.open(QIODevice::WriteOnly));
    leftSocket.close();

    // A lock file left by a dead process does not count as held. The hand-off then reports
    // NoPlayer instead of trying the stale socket.
    EXPECT_FALSE(PlayerLock::isHeld(dir.path()));
    EXPECT_EQ(HandToRunningPlayer(dir.path(), {"/a.svl"}, 5000), HandOff::NoPlayer);
    // The new player takes the sign and the channel.
    PlayerLock sign(dir.path());
    EXPECT_TRUE(sign.hold());
    InstanceServer server;
    EXPECT_TRUE(server.listen(name));
}

// Run by the test above in a process of its own: holds the lock of the
// folder it is given until it is killed.
TEST(LockHolder, DISABLED_HoldsTheLockUntilKilled) {
    // Runs in the child process, so the folder comes from the environment. Printing "held" on
    // stderr tells the parent, which merges channels to read it.
    PlayerLock sign(qEnvironmentVariable("SONVELA_TEST_LOCK_FOLDER"));
    ASSERT_TRUE(sign.hold());
    std::fputs("held\n", stderr);
    std::fflush(stderr);
    // Sleeps 60 s, longer than the parent waits, so only the kill ends it.
    QThread::sleep(60);
}

TEST(HandToRunningPlayer, ALivePlayerThatDoesNotAnswerIsReported) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The lock is held but nobody listens. The hand-off gives up after its 300 ms limit with
    // NoAnswer, not NoPlayer.
    PlayerLock sign(dir.path());
    ASSERT_TRUE(sign.hold());
    EXPECT_EQ(HandToRunningPlayer(dir.path(), {"/a.svl"}, 300), HandOff::NoAnswer);
}

} // namespace
