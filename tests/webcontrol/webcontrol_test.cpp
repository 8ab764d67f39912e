/*
 * Tests ReadSnippetPage on pages that embed the control object, and SongDelivery given a song as
 * nhacnen and loibaihat. In these delivery tests the sonvela.tmp marker file alone tells that a
 * player runs. page() puts the parameters inside the object within a table, so the reader must
 * find them among surrounding markup.
 */
#include "snippetpage.h"
#include "songdelivery.h"

#include "testfiles.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The object's start tag as the snippet writes it, ended by CRLF.
const QByteArray kObject = "<object classid='clsid:6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62' "
                           "id='UserControl12'><param name='_ExtentX' value='2355'>"
                           "<param name='_ExtentY' value='2381'>\r\n";

// The object start defaults to kObject; tests pass another class or id to check refusal.
QByteArray page(const QByteArray& params, const QByteArray& object = kObject) {
    return "<html><body><p>My song</p><div><table><tr><td>" + object + params +
           "</object></td></tr></table></div></body></html>";
}

// Covers single-quoted values with TCVN3 bytes kept, and capital tags, double quotes, an unquoted
// name and value before name. Entities are decoded, &#224; becomes the byte \xe0, and a reference
// above 255 becomes '?'.
TEST(SnippetPage, ReadsBothParametersAsABrowserDecodesThem) {
    struct Case {
        QByteArray params;
        QByteArray nhacnen;
        QByteArray loibaihat;
    };
    const Case cases[] = {
        {"<param name='nhacnen' value='C:\\songs\\a.mid'>\r\n"
         "<param name='loibaihat' value='SVL10|B\xb5i|Me|5.000000 </Title>|%'>\r\n",
         "C:\\songs\\a.mid", "SVL10|B\xb5i|Me|5.000000 </Title>|%"},
        // References are resolved; the TCVN3 bytes of the page stay as they are.
        {"<PARAM NAME=\"nhacnen\" VALUE=\"Don&#39;t &amp; Stop.mp3\">"
         "<param value='SVL10|R&amp;B &lt;x&gt; &#224;|&quot;|%' name=loibaihat>",
         "Don't & Stop.mp3", "SVL10|R&B <x> \xe0|\"|%"},
        {"<param name='nhacnen' value=''><param name='loibaihat' value='SVL10|&#x1EC7;|%'>", "",
         "SVL10|?|%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.toStdString());
        const PageReadResult read = ReadSnippetPage(page(c.params));
        ASSERT_TRUE(read.song.has_value()) << read.error.toStdString();
        EXPECT_EQ(read.song->nhacnen, c.nhacnen);
        EXPECT_EQ(read.song->loibaihat, c.loibaihat);
    }
}

// Refused: no object, another class, another id, only one of the two parameters, a start tag never
// closed, and an empty page.
TEST(SnippetPage, PagesWithoutTheControlOrItsParametersAreRefused) {
    const QByteArray both =
        "<param name='nhacnen' value='a.mid'><param name='loibaihat' value='x'>";
    const QByteArray otherClass =
        "<object classid='clsid:00000000-0000-0000-0000-000000000000' id='UserControl12'>";
    const QByteArray otherId =
        "<object classid='clsid:6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62' id='Other'>";
    const QByteArray pages[] = {
        "<html><body>no control here</body></html>",
        page(both, otherClass),
        page(both, otherId),
        page("<param name='nhacnen' value='a.mid'>"),
        page("<param name='loibaihat' value='SVL10|||%'>"),
        "<object classid='clsid:6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62' id='UserControl12' ",
        "",
    };
    for (const QByteArray& p : pages) {
        const PageReadResult read = ReadSnippetPage(p);
        EXPECT_FALSE(read.song.has_value()) << p.toStdString();
        EXPECT_FALSE(read.error.isEmpty());
    }
    // Parameters outside the object do not count.
    EXPECT_FALSE(ReadSnippetPage(page("") + both).song.has_value());
}

// Counts calls of the start and pause callbacks; startWorks is what start returns and onPause acts
// as the player between waits.
struct Delivery : ::testing::Test {
    QTemporaryDir dir;
    QString drop = dir.filePath("sonvela.dat");
    QString marker = dir.filePath("sonvela.tmp");
    int starts = 0;
    int pauses = 0;
    bool startWorks = true;
    std::function<void()> onPause = [] {};
    PageSong song{"music.mid", "SVL10|T|A|5.000000 </Title>|%"};

    // Builds a fresh SongDelivery per call, so the counters add up across calls within one test;
    // maxPauses caps the pauses before giving up.
    QString deliver(int maxPauses = 5) {
        SongDelivery d(dir.path(),
                       {[this](const QString&) {
                            ++starts;
                            return startWorks;
                        },
                        [this] {
                            ++pauses;
                            onPause();
                        }},
                       maxPauses);
        return d.deliver(song);
    }
};

TEST_F(Delivery, WritesTheDropFileAndStartsAPlayerThatIsNotRunning) {
    EXPECT_EQ(deliver(), "");
    EXPECT_EQ(ReadFileBytes(drop), "SVL10|T|A|5.000000 </Title>|%\r\nmusic.mid\r\n");
    EXPECT_EQ(starts, 1);
    // Only the drop file is left among the folder's files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"sonvela.dat"});

    // With the marker present the player counts as running, so the second delivery does not start
    // it.
    WriteFileBytes(marker, "");
    QFile::remove(drop);
    EXPECT_EQ(deliver(), "");
    EXPECT_EQ(starts, 1); // running: not started again
}

// The third pause removes the earlier song, so the next check finds the drop free and writes the
// new one.
TEST_F(Delivery, WaitsForTheRunningPlayerToTakeAnEarlierSong) {
    WriteFileBytes(marker, "");
    WriteFileBytes(drop, "earlier song\r\nearlier.mid\r\n");
    onPause = [this] {
        if (pauses == 3)
            QFile::remove(drop); // the player's poll takes it
    };
    EXPECT_EQ(deliver(), "");
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(ReadFileBytes(drop), SongDelivery::dropFileContent(song));
}

// Four pauses with nobody taking the file end in "still waits", and the earlier song is kept.
TEST_F(Delivery, NeverOverwritesASongThatIsNotTaken) {
    WriteFileBytes(marker, "");
    WriteFileBytes(drop, "earlier song\r\nearlier.mid\r\n");
    const QString error = deliver(4);
    EXPECT_TRUE(error.contains("still waits")) << error.toStdString();
    EXPECT_EQ(pauses, 4);
    EXPECT_EQ(ReadFileBytes(drop), "earlier song\r\nearlier.mid\r\n");
}

// No marker means no player runs, so one is started while the earlier song waits.
TEST_F(Delivery, StartsTheStoppedPlayerSoItTakesTheEarlierSongFirst) {
    WriteFileBytes(drop, "earlier song\r\nearlier.mid\r\n");
    onPause = [this] { QFile::remove(drop); };
    EXPECT_EQ(deliver(), "");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ReadFileBytes(drop), SongDelivery::dropFileContent(song));
}

// A CRLF inside the record is refused before anything is written, and a missing player folder is
// refused too.
TEST_F(Delivery, RefusesLineBreaksAndMissingFolders) {
    song.loibaihat = "SVL10|T|A|\r\nsecond line|%";
    EXPECT_FALSE(deliver().isEmpty());
    EXPECT_FALSE(QFile::exists(drop));

    song.loibaihat = "SVL10|T|A|%";
    SongDelivery missing(dir.filePath("nope"), {[](const QString&) { return true; }, [] {}}, 1);
    EXPECT_FALSE(missing.deliver(song).isEmpty());
}

// The start fails, but the drop file already holds the song for a later player.
TEST_F(Delivery, APlayerThatCannotStartIsReportedButTheSongStays) {
    startWorks = false;
    EXPECT_TRUE(deliver().contains("could not be started"));
    EXPECT_EQ(ReadFileBytes(drop), SongDelivery::dropFileContent(song));
}

} // namespace
