/*
 * Tests the player preferences: a lyric offset in milliseconds, and per-song keys indexed by raw
 * title bytes. WritePlayerPrefs stores them as JSON and ReadPlayerPrefs reads them back. The tests
 * check that any byte sequence survives the round trip, and that setSongKey clamps keys, forgets a
 * title on key zero and keeps entries with the oldest change first under a size cap. Malformed,
 * oversized or unreadable files must give defaults or clamped values. Each test uses its own
 * temporary folder, and the file path comes from ProgramFiles.
 */
#include "prefsprint.h"
#include "suite/programfiles.h"

#include "../support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using SongKey = PlayerPrefs::SongKey;

class Prefs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString file() const { return ProgramFiles::playerPrefs(dir.path()); }

    QTemporaryDir dir;
};

// Titles are TCVN3 bytes, and a page may put any byte in one.
const QList<QByteArray> AwkwardTitles = {
    "Rain",
    "AC/DC",
    "Say \"hi\" \\ 'there'",
    "Why? [live] *",
    "a]b[",
    "\xb8\xcc \xd6 m\xa9\xd5", // TCVN3 letters
    QByteArray("tab\there\r\nNUL\0end", 17),
    "\x80\x81\xfe\xff",
    "{\"title\": \"x\", \"key\": 6}",
    QByteArray(PlayerPrefs::kMaxTitleBytes, '\xff'),
};

TEST_F(Prefs, AnyTitleRoundTripsThroughTheFile) {
    PlayerPrefs prefs;
    prefs.setLyricOffsetMs(-350);
    // Keys run from -6 up, skipping 0 because key zero forgets a song: the ten titles get -6 to
    // -1, then 1 to 4.
    int key = -6;
    for (const QByteArray& title : AwkwardTitles) {
        ASSERT_TRUE(prefs.setSongKey(title, key)) << title.toHex().toStdString();
        key = key == -1 ? 1 : key + 1;
    }
    ASSERT_TRUE(WritePlayerPrefs(file(), prefs));
    const PlayerPrefs read = ReadPlayerPrefs(file());
    EXPECT_EQ(read, prefs);
    EXPECT_EQ(read.lyricOffsetMs, -350);
    key = -6;
    for (const QByteArray& title : AwkwardTitles) {
        EXPECT_EQ(read.songKey(title), key) << title.toHex().toStdString();
        key = key == -1 ? 1 : key + 1;
    }
    // Lookups compare bytes exactly: "rain" does not find "Rain", and "AC" does not find "AC/DC".
    EXPECT_EQ(read.songKey("rain"), 0); // bytes, not letters
    EXPECT_EQ(read.songKey("AC"), 0);
}

TEST_F(Prefs, TheFileIsJsonWithHexTitlesOldestChangeFirst) {
    PlayerPrefs prefs;
    prefs.setLyricOffsetMs(200);
    prefs.setSongKey("A/B", 2);
    prefs.setSongKey("Z", -1);
    prefs.setSongKey("A/B", 3); // changed again: now the latest
    // Changing a title again moves it to the end, so the order runs from the oldest change to the
    // latest.
    EXPECT_EQ(prefs.songKeys, (QList<SongKey>{{"Z", -1}, {"A/B", 3}}));
    const QByteArray text = FormatPlayerPrefs(prefs);
    EXPECT_TRUE(text.contains("\"lyricOffsetMs\": 200")) << text.toStdString();
    // Titles are written as lowercase hex: "Z" is 5a and "A/B" is 412f42, and Z comes first in the
    // text.
    EXPECT_LT(text.indexOf("\"5a\""), text.indexOf("\"412f42\"")) << text.toStdString();
}

TEST_F(Prefs, KeysAreClampedAndKeyZeroForgetsTheSong) {
    PlayerPrefs prefs;
    // Keys clamp to the range -6 to 6, so 99 stores 6 and -99 stores -6.
    EXPECT_TRUE(prefs.setSongKey("Up", 99));
    EXPECT_TRUE(prefs.setSongKey("Down", -99));
    EXPECT_EQ(prefs.songKey("Up"), 6);
    EXPECT_EQ(prefs.songKey("Down"), -6);
    EXPECT_FALSE(prefs.setSongKey("Up", 7)); // still 6: nothing changed
    // Setting key 0 removes "Up", leaving only "Down".
    EXPECT_TRUE(prefs.setSongKey("Up", 0));
    EXPECT_EQ(prefs.songKeys, (QList<SongKey>{{"Down", -6}}));
    // An empty title, or one a byte longer than kMaxTitleBytes, is refused and changes nothing.
    EXPECT_FALSE(prefs.setSongKey("", 2));
    EXPECT_FALSE(prefs.setSongKey(QByteArray(PlayerPrefs::kMaxTitleBytes + 1, 'x'), 2));
    EXPECT_EQ(prefs.songKeys.size(), 1);
    // The lyric offset clamps to ±1000 ms.
    prefs.setLyricOffsetMs(5000);
    EXPECT_EQ(prefs.lyricOffsetMs, 1000);
    prefs.setLyricOffsetMs(-5000);
    EXPECT_EQ(prefs.lyricOffsetMs, -1000);
}

// However many songs come, the file stays readable: the oldest go.
TEST_F(Prefs, AFullFileOfLongestTitlesStillReadsBack) {
    PlayerPrefs prefs;
    prefs.setLyricOffsetMs(-1000);
    // Each title is its number padded on the left with 0x80 bytes to the full length. The five
    // oldest, 0 to 4, are dropped, so title 5 is the first left, and the file still fits within
    // kMaxFileBytes.
    for (qsizetype i = 0; i < PlayerPrefs::kMaxSongs + 5; ++i) {
        QByteArray title =
            QByteArray::number(i).rightJustified(PlayerPrefs::kMaxTitleBytes, '\x80');
        prefs.setSongKey(title, -6);
    }
    ASSERT_EQ(prefs.songKeys.size(), PlayerPrefs::kMaxSongs);
    // The literal is split so that "5" is not read as part of the \x80 hex escape.
    EXPECT_TRUE(prefs.songKeys.first().title.endsWith("\x80"
                                                      "5"));
    ASSERT_TRUE(WritePlayerPrefs(file(), prefs));
    EXPECT_LE(QFileInfo(file()).size(), PlayerPrefs::kMaxFileBytes);
    EXPECT_EQ(ReadPlayerPrefs(file()), prefs);
}

struct BadFile {
    const char* what;
    QByteArray content;
    int offset;
    QList<SongKey> keys;
};

const QByteArray GoodEntry = R"({"title": "4142", "key": 2})"; // "AB"

TEST_F(Prefs, BadFilesGiveDefaultsOrClampedValues) {
    // This text reads as offset 150 with "AB" at key 2; the table below cuts it and wraps it.
    const QByteArray good = "{\"lyricOffsetMs\": 150, \"songKeys\": [" + GoodEntry + "]}";
    // A value of the wrong type is ignored, and an out-of-range offset is clamped; 149.6 rounds to
    // 150. Any bad entry is skipped while good entries in the same list remain. A title must be
    // non-empty, even-length ASCII hex of at most 2×kMaxTitleBytes digits. Keys clamp to ±6, a
    // zero key drops the title, and the latest entry for a title wins.
    const std::vector<BadFile> table = {
        {"empty", "", 0, {}},
        {"garbage", "\x89PNG\r\n\x1a\n\0\0", 0, {}},
        {"truncated", good.left(good.size() - 5), 0, {}},
        {"array at the top", "[" + good + "]", 0, {}},
        {"offset a text", R"({"lyricOffsetMs": "150"})", 0, {}},
        {"offset true", R"({"lyricOffsetMs": true})", 0, {}},
        {"offset too late", R"({"lyricOffsetMs": 99999})", 1000, {}},
        {"offset too early", R"({"lyricOffsetMs": -1e300})", -1000, {}},
        {"offset fraction", R"({"lyricOffsetMs": 149.6})", 150, {}},
        {"keys an object", R"({"songKeys": {"4142": 2}})", 0, {}},
        {"keys a text", R"({"songKeys": "4142"})", 0, {}},
        {"entry not an object",
         "{\"songKeys\": [7, \"x\", null, " + GoodEntry + "]}",
         0,
         {{"AB", 2}}},
        {"title not hex", R"({"songKeys": [{"title": "zz", "key": 2}]})", 0, {}},
        {"title odd length", R"({"songKeys": [{"title": "414", "key": 2}]})", 0, {}},
        {"title with other digits",
         "{\"songKeys\": [{\"title\": \"41\u0661\u0662\", \"key\": 2}]}",
         0,
         {}},
        {"title hex with blanks", R"({"songKeys": [{"title": "41 42", "key": 2}]})", 0, {}},
        {"title empty", R"({"songKeys": [{"title": "", "key": 2}]})", 0, {}},
        {"title a number", R"({"songKeys": [{"title": 4142, "key": 2}]})", 0, {}},
        {"title too long",
         "{\"songKeys\": [{\"title\": \"" + QByteArray(2 * PlayerPrefs::kMaxTitleBytes + 2, 'a') +
             "\", \"key\": 2}]}",
         0,
         {}},
        {"key a text", R"({"songKeys": [{"title": "4142", "key": "2"}]})", 0, {}},
        {"key missing", R"({"songKeys": [{"title": "4142"}]})", 0, {}},
        {"key too high", R"({"songKeys": [{"title": "4142", "key": 40}]})", 0, {{"AB", 6}}},
        {"key too low", R"({"songKeys": [{"title": "4142", "key": -40}]})", 0, {{"AB", -6}}},
        {"key zero", R"({"songKeys": [{"title": "4142", "key": 0}]})", 0, {}},
        {"the latest entry of a title holds",
         R"({"songKeys": [{"title": "4142", "key": 2}, {"title": "43", "key": 1},)"
         R"( {"title": "4142", "key": -3}]})",
         0,
         {{"C", 1}, {"AB", -3}}},
        {"a later key zero forgets",
         R"({"songKeys": [{"title": "4142", "key": 2}, {"title": "4142", "key": 0}]})",
         0,
         {}},
        {"upper-case hex", R"({"songKeys": [{"title": "C0FF", "key": 1}]})", 0, {{"\xc0\xff", 1}}},
        {"unknown members are ignored",
         "{\"version\": 9, \"lyricOffsetMs\": 50, \"songKeys\": [" + GoodEntry + "]}",
         50,
         {{"AB", 2}}},
        {"deeply nested", QByteArray(5000, '[') + QByteArray(5000, ']'), 0, {}},
    };
    for (const BadFile& row : table) {
        SCOPED_TRACE(row.what);
        WriteFileBytes(file(), row.content);
        const PlayerPrefs prefs = ReadPlayerPrefs(file());
        EXPECT_EQ(prefs.lyricOffsetMs, row.offset);
        EXPECT_EQ(prefs.songKeys, row.keys);
    }
}

TEST_F(Prefs, FilesThatCannotBeReadGiveDefaults) {
    EXPECT_EQ(ReadPlayerPrefs(file()), PlayerPrefs()); // missing

    // Larger than the limit, though well formed.
    QByteArray huge = "{\"lyricOffsetMs\": 300, \"songKeys\": [" + GoodEntry;
    // GoodEntry is repeated until the text passes kMaxFileBytes. The file is still well formed,
    // yet it must read as defaults.
    while (huge.size() <= PlayerPrefs::kMaxFileBytes)
        huge += ", " + GoodEntry;
    huge += "]}";
    WriteFileBytes(file(), huge);
    EXPECT_EQ(ReadPlayerPrefs(file()), PlayerPrefs());
    ASSERT_TRUE(QFile::remove(file()));

    // A folder, and a pipe nobody writes to (never opened, so no wait).
    ASSERT_TRUE(QDir().mkdir(file()));
    EXPECT_EQ(ReadPlayerPrefs(file()), PlayerPrefs());
    EXPECT_FALSE(WritePlayerPrefs(file(), PlayerPrefs()));
    ASSERT_TRUE(QDir().rmdir(file()));
    // The folder is replaced by a named pipe with mode 0600 at the same path.
    ASSERT_EQ(mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
    EXPECT_EQ(ReadPlayerPrefs(file()), PlayerPrefs());
}

} // namespace
