/*
 * Tests the LRC format: ReadLrcStamp and FormatLrcStamp on single stamps, and ReadLrc on tags,
 * stamps, offsets, encodings and the errors it reports. WriteLrc is checked on tag and line order
 * and on when it writes the title-time tag. A round trip then runs from a song record through LRC
 * and back, with lines compared through ExpectLines.
 */
#include "lyricformats/lrcformat.h"
#include "lyricformats/lrcstamp.h"
#include "lyricformats/songfileformat.h"
#include "songdata/songrecord.h"
#include "songdata/tcvn3.h"
#include "tests/lyricformats/songlines.h"

#include <QStringEncoder>
#include <cmath>
#include <limits>

namespace {

TEST(LrcStamp, ReadsEachForm) {
    struct Case {
        const char* inside;
        std::optional<double> seconds;
    };
    // Seconds need two digits below 60, and the fraction one to three digits. Minutes may run past
    // 99, so 123:04.5 is 123 × 60 + 4.5 = 7384.5, but a minute count as long as 1234567890 is
    // refused, as is any trailing blank.
    const Case cases[] = {
        {"00:12.34", 12.34},
        {"00:12.345", 12.345},
        {"00:12.3", 12.3},
        {"00:12", 12},
        {"1:05", 65},
        {"123:04.5", 7384.5},
        {"00:59.99", 59.99},
        {"00:60.00", {}},
        {"99:99.99", {}},
        {"1:xx", {}},
        {"00:12.3456", {}},
        {"00:123", {}},
        {"00:12.", {}},
        {":12", {}},
        {"00-12", {}},
        {"1234567890:00", {}},
        {"", {}},
        {"00:12.34 ", {}},
    };
    for (const Case& c : cases) {
        const std::optional<double> read = ReadLrcStamp(QString::fromLatin1(c.inside));
        ASSERT_EQ(read.has_value(), c.seconds.has_value()) << c.inside;
        if (read) {
            EXPECT_NEAR(*read, *c.seconds, 1e-9) << c.inside;
        }
    }
}

TEST(LrcStamp, WritesHundredthsAndCarries) {
    struct Case {
        double seconds;
        const char* stamp;
    };
    // Rounding to hundredths can carry: 59.996 becomes 60.00, written as 01:00.00; negative and
    // NaN times write as zero.
    const Case cases[] = {
        {0, "[00:00.00]"},
        {12.34, "[00:12.34]"},
        {12.345678, "[00:12.35]"},
        {59.996, "[01:00.00]"},
        {7384.5, "[123:04.50]"},
        {-3, "[00:00.00]"},
        {std::nan(""), "[00:00.00]"},
        {6000, "[100:00.00]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatLrcStamp(c.seconds), QLatin1String(c.stamp)) << c.seconds;
    // Absurd times are capped, never overflow.
    EXPECT_EQ(FormatLrcStamp(1e300), "[999999999:59.99]");
    EXPECT_EQ(FormatLrcStamp(std::numeric_limits<double>::infinity()), "[999999999:59.99]");
    // The largest stamp reads back as kMaxLrcSeconds, the value the writer caps at.
    EXPECT_EQ(ReadLrcStamp(u"999999999:59.99"), kMaxLrcSeconds);
}

TEST(LrcReader, ReadsStampsTagsAndText) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString title;
        QString author;
        QList<ExpectedLine> lines;
    };
    const QString chieu = QString::fromUtf8("Chiều về");
    // Repeated stamps give one line each, sorted stably, so Chorus at 10 stays before Same time.
    // Offset +500 is milliseconds subtracted wherever the tag stands: 10 − 0.5 = 9.5, and 0.2 −
    // 0.5 is held at 0. The author joins ar, al and by in that order, whatever the file's order,
    // and tag names ignore case.
    const Case cases[] = {
        {"mark, CR LF, tags",
         "\xEF\xBB\xBF[ti:Title]\r\n[ar:Artist]\r\n[00:12.34]Hello\r\n"
         "[01:02.5]World\r\n",
         "Title",
         "Artist",
         {{12.34, "Hello"}, {62.5, "World"}}},
        {"three digits, no fraction", "[00:01.234]a\n[00:02]b", "", "", {{1.234, "a"}, {2, "b"}}},
        {"CR only", "[00:01]a\r[00:02]b\r", "", "", {{1, "a"}, {2, "b"}}},
        {"stamps repeated, sorted, stable",
         "[00:30.00][00:10.00]Chorus\n[00:20.00]Verse\n[00:10.00]Same time\n",
         "",
         "",
         {{10, "Chorus"}, {10, "Same time"}, {20, "Verse"}, {30, "Chorus"}}},
        {"offset shows earlier, never below 0",
         "[offset:+500]\n[00:10.00]a\n[00:00.20]b",
         "",
         "",
         {{0, "b"}, {9.5, "a"}}},
        {"negative offset", "[00:10.00]a\n[offset:-250]", "", "", {{10.25, "a"}}},
        {"author from ar, al, by",
         "[by:Me]\n[al:Album]\n[ar:Artist]\n[00:01]x",
         "",
         "Artist - Album - by Me",
         {{1, "x"}}},
        {"by alone", "[BY:Me]\n[00:01]x", "", "by Me", {{1, "x"}}},
        {"word stamps dropped, other angles kept",
         "[00:01.00]<00:01.00>Hel<00:01.50>lo <00:02.00>world\n[00:03.00]I <3 you",
         "",
         "",
         {{1, "Hello world"}, {3, "I <3 you"}}},
        {"minutes past 99", "[123:04.5]x", "", "", {{7384.5, "x"}}},
        {"blanks, blank lines, other tags",
         "  [length:03:20]\n\n[re:tool]\n[00:05.00]  spaced  \n",
         "",
         "",
         {{5, "spaced"}}},
        {"a bracket after the stamps is text",
         "[00:01.00][5 apples]\n[00:02][ti:x]",
         "",
         "",
         {{1, "[5 apples]"}, {2, "[ti:x]"}}},
        {"an empty stamped line clears", "[00:01]a\n[00:04]\n", "", "", {{1, "a"}, {4, ""}}},
        {"title with brackets", "[ti:Song [Live]]\n[00:01]a", "Song [Live]", "", {{1, "a"}}},
        {"Vietnamese UTF-8", "[00:01]" + chieu.toUtf8(), "", "", {{1, chieu}}},
        {"TCVN3 guessed", "[00:01]" + Tcvn3::fromUnicode(chieu), "", "", {{1, chieu}}},
        {"UTF-16 with its mark",
         QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
             .encode(QStringLiteral("[ti:T]\r\n[00:01]") + chieu),
         "T",
         "",
         {{1, chieu}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SongResult read = ReadLrc(c.bytes);
        ASSERT_TRUE(read.song) << read.error.toStdString();
        EXPECT_EQ(read.song->title, c.title);
        EXPECT_EQ(read.song->author, c.author);
        // None of these files carries a title-time tag, so none is set.
        EXPECT_FALSE(read.song->titleTime);
        ExpectLines(*read.song, c.lines);
    }
}

TEST(LrcReader, LinesKnowWhereTheyCameFrom) {
    const SongResult read = ReadLrc("[ti:T]\n[00:09]b\n\n[00:02][00:10]a\n");
    ASSERT_TRUE(read.song);
    QList<int> sources;
    for (const LyricLine& line : read.song->lines)
        sources.append(line.sourceLine);
    EXPECT_EQ(sources, (QList<int>{4, 2, 4}));
}

TEST(LrcReader, RefusesWhatItCannotReadWithoutLoss) {
    struct Case {
        QByteArray bytes;
        const char* error;
    };
    // 2000 stamps before one 10000-character line would expand into about 20 million characters,
    // past the 16 MiB limit, though the input is only 30000 bytes.
    const QByteArray repeated = QByteArray("[00:01.00]").repeated(2000) + QByteArray(10000, 'x');
    // An empty file, blank lines or a lone UTF-8 mark all count as empty, and stamp errors name
    // the line and quote the stamp text.
    const Case cases[] = {
        {"", "the file is empty"},
        {"\r\n  \n\t", "the file is empty"},
        {"\xEF\xBB\xBF", "the file is empty"},
        {"[ti:x]\n[ar:y]", "no time stamps"},
        {"just text\nmore text", "no time stamps"},
        {"[00:01]a\n[1:xx]b", "line 2: broken time stamp \"[1:xx]\""},
        {"[99:99.99]a", "line 1: broken time stamp \"[99:99.99]\""},
        {"[00:01.1234]a", "line 1: broken time stamp"},
        {"[00:01", "line 1: broken time stamp \"[00:01\""},
        {"[1] First verse\nnothing else", "line 1: broken time stamp \"[1]\""},
        {"[00:01]a\nno stamp here\n[00:02]b", "line 2: lyric text without a time stamp"},
        {"[00:01]a\n[Chorus]", "line 2: lyric text without a time stamp"},
        {"[offset:abc]\n[00:01]a", "line 1: offset \"abc\" is not a whole number"},
        {"[offset:1.5]\n[00:01]a", "line 1: offset \"1.5\""},
        {repeated, "larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        const SongResult read = ReadLrc(c.bytes);
        EXPECT_FALSE(read.song) << c.bytes.left(40).toStdString();
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.error)))
            << c.bytes.left(40).toStdString() << " -> " << read.error.toStdString();
    }
}

Song sampleSong() {
    Song song;
    song.title = QString::fromUtf8("Câu hát");
    song.author = "Me";
    song.lines = {{20, "second"}, {std::nullopt, "untimed after second"}, {10.004, "first"}};
    return song;
}

TEST(LrcWriter, WritesTagsThenLinesInTimeOrder) {
    // Lines are sorted by time, the untimed one taking the time of the line before it, 20; tags
    // come first, CR LF ends every line, and the title is written in UTF-8.
    EXPECT_EQ(WriteLrc(sampleSong()), QString::fromUtf8("[ti:Câu hát]\r\n"
                                                        "[ar:Me]\r\n"
                                                        "[00:10.00]first\r\n"
                                                        "[00:20.00]second\r\n"
                                                        "[00:20.00]untimed after second\r\n")
                                          .toUtf8());
    Song bare;
    bare.lines = {{std::nullopt, "a"}, {std::nullopt, "line\nbreak"}};
    // With no line before it, an untimed line gets 00:00.00, and a line break inside a line
    // becomes a space.
    EXPECT_EQ(WriteLrc(bare), "[00:00.00]a\r\n[00:00.00]line break\r\n");
}

TEST(LrcWriter, NamesTheTitleTimeOnlyWhereTheReaderWouldNotFindIt) {
    struct Case {
        std::optional<double> titleTime;
        double firstLine;
        const char* tag; // empty: none
    };
    // The tag is written only when the title time differs from what the reader infers, the earlier
    // of 5 s and the first line. A title at 3 with a first line at 10 infers 5 and needs the tag,
    // and 5 with a first line at 2 infers 2 and needs it. 5.004 against 5 rounds to the same stamp
    // and needs none.
    const Case cases[] = {
        {std::nullopt, 10, ""},
        {5, 10, ""},
        {5.004, 10, ""},
        {2, 2, ""},
        {3, 10, "[sonvela-title:00:03.00]\r\n"},
        {5, 2, "[sonvela-title:00:05.00]\r\n"},
        {3, 2, "[sonvela-title:00:03.00]\r\n"},
    };
    for (const Case& c : cases) {
        Song song;
        song.titleTime = c.titleTime;
        song.lines = {{c.firstLine, "x"}};
        const QByteArray lrc = WriteLrc(song);
        SCOPED_TRACE(lrc.toStdString());
        EXPECT_EQ(lrc, QByteArray(c.tag) + FormatLrcStamp(c.firstLine).toLatin1() + "x\r\n");
        const SongResult read = ReadLrc(lrc);
        ASSERT_TRUE(read.song);
        EXPECT_NEAR(TitleTimeOf(*read.song), c.titleTime.value_or(std::min(5.0, c.firstLine)),
                    0.005);
    }
}

// A song file made in the maker, through LRC and back.
TEST(LrcRoundTrip, SongFileThroughLrcKeepsTextsAndTimes) {
    const QList<QByteArray> lines = {
        "3.5 </Title>",
        "0 " + Tcvn3::fromUnicode(QString::fromUtf8("Chiều về trên bến sông quê")),
        "12.5 it's \"quoted\" <b>not markup</b> 100% sure",
        "83.2716 [5 apples] & more",
        "83.2716 ",
        "3599.999 " + Tcvn3::fromUnicode(QString::fromUtf8("Gió đưa câu hát")),
        "7384.5 past two hours",
    };
    const QByteArray record =
        BuildSongRecord(Tcvn3::fromUnicode(QString::fromUtf8("Câu hát [1]")), "Me & you", lines);
    const SongResult original = ReadSongFile(record, QLocale::c());
    ASSERT_TRUE(original.song);

    // Record to Song, Song to LRC and back, then back to a record, so both LRC directions and both
    // record directions run.
    const SongResult throughLrc = ReadLrc(WriteLrc(*original.song));
    ASSERT_TRUE(throughLrc.song) << throughLrc.error.toStdString();
    const BytesResult written = WriteSongFile(*throughLrc.song, QLocale::c());
    ASSERT_TRUE(written.bytes) << written.error.toStdString();
    const SongRecord back = ParseSongRecord(*written.bytes);
    ASSERT_TRUE(back.wellFormed);

    EXPECT_EQ(back.title, Tcvn3::fromUnicode(QString::fromUtf8("Câu hát [1]")));
    EXPECT_EQ(back.author, "Me & you");
    ASSERT_EQ(back.lines.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines.at(i).toStdString());
        const QByteArray& was = lines.at(i);
        const QByteArray& is = back.lines.at(i);
        // Text after the first space must survive exactly, TCVN3 bytes and empty text included,
        // while times may drift by the LRC hundredth: 3599.999 comes back as 3600.
        EXPECT_EQ(is.mid(is.indexOf(' ')), was.mid(was.indexOf(' ')));
        EXPECT_NEAR(is.left(is.indexOf(' ')).toDouble(), was.left(was.indexOf(' ')).toDouble(),
                    0.01);
    }
}

} // namespace
