/*
 * Tests the Sonvela song record and the plain-text lyric format in both directions. A record is
 * the field SVL10, then title and author, then one field per line, each field ended by '|', with
 * '%' closing it; titles and texts travel as TCVN3 bytes. Reading and writing take a QLocale, and
 * the cases check times under the C locale and under kComma.
 */
#include "lyricformats/plaintext.h"
#include "lyricformats/songfileformat.h"
#include "songdata/tcvn3.h"
#include "tests/lyricformats/songlines.h"

namespace {

// In this locale the decimal separator is a comma, so 12.5 is written 12,5.
const QLocale kComma(QLocale::Vietnamese, QLocale::Vietnam);

TEST(SongFileFormat, ReadsTitleLineAndTimedLines) {
    // The first line field, "3.5 </Title>", is the title line and sets titleTime. Only the one
    // space after a time separates it from the text, so "83.2716  two blanks" keeps a leading
    // blank.
    const QByteArray record = "SVL10|" + Tcvn3::fromUnicode(QString::fromUtf8("Câu hát")) +
                              "|Me|3.5 </Title>|12,5 Hello|83.2716  two blanks|no-time|abc def|"
                              "7 </Title>|%";
    // This reads under the C locale, yet "12,5" still gives 12.5, so reading takes a comma as
    // decimal separator whatever the locale.
    const SongResult read = ReadSongFile(record, QLocale::c());
    ASSERT_TRUE(read.song) << read.error.toStdString();
    EXPECT_EQ(read.song->title, QString::fromUtf8("Câu hát"));
    EXPECT_EQ(read.song->author, "Me");
    EXPECT_EQ(read.song->titleTime, 3.5);
    // A line whose time does not read keeps its whole text; only line 0
    // is the title line.
    ExpectLines(*read.song, {{12.5, "Hello"},
                             {83.2716, " two blanks"},
                             {std::nullopt, "no-time"},
                             {std::nullopt, "abc def"},
                             {7, "</Title>"}});
    EXPECT_FALSE(read.encoding);

    // Without a title line every line is a lyric.
    const SongResult untitled = ReadSongFile("SVL10|T|A|1 first lyric|2 second|%", kComma);
    ASSERT_TRUE(untitled.song);
    // Here no field carries </Title>, so titleTime stays empty and the first field is a lyric.
    EXPECT_FALSE(untitled.song->titleTime);
    ExpectLines(*untitled.song, {{1, "first lyric"}, {2, "second"}});
}

TEST(SongFileFormat, RefusesWhatTheMakerRefuses) {
    // An empty input, a record without its closing '%' field and a lowercase magic are all refused
    // as not being a song file.
    for (const QByteArray& bytes : {QByteArray(""), QByteArray("SVL10|||5.000000 </Title>|"),
                                    QByteArray("svl10|||5.000000 </Title>|%")}) {
        const SongResult read = ReadSongFile(bytes);
        EXPECT_FALSE(read.song);
        EXPECT_TRUE(read.error.contains("not a Sonvela song file")) << read.error.toStdString();
    }
    // Here '%' sits inside the last field instead of after a '|', and this is reported as damage
    // rather than as a foreign file.
    const SongResult damaged = ReadSongFile("SVL10|T|A|5.000000 </Title>|12 last%");
    EXPECT_FALSE(damaged.song);
    EXPECT_TRUE(damaged.error.contains("damaged")) << damaged.error.toStdString();
}

TEST(SongFileFormat, WritesTheRecordAsTheMakerSavesIt) {
    Song song;
    song.title = QString::fromUtf8("Câu hát");
    song.author = "it's \"me\"";
    song.lines = {{12.5, QString::fromUtf8("Chiều về")},
                  {std::nullopt, "untimed"},
                  {83.27160000001, "100% sure"},
                  {30.1 + 0.2, ""}};
    // With titleTime unset, the title line is written "5.000000 </Title>". The untimed line is
    // written with the previous line's time, 12.5. 30.1 + 0.2 comes out as 30.3, while
    // 83.27160000001 keeps all its digits, and an empty text still keeps the space after its time.
    const QByteArray expected = "SVL10|" + Tcvn3::fromUnicode(QString::fromUtf8("Câu hát")) +
                                "|it's \"me\"|5.000000 </Title>|12.5 " +
                                Tcvn3::fromUnicode(QString::fromUtf8("Chiều về")) +
                                "|12.5 untimed|83.27160000001 100% sure|30.3 |%";
    BytesResult written = WriteSongFile(song, QLocale::c());
    ASSERT_TRUE(written.bytes) << written.error.toStdString();
    EXPECT_EQ(*written.bytes, expected);

    // Stamps in the region's decimal separator, as the maker stamps them; the
    // title line keeps the maker's own "5.000000".
    song.titleTime = 2.25;
    written = WriteSongFile(song, kComma);
    ASSERT_TRUE(written.bytes);
    EXPECT_TRUE(written.bytes->contains("|2.250000 </Title>|12,5 "))
        << written.bytes->toStdString();
    EXPECT_TRUE(written.bytes->contains("|30,3 |%"));
}

TEST(SongFileFormat, RefusesNamingTheFieldOrLine) {
    struct Case {
        QString title;
        QString author;
        QList<LyricLine> lines;
        QString error;
    };
    // Each error begins with the field it names: the title, the author line, or a lyric line. A
    // lyric line is counted from 1 in song.lines unless it carries its own source line as third
    // member, as in the last case, where 9 is named.
    const Case cases[] = {
        {QString::fromUtf8("中"), "", {}, QString::fromUtf8("title: U+4E2D \"中\"")},
        {"", "a|b", {}, "author line: \"|\" cannot stand in a song file"},
        {"",
         "",
         {{1, "ok"}, {2, QString::fromUtf8("Ở đây")}},
         QString::fromUtf8("line 2: U+1EDE \"Ở\" (TCVN3 has no capital letters with tone marks)")},
        // Lines from a file are named by the file's own line.
        {"", "", {{1, "ok", 7}, {2, "a | b", 9}}, "line 9: \"|\" cannot stand"},
    };
    for (const Case& c : cases) {
        Song song;
        song.title = c.title;
        song.author = c.author;
        song.lines = c.lines;
        const BytesResult written = WriteSongFile(song);
        EXPECT_FALSE(written.bytes);
        EXPECT_TRUE(written.error.startsWith(c.error)) << written.error.toStdString();
    }
}

TEST(PlainText, ReadsOneLyricALine) {
    struct Case {
        QByteArray bytes;
        QStringList lines;
        QList<int> sources;
    };
    const Case cases[] = {
        {"a\r\nb\n\n  c  \rd", {"a", "b", "c", "d"}, {1, 2, 4, 5}},
        {"\xEF\xBB\xBF"
         "one\n",
         {"one"},
         {1}},
        {Tcvn3::fromUnicode(QString::fromUtf8("Chiều về\nđây")),
         {QString::fromUtf8("Chiều về"), QString::fromUtf8("đây")},
         {1, 2}},
        {"[00:01.00] stays text", {"[00:01.00] stays text"}, {1}},
    };
    for (const Case& c : cases) {
        const SongResult read = ReadPlainText(c.bytes);
        ASSERT_TRUE(read.song) << read.error.toStdString();
        QStringList lines;
        QList<int> sources;
        for (const LyricLine& line : read.song->lines) {
            EXPECT_FALSE(line.time);
            lines.append(line.text);
            sources.append(line.sourceLine);
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(sources, c.sources);
    }
    // Input holding only whitespace is refused with the same message as empty input.
    for (const QByteArray& blank : {QByteArray(""), QByteArray(" \r\n\t\n")}) {
        const SongResult read = ReadPlainText(blank);
        EXPECT_FALSE(read.song);
        EXPECT_EQ(read.error, "the text holds no lyric line");
    }
}

TEST(PlainText, WritesTheLinesWithoutTimes) {
    Song song;
    song.title = "not written";
    song.lines = {{12.5, QString::fromUtf8("Chiều về")}, {std::nullopt, "two\nlines"}, {1, ""}};
    // Times and the title are dropped, and a newline inside a text becomes a space. Every line,
    // including the empty last one, ends with \r\n, and the result is UTF-8.
    EXPECT_EQ(WritePlainText(song), QString::fromUtf8("Chiều về\r\ntwo lines\r\n\r\n").toUtf8());
}

} // namespace
