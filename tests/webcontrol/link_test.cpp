// The stand-in run as a browser runs it for a sonvela: link, or by hand
// with a singing page: the song reaches the drop file, or nothing does.
#include "lyricformats/song.h"
#include "suite/dropfile.h"
#include "suite/programfiles.h"
#include "webcontrol/songsource.h"
#include "webpage/pagewriter.h"
#include "webpage/sonvelalink.h"

#include "tests/support/testfiles.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The record as a link carries it: TCVN3 bytes with quotes written as #39. The singing-page test
// expects this same record from its Song.
const QByteArray kRecord = "SVL10|C\xa9u h\xb8t #39x#39|Me|5.000000 </Title>|10 Chi\xd2u v\xd2|%";

// Each test gets a temporary folder with a music file whose name holds spaces, brackets, wildcard
// and quote characters, and a player program.
struct StandIn : ::testing::Test {
    QTemporaryDir dir;
    // The drop path comes from ProgramFiles so it matches where the program under test writes.
    QString drop = ProgramFiles::dropFile(dir.path());
    QString music = dir.filePath(QString::fromUtf8("Bài hát [1] *?'\".mp3"));

    void SetUp() override {
        WriteFileBytes(music, "ID3 music");
        // A player that starts and ends at once, so the hand-off can start it.
        const QString player = ProgramFiles::player(dir.path());
        WriteFileBytes(player, "#!/bin/sh\nexit 0\n");
        // Owner execute permission is needed for the script to be started as the player.
        QFile::setPermissions(player, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    struct Run {
        int status = -1;
        QString err;
    };
    // Runs the SONVELA_WEBCONTROL program on the folder with "--wait 0" and one argument. A run
    // that does not finish within 60 s returns status -1 and no error text; a crash also gives -1,
    // so it never passes as 0.
    Run run(const QString& argument) const {
        QProcess process;
        process.start(QStringLiteral(SONVELA_WEBCONTROL),
                      {"--folder", dir.path(), "--wait", "0", argument});
        if (!process.waitForFinished(60000))
            return {};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }
};

// A plain path and a fully encoded file URL must both arrive as the same local path in the local
// 8-bit encoding.
TEST_F(StandIn, HandsTheSongOfALinkToThePlayer) {
    struct Case {
        const char* what;
        QString music; // as the link carries it
    };
    const Case cases[] = {
        {"path", music},
        {"file URL", QUrl::fromLocalFile(music).toString(QUrl::FullyEncoded)},
    };
    for (const Case& c : cases) {
        QFile::remove(drop);
        const Run done = run(QString::fromLatin1(BuildSonvelaLink(c.music, kRecord)));
        EXPECT_EQ(done.status, 0) << c.what << ": " << done.err.toStdString();
        EXPECT_EQ(ReadFileBytes(drop), FormatDropFile(kRecord, music.toLocal8Bit())) << c.what;
    }
}

TEST_F(StandIn, RefusesABrokenLinkAndWritesNothing) {
    // The music part is valid in every case, so each refusal comes from the rest of the link.
    const QByteArray musicPart = "nhacnen=" + music.toUtf8().toPercentEncoding();
    struct Case {
        QByteArray link;
        const char* says;
    };
    // Raw and percent-encoded LF and CR in the record, an encoded LF in the music, a missing
    // record, a bad and a cut-off escape, a device as music, and a file URL naming another host.
    const Case cases[] = {
        {"sonvela:?" + musicPart + "&loibaihat=SVL10%7CT%7CA%7C\n5%20x%7C%25", "line break"},
        {"sonvela:?" + musicPart + "&loibaihat=SVL10%7CT%7CA%7C\r5%20x%7C%25", "line break"},
        {"sonvela:?" + musicPart + "&loibaihat=SVL10%7CT%7CA%7C%0A5%20x%7C%25", "line break"},
        {"sonvela:?" + musicPart + "&loibaihat=SVL10%7CT%7CA%7C%0D5%20x%7C%25", "line break"},
        {"sonvela:?" + musicPart + "%0A&loibaihat=SVL10%7CT%7CA%7C%25", "line break"},
        {"sonvela:?" + musicPart, "loibaihat is missing"},
        {"sonvela:?" + musicPart + "&loibaihat=SVL10%G1", "broken escape"},
        {"sonvela:?" + musicPart + "&loibaihat=SVL10%", "broken escape"},
        {"sonvela:?nhacnen=%2Fdev%2Fzero&loibaihat=SVL10", "cannot be played"},
        {"sonvela:?nhacnen=file%3A%2F%2Fother%2Fa.mp3&loibaihat=SVL10", "not a file of this"},
    };
    for (const Case& c : cases) {
        const Run refused = run(QString::fromLatin1(c.link));
        EXPECT_NE(refused.status, 0) << c.link.constData();
        EXPECT_TRUE(refused.err.contains(QLatin1String(c.says))) << refused.err.toStdString();
        // The error is exactly one line of text.
        EXPECT_EQ(refused.err.count('\n'), 1) << refused.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(drop)) << c.link.constData();
    }
}

// With "--wait 0" a waiting earlier song is refused at once rather than waited on.
TEST_F(StandIn, NeverOverwritesASongThatWaits) {
    WriteFileBytes(drop, "earlier song\r\nearlier.mid\r\n");
    const Run refused = run(QString::fromLatin1(BuildSonvelaLink(music, kRecord)));
    EXPECT_NE(refused.status, 0);
    EXPECT_TRUE(refused.err.contains("still waits")) << refused.err.toStdString();
    EXPECT_EQ(ReadFileBytes(drop), "earlier song\r\nearlier.mid\r\n");
}

// The page sits in a subfolder and names its music as "../" plus the file name, so reading must
// resolve it against the page's folder.
TEST_F(StandIn, ReadsTheSongOfASingingPage) {
    // The page names its music relative to itself, in its own folder.
    QDir().mkpath(dir.filePath("site"));
    const QString page = dir.filePath("site/Trang [1] ?.htm");
    Song song;
    song.title = QString::fromUtf8("Câu hát 'x'");
    song.author = QStringLiteral("Me");
    song.titleTime = 5;
    song.lines = {{10.0, QString::fromUtf8("Chiều về"), 0}};
    ASSERT_EQ(WriteSingingPage(song, "../" + QFileInfo(music).fileName(), page, false), "");

    const Run done = run(page);
    EXPECT_EQ(done.status, 0) << done.err.toStdString();
    // The page's song yields the same record a link carries.
    EXPECT_EQ(ReadFileBytes(drop), FormatDropFile(kRecord, music.toLocal8Bit()));
}

// Reads pages with "/srv/site" as their folder. The scheme matches in capitals too, and &amp; and
// &#38; decode to '&'. A page whose record holds a hex character reference, text naming the scheme
// outside a link, and a link never closed are all refused with an error.
TEST(SongSource, FindsTheLinkOfAPageAsABrowserReadsIt) {
    struct Case {
        QByteArray page;
        std::optional<QByteArray> record;
    };
    const Case cases[] = {
        {"<a href='SONVELA:?nhacnen=a.mp3&amp;loibaihat=R%7C1'>x</a>", "R|1"},
        {"<p>sonvela: is how</p><a href=\"sonvela:?nhacnen=a.mp3&#38;loibaihat=R\">", "R"},
        {"<a href=\"sonvela:?nhacnen=a.mp3&loibaihat=R&#x4E2D;\">", std::nullopt},
        {"<p>no song here, not even sonvela:?loibaihat=R</p>", std::nullopt},
        {"<a href=\"sonvela:?nhacnen=a.mp3&amp;loibaihat=R", std::nullopt}, // never closed
    };
    for (const Case& c : cases) {
        const PageReadResult read = SongFromPage(c.page, "/srv/site");
        ASSERT_EQ(read.song.has_value(), c.record.has_value()) << c.page.constData();
        if (c.record) {
            EXPECT_EQ(read.song->record, *c.record);
            // A relative music name is joined to the page's folder.
            EXPECT_EQ(read.song->music, "/srv/site/a.mp3");
        } else {
            EXPECT_FALSE(read.error.isEmpty());
        }
    }
}

// When a page holds both a link and the snippet's object, the object's values win, and its music
// stays as written rather than joined to the folder.
TEST(SongSource, TheSnippetComesFirst) {
    const QByteArray page =
        "<a href='sonvela:?nhacnen=b.mp3&amp;loibaihat=B'></a>"
        "<object classid='clsid:6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62' id='UserControl12'>"
        "<param name='nhacnen' value='a.mp3'><param name='loibaihat' value='A'></object>";
    const PageReadResult read = SongFromPage(page, "/srv");
    ASSERT_TRUE(read.song) << read.error.toStdString();
    EXPECT_EQ(read.song->record, "A");
    EXPECT_EQ(read.song->music, "a.mp3"); // the snippet's music is the player's to find
}

} // namespace
