// The player on the real media back end with music and background video
// that are missing or are no media at all: it takes the song, keeps
// ticking and closes. And at the end of the music the display goes back to
// the title and author line, whatever the music's format.
#include "faultfs.h"
#include "media/gstmediaplayer.h"
#include "player/playercore.h"
#include "qtprinters.h"
#include "songdata/songrecord.h"
#include "tests/media/mediafixtures.h"
#include "tests/player/recordingview.h"
#include "tests/support/testfiles.h"
#include "treesnapshot.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A null QByteArray means the file is not written at all; an empty one written from "" gives an
// empty file.
struct BadMedia {
    const char* name;
    const char* music; // file in the program folder
    QByteArray musicBytes;
    const char* video;
    QByteArray videoBytes;
};
void PrintTo(const BadMedia& c, std::ostream* os) {
    *os << c.name;
}

// Each case builds its own temporary program folder and real player.
class BadMediaTest : public ::testing::TestWithParam<BadMedia> {};

// Runs the event loop until `timer` has fired `count` times, or at most
// `limitMs`; true when it did.
bool waitForTicks(DisplayTimer& timer, int count, int limitMs) {
    QEventLoop loop;
    int seen = 0;
    // The loop is the connection's context, so the lambda is disconnected when the loop is
    // destroyed on return.
    QObject::connect(&timer, &DisplayTimer::timeout, &loop, [&] {
        if (++seen >= count)
            loop.quit();
    });
    // Caps the wait; because the loop is also its context, a timer still pending when the loop
    // ends never fires.
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Tells a quit caused by enough ticks apart from one caused by the limit.
    return seen >= count;
}

TEST_P(BadMediaTest, PlayerKeepsTickingAndTakesTheNextSong) {
    const BadMedia& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir prog(root.filePath("prog"));
    ASSERT_TRUE(prog.mkpath("."));
    const QString music = prog.filePath(c.music);
    const QString video = prog.filePath(c.video);
    // isNull is false for "", so an empty file is still written.
    if (!c.musicBytes.isNull()) {
        ASSERT_NO_FATAL_FAILURE(WriteFileBytes(music, c.musicBytes));
    }
    if (!c.videoBytes.isNull()) {
        ASSERT_NO_FATAL_FAILURE(WriteFileBytes(video, c.videoBytes));
    }
    // Settings that name the bad video; the song names the bad music.
    ASSERT_NO_FATAL_FAILURE(
        WriteFileBytes(prog.filePath("sonvela.ini"),
                       ".VnAvant\r\n 14.25 \r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n 49152 \r\n "
                       "16777215 \r\n 0 \r\n" +
                           video.toLocal8Bit() + "\r\n"));
    const QList<QByteArray> lines = {"5.000000 </Title>", "10 Line one"};
    ASSERT_NO_FATAL_FAILURE(WriteFileBytes(prog.filePath("sonvela.dat"),
                                           EscapeSongRecord(BuildSongRecord("Rain", "Me", lines)) +
                                               "\r\n" + music.toLocal8Bit() + "\r\n"));
    // Taken before the player starts, so everything the player writes counts as a change.
    const TreeSnapshot before = SnapshotTree(root.path());

    GstMediaPlayer musicPlayer(false);
    GstMediaPlayer videoPlayer(true);
    RecordingView view;
    PlayerCore core(prog.path(), musicPlayer, videoPlayer, view);
    core.initialize();
    core.load();
    // The song is taken even though its media are bad.
    ASSERT_EQ(core.intake().title(), "Rain");
    ASSERT_TRUE(core.displayTimer.isActive());

    // The display timer runs on while the back end fails.
    EXPECT_TRUE(waitForTicks(core.displayTimer, 3, 20000));
    // Waits until the music is no longer playing, since it cannot play these files.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return musicPlayer.playState() != MediaPlayer::Playing; }, 20000));
    EXPECT_EQ(view.lines[0].text, "Rain");
    EXPECT_EQ(view.lines[1].text, "Me");
    // The time shown follows the player's own position string.
    EXPECT_EQ(view.timeText, musicPlayer.currentPositionString());

    // The next song is taken as usual.
    ASSERT_NO_FATAL_FAILURE(WriteFileBytes(prog.filePath("sonvela.dat"),
                                           EscapeSongRecord(BuildSongRecord("Snow", "You", lines)) +
                                               "\r\n" + music.toLocal8Bit() + "\r\n"));
    // Polls directly instead of waiting for the poll timer.
    core.intake().poll();
    EXPECT_TRUE(waitForTicks(core.displayTimer, 2, 20000));
    EXPECT_EQ(view.lines[0].text, "Snow");
    // The drop file is used up once the song is taken.
    EXPECT_FALSE(QFile::exists(prog.filePath("sonvela.dat")));

    core.closeSequence();
    EXPECT_FALSE(core.displayTimer.isActive());
    // Only the drop file, the settings and the archive folder with a copy of each song may change.
    const QStringList allowed = {"prog/sonvela.dat", "prog/sonvela.ini", "prog/sonvex",
                                 "prog/sonvex/Rain.dat", "prog/sonvex/Snow.dat"};
    EXPECT_EQ(UnexpectedChanges(before, SnapshotTree(root.path()), allowed), QStringList());
}

// The first case leaves both files missing, the second writes noise, and the third writes a MIDI
// header followed by noise plus an empty video.
const BadMedia kBadMedia[] = {
    {"MissingMusicAndVideo", "gone.mp3", QByteArray(), "gone.webm", QByteArray()},
    {"NoiseAsMusicAndVideo", "noise.mp3", RandomBytes(31, 64 * 1024), "noise.webm",
     RandomBytes(32, 64 * 1024)},
    {"BrokenMidiAndEmptyVideo", "broken.mid", "MThd" + RandomBytes(33, 4096), "empty.webm", ""},
};

INSTANTIATE_TEST_SUITE_P(Faults, BadMediaTest, ::testing::ValuesIn(kBadMedia),
                         [](const auto& info) { return std::string(info.param.name); });

// Each entry of kSongEnds sets either bytes or encoder, never both.
struct SongEnd {
    const char* name;
    const char* music; // file in the program folder
    QByteArray (*bytes)();
    const char* encoder; // GStreamer chain making the file instead
};
void PrintTo(const SongEnd& c, std::ostream* os) {
    *os << c.name;
}

// Uses the same length value, 1.5, as encodeTone receives for the encoded formats.
QByteArray shortTone() {
    return wavTone(1.5);
}
QByteArray shortMidi() {
    return midiChords(0, 1, 100, 3);
}

class SongEndTest : public ::testing::TestWithParam<SongEnd> {};

TEST_P(SongEndTest, DisplayGoesBackToTheTitleWhenTheMusicEnds) {
    const SongEnd& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir prog(root.filePath("prog"));
    ASSERT_TRUE(prog.mkpath("."));
    const QString music = prog.filePath(c.music);
    // Writes the bytes directly, or else encodes through GStreamer and skips where that encoder is
    // not available.
    if (c.bytes) {
        ASSERT_NO_FATAL_FAILURE(WriteFileBytes(music, c.bytes()));
    } else if (!encodeTone(music, c.encoder, 1.5)) {
        GTEST_SKIP() << "GStreamer cannot encode with " << c.encoder;
    }
    // Short times, so the lyric appears and the music ends within the waits below.
    const QList<QByteArray> lines = {"0.200000 </Title>", "0.500000 Line one"};
    ASSERT_NO_FATAL_FAILURE(WriteFileBytes(prog.filePath("sonvela.dat"),
                                           EscapeSongRecord(BuildSongRecord("Rain", "Me", lines)) +
                                               "\r\n" + music.toLocal8Bit() + "\r\n"));

    GstMediaPlayer musicPlayer(false);
    GstMediaPlayer videoPlayer(true);
    RecordingView view;
    PlayerCore core(prog.path(), musicPlayer, videoPlayer, view);
    core.initialize();
    core.load();
    ASSERT_TRUE(core.displayTimer.isActive());

    ASSERT_TRUE(QTest::qWaitFor([&] { return view.lines[0].text == "Line one"; }, 10000))
        << "the lyric never showed";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return musicPlayer.playState() == MediaPlayer::Stopped; }, 15000))
        << "the music never ended";
    // Two ticks after the stop, so the display has caught up with the music's end.
    EXPECT_TRUE(waitForTicks(core.displayTimer, 2, 5000));
    EXPECT_EQ(view.lines[0].text, "Rain");
    EXPECT_EQ(view.lines[1].text, "Me");
    EXPECT_EQ(view.timeText, "00:00");
    // The display timer keeps running after the song ends.
    EXPECT_TRUE(core.displayTimer.isActive());
    core.closeSequence();
}

// Ogg and Mp3 are encoded at run time; only Wav and Midi are built from bytes.
const SongEnd kSongEnds[] = {
    {"Wav", "rain.wav", &shortTone, nullptr},
    {"Ogg", "rain.ogg", nullptr, "vorbisenc ! oggmux"},
    {"Mp3", "rain.mp3", nullptr, "lamemp3enc"},
    {"Midi", "rain.mid", &shortMidi, nullptr},
};

// Test names are the format names, for example
// "Music/SongEndTest.DisplayGoesBackToTheTitleWhenTheMusicEnds/Ogg".
INSTANTIATE_TEST_SUITE_P(Music, SongEndTest, ::testing::ValuesIn(kSongEnds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
