/*
 * Tests ReadKar on MIDI files assembled in memory from MidiTrack events, at 480 ticks to a quarter
 * note. The cases cover the backslash and slash marks that start lines, titles from @T headers or
 * the track name, tempo changes from any track, repeated lyric events, encoding guesses, running
 * status, and ticks far into the song. Other tests check the errors for files that are not
 * karaoke, that damage keeps the lyric read so far, and TempoMap's tick-to-seconds sums.
 */
#include "lyricformats/karformat.h"
#include "lyricformats/tempomap.h"
#include "songdata/tcvn3.h"
#include "tests/lyricformats/midibuilder.h"
#include "tests/lyricformats/songlines.h"

namespace {

// 480 ticks a quarter note; 120 beats a minute: a tick is 1/960 s.
constexpr quint16 kDivision = 480;

// The first @T header gives the title and the second gives the author, as the first case expects.
MidiTrack karHeaders(const QByteArray& title, const QByteArray& artist) {
    MidiTrack words;
    words.text(0, "@KMIDI KARAOKE FILE").text(0, "@V0100").text(0, "@LENG");
    words.text(0, "@T" + title).text(0, "@T" + artist).text(0, "@IMade for a test");
    return words;
}

// A karaoke file with its music track and its words track.
QByteArray karFile(const MidiTrack& words, const MidiTrack& music = MidiTrack().name(0, "Seq")) {
    // A type 1 file with the music track first and the words second; the default music track is
    // named Seq, which becomes the title when no header gives one.
    return MidiFile(1, kDivision, {music, words});
}

TEST(KarReader, ReadsLyricsInTheKarConvention) {
    struct Case {
        const char* what;
        QByteArray file;
        QString title;
        QString author;
        QList<ExpectedLine> lines;
    };
    const QString chieu = QString::fromUtf8("Chiều về trên bến");
    const QByteArray chieuTcvn3 = Tcvn3::fromUnicode(chieu);
    // Times add up from deltas at 480 ticks a quarter: in the first case Hel at tick 960 is 1.0 s
    // and Good at 1680 ticks is 1.75 s. In the tempo case, tick 960 at 0.5 s a quarter is 1.0 s,
    // and the next 960 ticks at 0.25 s a quarter add 0.5 s for After. Later at 2880 follows 480
    // ticks at 0.25 s and 480 at 1.0 s, giving 2.75 s. The huge delta, 0x0FFFFFFF ticks, is
    // 279620.266 s.
    const Case cases[] = {
        {"syllables, line and paragraph marks",
         karFile(MidiTrack(karHeaders("Rain Song", "Me"))
                     .text(960, "\\Hel")
                     .text(120, "lo ")
                     .text(120, "world")
                     .text(480, "/Good")
                     .text(120, "bye")
                     .text(480, "\\Next ")
                     .text(240, "part")),
         "Rain Song",
         "Me",
         {{1.0, "Hello world"}, {1.75, "Goodbye"}, {2.375, "Next part"}}},
        {"a mark alone: the line starts at its first syllable",
         karFile(MidiTrack().text(0, "/").text(480, "late").text(0, " start")),
         "Seq",
         "",
         {{0.5, "late start"}}},
        {"tempo changes in any track",
         MidiFile(1, kDivision,
                  {MidiTrack().tempo(0, 500000).tempo(960, 250000),
                   MidiTrack().text(1920, "/After").text(960, "/Later"),
                   MidiTrack().tempo(2400, 1000000)}),
         "",
         "",
         {{1.5, "After"}, {2.75, "Later"}}},
        {"lyric events with CR line ends, title from the track name",
         karFile(MidiTrack().lyric(0, "Hel").lyric(240, "lo\r").lyric(240, "World\r")),
         "Seq",
         "",
         {{0, "Hello"}, {0.5, "World"}}},
        {"lyric given twice: once",
         karFile(MidiTrack()
                     .text(0, "/One")
                     .lyric(0, "/One")
                     .text(480, "/Two")
                     .lyric(0, "/Two")
                     .text(480, "/Three")
                     .lyric(0, "/Three"),
                 MidiTrack().text(0, "Copyright nobody").text(0, "Sequenced by nobody")),
         "",
         "",
         {{0, "One"}, {0.5, "Two"}, {1.0, "Three"}}},
        {"no marks at all: one event a line",
         karFile(MidiTrack().lyric(0, "Line one").lyric(480, "Line two")),
         "Seq",
         "",
         {{0, "Line one"}, {0.5, "Line two"}}},
        {"TCVN3 text, guessed",
         karFile(MidiTrack(karHeaders(Tcvn3::fromUnicode(QString::fromUtf8("Câu hát")),
                                      Tcvn3::fromUnicode(QString::fromUtf8("Nhạc sĩ"))))
                     .text(0, "\\" + chieuTcvn3.left(6))
                     .text(960, chieuTcvn3.mid(6))),
         QString::fromUtf8("Câu hát"),
         QString::fromUtf8("Nhạc sĩ"),
         {{0, chieu}}},
        {"UTF-8 text, guessed",
         karFile(MidiTrack(karHeaders("Title", "Artist")).text(0, "/" + chieu.toUtf8())),
         "Title",
         "Artist",
         {{0, chieu}}},
        {"running status (over meta events too), notes and system exclusive",
         karFile(MidiTrack()
                     .event(0, "\xC0\x05")
                     .event(0, "\x90\x3C\x40")
                     .event(10, "\x3E\x40")
                     .event(0, QByteArray("\xF0\x03\x7E\x7F\xF7", 5))
                     .text(470, "/Sung")
                     .event(0, "\x40\x40")
                     .event(0, "\x80\x3C\x40")
                     .text(480, "/Again")),
         "Seq",
         "",
         {{0.5, "Sung"}, {1.0, "Again"}}},
        {"a line blank once decoded is dropped",
         karFile(MidiTrack().text(0, "/Hello").text(480, "/\xA0")),
         "Seq",
         "",
         {{0, "Hello"}}},
        {"huge delta time",
         karFile(MidiTrack().text(0x0FFFFFFF, "/Late")),
         "Seq",
         "",
         {{279620.266, "Late"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SongResult read = ReadKar(c.file);
        ASSERT_TRUE(read.song) << read.error.toStdString();
        EXPECT_EQ(read.song->title, c.title);
        EXPECT_EQ(read.song->author, c.author);
        // Times must match within 1.1 ms, just over one tick of 1/960 s.
        ExpectLines(*read.song, c.lines, 0.0011);
    }
}

TEST(KarReader, AChosenEncodingOverridesTheGuess) {
    const QByteArray tcvn3 = Tcvn3::fromUnicode(QString::fromUtf8("Việt Nam đẹp"));
    const QByteArray file = karFile(MidiTrack().text(0, "/" + tcvn3));
    // Unforced, the reader guesses TCVN3; forced to Windows-1258, it decodes the same bytes that
    // way and reports confidence 1.0.
    const SongResult guessed = ReadKar(file);
    ASSERT_TRUE(guessed.song);
    EXPECT_EQ(guessed.encoding->encoding, TextEncoding::Tcvn3);
    EXPECT_EQ(guessed.song->lines.at(0).text, QString::fromUtf8("Việt Nam đẹp"));
    const SongResult chosen = ReadKar(file, TextEncoding::Windows1258);
    ASSERT_TRUE(chosen.song);
    EXPECT_EQ(chosen.song->lines.at(0).text, DecodeText(tcvn3, TextEncoding::Windows1258));
    EXPECT_EQ(chosen.encoding->confidence, 1.0);
}

TEST(KarReader, RefusesWhatIsNoKaraokeFile) {
    struct Case {
        QByteArray file;
        const char* error;
    };
    const QByteArray notes = MidiFile(0, kDivision, {MidiTrack().event(0, "\x90\x3C\x40")});
    // Each case names a part of the error text: files that are not MIDI, broken headers, type 2,
    // SMPTE and zero-tick timing, and files whose lyric is missing or blank once read.
    const Case cases[] = {
        {"", "not a MIDI file"},
        {"RIFF0000WAVE", "not a MIDI file"},
        {"MThd\0\0\0\6\0\1", "damaged MIDI file"},
        {MidiHeader(1, 1, kDivision).replace(7, 1, "\x40"), "damaged MIDI file"},
        {MidiFile(2, kDivision, {MidiTrack().text(0, "/a")}), "type 2"},
        {MidiFile(1, 0xE728, {MidiTrack().text(0, "/a")}), "SMPTE"},
        {MidiFile(1, 0, {MidiTrack().text(0, "/a")}), "0 ticks"},
        {notes, "no lyrics"},
        {karFile(karHeaders("Title", "Artist")), "no lyrics"},
        {karFile(MidiTrack().text(0, "/ ").text(0, "\\ \r ")), "no lyrics"},
        {karFile(MidiTrack().lyric(0, "\xFF\xFE").lyric(0, "\xA0")), "no lyrics"},
    };
    for (const Case& c : cases) {
        const SongResult read = ReadKar(c.file);
        EXPECT_FALSE(read.song) << c.error;
        EXPECT_TRUE(read.error.contains(QLatin1String(c.error))) << read.error.toStdString();
    }
}

TEST(KarReader, DamageEndsATrackButKeepsTheLyricBefore) {
    const MidiTrack words =
        MidiTrack(karHeaders("T", "A")).text(0, "/First").text(480, "/Second").text(480, "/Third");
    const QByteArray whole = karFile(words);
    // second is the offset of the second lyric's text, used to cut or alter the file just around
    // it.
    const qsizetype second = whole.indexOf("/Second");

    struct Case {
        const char* what;
        QByteArray file;
        QStringList lines;
    };
    QByteArray overlong = whole;
    // Sets the last track's length to far more than the file holds; the reader still takes all
    // three lines.
    overlong.replace(whole.lastIndexOf("MTrk") + 4, 4, BigEndian(0x7FFFFFFF, 4));
    QByteArray noStatus = whole;
    // These bytes go in three bytes before the second lyric's text and start with a data byte
    // where a status is needed, so the track ends after First.
    noStatus.insert(second - 3, QByteArray("\x00\x3C\x40", 3)); // a data byte after a meta event
    const Case cases[] = {
        {"cut inside the second syllable", whole.left(second + 3), {"First"}},
        {"track length past the end", overlong, {"First", "Second", "Third"}},
        {"data byte without a status", noStatus, {"First"}},
        {"a chunk of another kind",
         whole + "XTRA" + BigEndian(3, 4) + "abc",
         {"First", "Second", "Third"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SongResult read = ReadKar(c.file);
        ASSERT_TRUE(read.song) << read.error.toStdString();
        QStringList lines;
        for (const LyricLine& line : read.song->lines)
            lines.append(line.text);
        EXPECT_EQ(lines, c.lines);
    }

    // Cut anywhere, the file gives a prefix of its lyric or an error; never more.
    for (qsizetype size = 0; size <= whole.size(); ++size) {
        const SongResult read = ReadKar(whole.left(size));
        if (!read.song)
            continue;
        ASSERT_LE(read.song->lines.size(), 3) << size;
        double previous = 0;
        for (const LyricLine& line : read.song->lines) {
            ASSERT_GE(*line.time, previous) << size;
            previous = *line.time;
        }
    }
}

TEST(TempoMap, CountsEachStretchAtItsOwnTempo) {
    // 100 ticks a quarter; changes given out of order, two at one tick.
    const TempoMap map(100, {{200, 250000}, {100, 1000000}, {200, 2000000}});
    struct Case {
        quint64 tick;
        double seconds;
    };
    const Case cases[] = {
        {0, 0}, {50, 0.25}, {100, 0.5}, {150, 1.0}, {200, 1.5}, {300, 3.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(map.seconds(c.tick), c.seconds, 1e-9) << c.tick;
    // With no changes the same default applies: 960 ticks at 480 a quarter is two quarters, 1.0 s.
    EXPECT_NEAR(TempoMap(480, {}).seconds(960), 1.0, 1e-9);
}

} // namespace
