/*
 * Tests the song record format "SVL10|title|author|line|...|%": building it, escaping ' as #39 and
 * " as #34, unescaping, the quick acceptance check, and parsing into title, author and lines with
 * a wellFormed flag.
 */
#include "songdata/songrecord.h"

#include <gtest/gtest.h>

namespace {

using Lines = QList<QByteArray>;

TEST(SongRecord, BuildWritesFieldsInOrderWithoutLineEnd) {
    EXPECT_EQ(BuildSongRecord("Rain", "Me", {"5.000000 </Title>", "12.5 Hello"}),
              "SVL10|Rain|Me|5.000000 </Title>|12.5 Hello|%");
    // Even an empty song keeps the three bars and the terminator.
    EXPECT_EQ(BuildSongRecord("", "", {}), "SVL10|||%");
}

TEST(SongRecord, EscapeAndUnescape) {
    const QByteArray raw = "SVL10|Don't say \"no\"|#39 and #34|%";
    const QByteArray escaped = EscapeSongRecord(raw);
    EXPECT_EQ(escaped, "SVL10|Don#39t say #34no#34|#39 and #34|%");
    // The number sign is not escaped, so a literal "#39" comes back as '.
    EXPECT_EQ(UnescapeSongRecord(escaped), "SVL10|Don't say \"no\"|' and \"|%");
}

TEST(SongRecord, Check) {
    struct Case {
        QByteArray record;
        bool accepted;
    };
    // Acceptance depends only on the upper-case "SVL10" prefix and a length of at least 27 bytes,
    // not counting a trailing line end. For example, the fifth case is 28 bytes with CRLF but 26
    // without, so it is refused.
    const Case cases[] = {
        {"SVL10|||5.000000 </Title>|%", true},    // the shortest song, 27 characters
        {"SVL10|||5.000000 </Title>|", false},    // 26 characters
        {"svl10|||5.000000 </Title>|%", false},   // magic is upper case
        {"SVL10#||5.000000 </Title>|%", true},    // sixth character not examined
        {"SVL10|||5.00000 </Title>|\r\n", false}, // a line end does not make it longer
        {"SVL10|||5.000000 </Title>|%\r\n", true}, {"", false}, {"SVL1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckSongRecord(c.record), c.accepted) << c.record.toStdString();
}

TEST(SongRecord, EscapedRecordIsCheckedAfterUnescaping) {
    const QByteArray raw = BuildSongRecord("It's", "\"A\"", {"5.000000 </Title>"});
    ASSERT_TRUE(CheckSongRecord(raw));
    EXPECT_TRUE(CheckSongRecord(UnescapeSongRecord(EscapeSongRecord(raw))));
}

// The sixth character is skipped whatever it is, and fields split on every "|". The last field,
// when a single character, is dropped as the terminator. Empty lines, "%" inside lines and a
// trailing LF or CRLF are handled.
TEST(SongRecord, Parse) {
    struct Case {
        QByteArray record;
        QByteArray title;
        QByteArray author;
        Lines lines;
    };
    const Case cases[] = {
        {"SVL10|||5.000000 </Title>|%", "", "", {"5.000000 </Title>"}},
        {"SVL10#Title|Author|5.000000 </Title>|%", "Title", "Author", {"5.000000 </Title>"}},
        {"SVL10|T|A|5 x|12 y|", "T", "A", {"5 x", "12 y"}},  // no terminator
        {"SVL10|T|A|5 x|12 y|Z", "T", "A", {"5 x", "12 y"}}, // any single last character
        {"SVL10|T|A|5 x||12 y|%", "T", "A", {"5 x", "", "12 y"}},
        {"SVL10|T|A|5 x|9 100% sure|%", "T", "A", {"5 x", "9 100% sure"}},
        // A "|" inside the title shifts every later field.
        {"SVL10|Ti|tle|Auth|5 x|%", "Ti", "tle", {"Auth", "5 x"}},
        // A text editor's line end after the record.
        {"SVL10|T|A|5 x|%\r\n", "T", "A", {"5 x"}},
        {"SVL10|T|A|5 x|%\n", "T", "A", {"5 x"}},
    };
    for (const Case& c : cases) {
        const SongRecord song = ParseSongRecord(c.record);
        SCOPED_TRACE(c.record.toStdString());
        EXPECT_TRUE(song.wellFormed);
        EXPECT_EQ(song.title, c.title);
        EXPECT_EQ(song.author, c.author);
        EXPECT_EQ(song.lines, c.lines);
    }
}

// A record is flagged when it lacks a final bar or its last field is longer than one character.
// Whatever was read is still returned, with such a field kept as a line.
TEST(SongRecord, MalformedRecordsAreFlaggedAndKeepWhatWasRead) {
    struct Case {
        QByteArray record;
        QByteArray title;
        QByteArray author;
        Lines lines;
    };
    const Case cases[] = {
        {"SVL10|a title without any bar at all", "a title without any bar at all", "", {}},
        {"SVL10|Title|an author without a bar", "Title", "an author without a bar", {}},
        {"SVL10|T|A|5.000000 </Title>|12 last%", "T", "A", {"5.000000 </Title>", "12 last%"}},
        {"SVL10|T|A|5.000000 </Title>|%junk", "T", "A", {"5.000000 </Title>", "%junk"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        ASSERT_TRUE(CheckSongRecord(c.record));
        const SongRecord song = ParseSongRecord(c.record);
        EXPECT_FALSE(song.wellFormed);
        EXPECT_EQ(song.title, c.title);
        EXPECT_EQ(song.author, c.author);
        EXPECT_EQ(song.lines, c.lines);
    }
}

// Every byte except "|" survives building, escaping, unescaping and parsing. The author "#39 #34"
// comes back as ' and " because "#" is never escaped. The trailing empty line is kept.
TEST(SongRecord, RoundTripKeepsEveryByte) {
    QByteArray title;
    for (int b = 0; b < 256; ++b)
        if (b != '|')
            title.append(char(b));
    const Lines lines = {"5.000000 </Title>", "12.5 \xb5 \xd6 it's \"quoted\"", ""};
    const QByteArray raw = BuildSongRecord(title, "#39 #34", lines);
    const SongRecord song = ParseSongRecord(UnescapeSongRecord(EscapeSongRecord(raw)));
    EXPECT_TRUE(song.wellFormed);
    EXPECT_EQ(song.title, title);
    EXPECT_EQ(song.author, "' \"");
    EXPECT_EQ(song.lines, lines);
}

} // namespace
