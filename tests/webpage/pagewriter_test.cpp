/*
 * Tests writing a singing page to disk from a song, with or without copying its music beside it. A
 * fixture makes a source folder and an empty output folder. The source holds a music file whose
 * name mixes non-ASCII and reserved characters. Each test then inspects the exact entries left in
 * the output folder. Success is an empty error string, and each failure case must leave the folder
 * exactly as it was.
 */
#include "webpage/pagewriter.h"

#include "tests/support/testfiles.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Lists hidden and system entries too, so a leftover temporary file from a failed write would show
// up in the comparisons.
QStringList everythingIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

struct PageWriter : ::testing::Test {
    QTemporaryDir source;
    QTemporaryDir out;
    Song song;
    // The name mixes Vietnamese letters, brackets, *, ?, and both quotes, so the page's src must
    // percent-encode each of them.
    QString music = source.filePath(QString::fromUtf8("Bài hát [1] *?'\".ogg"));

    void SetUp() override {
        song.title = QString::fromUtf8("Câu hát");
        song.author = QStringLiteral("Me");
        song.lines = {{10.0, QString::fromUtf8("Chiều về"), 0}, {12.5, QStringLiteral("x"), 0}};
        WriteFileBytes(music, "OggS music");
    }
    QString page() const { return out.filePath("page.htm"); }
};

TEST_F(PageWriter, WritesThePageThatNamesTheMusicAsGiven) {
    // With copy false the music argument goes into the page as given, only percent-encoded, and
    // nothing but the page is written.
    EXPECT_EQ(WriteSingingPage(song, "../music/a b.mp3", page(), false), "");
    const QByteArray written = ReadFileBytes(page());
    EXPECT_TRUE(
        written.contains("<audio id=\"music\" preload=\"auto\" src=\"../music/a%20b.mp3\">"));
    // The expected link pins the whole encoded record, so any change to record building or to its
    // escaping breaks this check.
    EXPECT_TRUE(written.contains(
        "href=\"sonvela:?nhacnen=..%2Fmusic%2Fa%20b.mp3&amp;loibaihat=SVL10%7CC%A9u%20h%B8t%7CMe"
        "%7C5.000000%20%3C%2FTitle%3E%7C10%20Chi%D2u%20v%D2%7C12.5%20x%7C%25\""));
    // The lyric lines also go into the page as JSON, holding their UTF-8 text and time.
    EXPECT_TRUE(written.contains(QString::fromUtf8("\"text\":\"Chiều về\",\"time\":10").toUtf8()));
    EXPECT_EQ(everythingIn(out.path()), QStringList{"page.htm"});
}

TEST_F(PageWriter, CopiesTheMusicBesideThePage) {
    // With copy true the music is copied under its own file name, and the page refers to it by
    // that name alone.
    EXPECT_EQ(WriteSingingPage(song, music, page(), true), "");
    const QString copy = out.filePath(QFileInfo(music).fileName());
    EXPECT_EQ(ReadFileBytes(copy), "OggS music");
    EXPECT_TRUE(
        ReadFileBytes(page()).contains("src=\"B%C3%A0i%20h%C3%A1t%20%5B1%5D%20%2A%3F%27%22.ogg\""));
    // Again: the same music is there already.
    EXPECT_EQ(WriteSingingPage(song, music, page(), true), "");
    EXPECT_EQ(everythingIn(out.path()).size(), 2);
}

TEST_F(PageWriter, WritesNothingOnFailure) {
    WriteFileBytes(out.filePath("kept.htm"), "old page");
    // A symbolic link to a file that does not exist; the writer must refuse it rather than write
    // through it.
    ASSERT_TRUE(QFile::link(out.filePath("elsewhere.htm"), out.filePath("link.htm")));
    Song unheld = song;
    // A Chinese character has no TCVN3 form, so this song cannot be turned into a record.
    unheld.lines.append({20.0, QString::fromUtf8("中"), 0});
    struct Case {
        const char* what;
        Song song;
        QString music;
        QString page;
        bool copy;
        const char* says;
    };
    const Case cases[] = {
        {"no TCVN3", unheld, "a.mp3", out.filePath("kept.htm"), false, "中"},
        {"other scheme", song, "javascript:alert(1)", out.filePath("kept.htm"), false,
         "neither a file"},
        {"copy a URL", song, "http://h/a.mp3", out.filePath("kept.htm"), true, "only a music file"},
        {"copy nothing", song, source.filePath("missing.mp3"), out.filePath("kept.htm"), true,
         "not a file"},
        {"page is a link", song, music, out.filePath("link.htm"), true, "symbolic link"},
        {"page is a folder", song, "a.mp3", out.path(), false, "folder"},
    };
    // Every case must fail with its own reason, and afterwards the old page is unchanged and the
    // folder holds only the two files made above.
    for (const Case& c : cases) {
        const QString error = WriteSingingPage(c.song, c.music, c.page, c.copy);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says)))
            << c.what << ": " << error.toStdString();
        // Errors are expected to fit on a single line.
        EXPECT_FALSE(error.contains('\n')) << c.what;
        EXPECT_EQ(ReadFileBytes(out.filePath("kept.htm")), "old page") << c.what;
        EXPECT_EQ(everythingIn(out.path()), (QStringList{"kept.htm", "link.htm"})) << c.what;
    }
}

TEST_F(PageWriter, NeverReplacesAnotherFileOfTheMusicsName) {
    const QString other = out.filePath(QFileInfo(music).fileName());
    WriteFileBytes(other, "another song");
    // Another file already bears the music's name, so the writer refuses, keeps that file, and
    // writes no page either.
    const QString error = WriteSingingPage(song, music, page(), true);
    EXPECT_TRUE(error.contains("already holds another file")) << error.toStdString();
    EXPECT_EQ(ReadFileBytes(other), "another song");
    EXPECT_FALSE(QFileInfo::exists(page()));
}

} // namespace
