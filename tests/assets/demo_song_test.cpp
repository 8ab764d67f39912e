/*
 * Checks the shipped demo lyric against the demo MIDI file. Every row must encode to TCVN3. Every
 * row from the third on must carry a time with a decimal point that grows strictly, plus some
 * lyric text. The last time must come more than five seconds before the music ends.
 */
#include "midi_length.h"
#include "shipped_file.h"
#include "songdata/numbertext.h"
#include "songdata/tcvn3.h"
#include "songdata/timedline.h"

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// demo-song.txt: title, author line, the title line, then "<seconds> <lyric>".
TEST(DemoSongLyric, IsATimedTcvn3Lyric) {
    QString text = QString::fromUtf8(readAll(sourceFile("assets/demo/demo-song.txt")));
    // Only one trailing newline is removed, so a final empty row would still fail the time checks.
    if (text.endsWith('\n'))
        text.chop(1);
    const QStringList rows = text.split('\n');
    ASSERT_GE(rows.size(), 3 + 8);
    EXPECT_FALSE(rows[0].isEmpty());
    EXPECT_FALSE(rows[1].isEmpty());
    EXPECT_EQ(rows[2], "5.000000 </Title>");

    // Starting at -1 lets a first time of 0 pass the strictly-greater check.
    double previous = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString& row = rows[i];
        QList<char32_t> unencodable;
        const QByteArray bytes = Tcvn3::fromUnicode(row, &unencodable);
        EXPECT_TRUE(unencodable.isEmpty()) << row.toStdString();
        if (i < 2)
            continue;
        const QByteArray time = gettime(bytes);
        EXPECT_TRUE(time.contains('.')) << row.toStdString();
        const auto seconds = ReadNumber(time, QLocale::c());
        ASSERT_TRUE(seconds.has_value()) << row.toStdString();
        EXPECT_GT(*seconds, previous) << row.toStdString();
        EXPECT_FALSE(getloi(bytes).isEmpty()) << row.toStdString();
        previous = *seconds;
    }
    // The last line is sung before the music ends.
    const auto music = midiSeconds(readAll(shippedFile("demo.mid")));
    ASSERT_TRUE(music.has_value());
    EXPECT_LT(previous + 5, *music);
}

} // namespace
