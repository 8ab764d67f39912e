/*
 * Tests CheckMusicSource. Empty values, local files, missing paths and web addresses on other
 * hosts pass. Other schemes, remote file hosts, loopback and unspecified addresses in many
 * spellings, devices, folders, FIFOs and links to devices are refused, with a reason that names
 * the value. Relative paths are resolved against an optional base folder.
 */
#include "common/musicsource.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(MusicSource, OnlyFilesAndWebAddressesOfOtherHostsPass) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString song = dir.filePath("Why? [live] *.mp3");
    WriteFileBytes(song, "");
    const QString fifo = dir.filePath("pipe.mp3");
    // A named pipe whose name ends in .mp3, so the extension alone cannot make it pass.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToDevice = dir.filePath("zero.mp3");
    // A link whose own name looks like a song but whose target is a device.
    ASSERT_TRUE(QFile::link("/dev/zero", linkToDevice));

    struct Case {
        QString value;
        bool allowed;
    };
    const Case cases[] = {
        {"", true},
        {song, true},
        {QUrl::fromLocalFile(song).toString(), true},
        {dir.filePath("missing.mid"), true}, // reads as stopped music
        {"relative/missing.mp3", true},
        {"http://example.com/song.mp3", true},
        {"HTTPS://music.example.org:8443/a%20b.ogg?x=1", true},
        {"fd://3.0.0.0", false},
        {"fd://0", false},
        {"multifile:///dev/urandom", false},
        {"pushfile:///etc/passwd", false},
        {"udp://0.0.0.0:40123", false},
        {"srt://:40124?mode=listener", false},
        {"rtsp://example.com/x", false},
        {"appsrc://", false},
        {"file://otherhost/share/a.mp3", false},
        {"http://127.0.0.1:8080/x.mp3", false},
        {"http://127.1.2.3/x.mp3", false},
        {"http://localhost/x.mp3", false},
        {"http://LOCALHOST./x.mp3", false},
        {"http://a.localhost/x.mp3", false},
        {"http://[::1]/x.mp3", false},
        {"http://[::ffff:127.0.0.1]/x.mp3", false},
        {"http://0.0.0.0/x.mp3", false},
        {"http://2130706433/x.mp3", false}, // 127.0.0.1 as one number
        {"http:///x.mp3", false},
        {"/dev/zero", false},
        {"/dev/urandom", false},
        {dir.path(), false},
        {fifo, false},
        {linkToDevice, false},
    };
    for (const Case& c : cases) {
        const MusicSourceVerdict verdict = CheckMusicSource(c.value);
        EXPECT_EQ(verdict.allowed, c.allowed) << c.value.toStdString();
        // A refusal always says why, naming the value.
        if (!verdict.allowed) {
            EXPECT_TRUE(verdict.reason.contains(c.value)) << verdict.reason.toStdString();
        } else {
            EXPECT_TRUE(verdict.reason.isEmpty());
        }
    }
}

TEST(MusicSource, RelativePathsAreLookedUpInTheGivenFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder named like a song file. With no base it is not found here and passes like any
    // missing path. With dir as the base it resolves to this folder and is refused.
    ASSERT_TRUE(QDir(dir.path()).mkdir("music.mp3"));
    EXPECT_TRUE(CheckMusicSource("music.mp3").allowed);
    EXPECT_FALSE(CheckMusicSource("music.mp3", dir.path()).allowed);
    // Going out with .. and back into the same folder still reaches the folder, so it is refused.
    EXPECT_FALSE(
        CheckMusicSource("../" + QFileInfo(dir.path()).fileName() + "/music.mp3", dir.path())
            .allowed);
}

} // namespace
