/*
 * Tests the file layer over the lyric formats. FormatOfPath picks the format from the extension.
 * LoadSong checks the path before reading and prefixes its errors with the quoted path. SaveSong
 * refuses links, missing folders and formats it does not write, and leaves the disk unchanged when
 * it fails. Each test gets a fresh QTemporaryDir through the SongFiles fixture, whose path()
 * builds names inside it.
 */
#include "common/wholefile.h"
#include "lyricformats/songfiles.h"
#include "tests/lyricformats/midibuilder.h"
#include "tests/support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct SongFiles : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(SongFiles, FormatComesFromTheExtensionWhateverItsCase) {
    struct Case {
        const char* name;
        std::optional<SongFormat> format;
    };
    const Case cases[] = {
        {"a.svl", SongFormat::SongFile},
        {"a.LRC", SongFormat::Lrc},
        {"a.b.Txt", SongFormat::PlainText},
        {"a.kar", SongFormat::Kar},
        {"a.MID", SongFormat::Kar},
        {"a.midi", SongFormat::Kar},
        {"a.doc", {}},
        {"lrc", {}},
        {"a.lrc.bak", {}},
    };
    // Only the last suffix counts, in any case: "a.b.Txt" is plain text, while "lrc" with no dot
    // and "a.lrc.bak" have no format.
    for (const Case& c : cases)
        EXPECT_EQ(FormatOfPath(QString::fromLatin1(c.name)), c.format) << c.name;
}

TEST_F(SongFiles, ReadsOnlyARegularFileOfASongsSize) {
    WriteFileBytes(path("song.lrc"), "[00:01]a");
    ASSERT_TRUE(QDir().mkdir(path("folder.lrc")));
    // mkfifo makes a named pipe, which exists but is not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.lrc")).constData(), 0600), 0);
    {
        QFile big(path("big.lrc"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // resize makes the file one byte over kMaxSongFileBytes without writing any content.
        ASSERT_TRUE(big.resize(kMaxSongFileBytes + 1));
    }
    struct Case {
        QString name;
        const char* error; // empty: read
    };
    const Case cases[] = {
        {"song.lrc", ""},
        {"missing.lrc", "cannot read \"%1\": it does not exist"},
        {"folder.lrc", "cannot read \"%1\": it is not a regular file"},
        {"pipe.lrc", "cannot read \"%1\": it is not a regular file"},
        {"big.lrc", "cannot read \"%1\": it is larger than 16 MiB"},
        {"song.doc", "\"%1\": unknown extension (songs are read from .svl, .lrc, .txt, .kar, "
                     ".mid, .midi)"},
    };
    for (const Case& c : cases) {
        const SongResult read = LoadSong(path(c.name));
        EXPECT_EQ(read.song.has_value(), *c.error == 0) << c.name.toStdString();
        if (*c.error) {
            EXPECT_TRUE(read.error.startsWith(QString::fromLatin1(c.error).arg(path(c.name))))
                << read.error.toStdString();
        }
    }
}

TEST_F(SongFiles, AReadErrorNamesTheFileAndTheLine) {
    WriteFileBytes(path("bad.lrc"), "[00:01]a\n[1:xx]b");
    const SongResult read = LoadSong(path("bad.lrc"));
    EXPECT_EQ(read.error,
              QStringLiteral("\"%1\": line 2: broken time stamp \"[1:xx]\"").arg(path("bad.lrc")));
}

TEST_F(SongFiles, AKaraokeFileIsItsOwnMusic) {
    WriteFileBytes(path("song.kar"), MidiFile(0, 480, {MidiTrack().text(0, "/Hello")}));
    const SongResult read = LoadSong(path("song.kar"));
    ASSERT_TRUE(read.song) << read.error.toStdString();
    // A .kar file names itself as the song's music, while a file in another format names none.
    EXPECT_EQ(read.song->music, path("song.kar"));
    WriteFileBytes(path("song.lrc"), "[00:01]a");
    EXPECT_EQ(LoadSong(path("song.lrc")).song->music, "");
}

TEST_F(SongFiles, WritesAllOrNothingAndNeverThroughALink) {
    Song good;
    good.lines = {{1, "a"}};
    Song bad;
    bad.lines = {{1, QString::fromUtf8("中")}};
    WriteFileBytes(path("target.svl"), "OLD");
    ASSERT_TRUE(QFile::link(path("target.svl"), path("link.svl")));
    WriteFileBytes(path("old.svl"), "OLD");

    struct Case {
        QString name;
        const Song& song;
        const char* error;
    };
    // Each case fails for a different reason: a character the record cannot hold, a symbolic link
    // whose target does exist, a missing folder, the karaoke format, and an unknown extension.
    const Case cases[] = {
        {"old.svl", bad, "\"%1\": line 1: U+4E2D"},
        {"link.svl", good, "cannot write \"%1\": it is a symbolic link"},
        {"no/such/folder/new.lrc", good, "cannot write \"%1\": its folder is missing"},
        {"new.kar", good, "\"%1\": songs are not written as karaoke MIDI"},
        {"new.doc", good, "\"%1\": unknown extension (songs are written as .svl, .lrc, .txt)"},
    };
    for (const Case& c : cases) {
        const QString error = SaveSong(path(c.name), c.song);
        EXPECT_TRUE(error.startsWith(QString::fromLatin1(c.error).arg(path(c.name))))
            << error.toStdString();
    }
    // The failed saves left both old files as they were and made no new entry. QDir::System widens
    // the listing to pipes, sockets and broken links, so none of those could slip by.
    EXPECT_EQ(ReadFileBytes(path("old.svl")), "OLD");
    EXPECT_EQ(ReadFileBytes(path("target.svl")), "OLD");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{"link.svl", "old.svl", "target.svl"}));

    // A good save then replaces the content of the existing old.svl, and with the single lyric at
    // 1 the title line is written 1.000000.
    EXPECT_EQ(SaveSong(path("old.svl"), good, QLocale::c()), "");
    EXPECT_EQ(ReadFileBytes(path("old.svl")), "SVL10|||1.000000 </Title>|1 a|%");
}

TEST_F(SongFiles, MessagesStayOnOneLine) {
    // Quoted wraps a text in quotes and writes control characters and DEL as \xHH, leaving an
    // inner quote as it is.
    EXPECT_EQ(Quoted(QStringLiteral("a\nb\tc\x7F\"d")), "\"a\\x0Ab\\x09c\\x7F\"d\"");
    const SongResult read = LoadSong(path("two\nlines.lrc"));
    EXPECT_FALSE(read.error.contains('\n'));
}

} // namespace
