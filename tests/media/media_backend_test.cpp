#include "media/qtmediaplayer.h"
#include "mediafixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString shippedVideo() {
    return qEnvironmentVariable("SONVELA_BIN_DIR") + QStringLiteral("/sonvela.wav");
}

// A medium made in the test (bytes set) or the shipped background video.
struct Medium {
    const char* label;
    const char* fileName;
    QByteArray (*bytes)();
    bool video;
};

QByteArray tone() {
    return wavTone(6);
}
QByteArray pianoSong() {
    return midiChords(0, 1, 100, 12);
}
QByteArray pianoSongRmid() {
    return rmidWrap(pianoSong());
}

const Medium kMedia[] = {
    {"Wav", "tone #1.wav", &tone, false},
    {"Midi", "chords.mid", &pianoSong, false},
    {"RiffMidiWithoutMediaName", "chords.dat", &pianoSongRmid, false},
    {"DefaultVideo", nullptr, nullptr, true},
};

class MediaPlayback : public ::testing::TestWithParam<Medium> {
protected:
    QString path() {
        const Medium& m = GetParam();
        if (!m.bytes)
            return shippedVideo();
        const QString file = dir.filePath(QString::fromUtf8(m.fileName));
        return writeBytes(file, m.bytes()) ? file : QString();
    }
    QTemporaryDir dir;
};

TEST_P(MediaPlayback, PositionFollowsTheClockAndStatesFollowTheControls) {
    const QString file = path();
    ASSERT_FALSE(file.isEmpty());
    if (!QFile::exists(file))
        GTEST_SKIP() << "the default background video " << file.toStdString()
                     << " has not been built; build the assets target first";

    QtMediaPlayer player(GetParam().video);
    player.setURL(file);
    EXPECT_EQ(player.URL(), file);
    EXPECT_EQ(player.playState(), MediaPlayer::Playing) << "URL put with autoStart plays at once";
    ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 0.2; }, 10000))
        << "position never advanced";
    EXPECT_EQ(player.currentPositionString(), QStringLiteral("00:00"));

    QElapsedTimer clock;
    clock.start();
    const double start = player.currentPosition();
    spin(1200);
    const double played = player.currentPosition() - start;
    EXPECT_NEAR(played, clock.elapsed() / 1000.0, 0.3);
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);

    player.pause();
    EXPECT_EQ(player.playState(), MediaPlayer::Paused);
    spin(200);
    const double held = player.currentPosition();
    spin(500);
    EXPECT_NEAR(player.currentPosition(), held, 0.05) << "position moved while paused";
    EXPECT_EQ(player.playState(), MediaPlayer::Paused);

    player.play();
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    EXPECT_TRUE(waitUntil([&] { return player.currentPosition() > held + 0.2; }, 5000))
        << "play after pause did not go on";

    player.stop();
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    player.play();
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    EXPECT_TRUE(waitUntil([&] { return player.currentPosition() > 0.1; }, 5000))
        << "play after stop did not start again";

    player.setURL(QString());
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(player.URL(), QString());
    spin(300);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(player.currentPosition(), 0.0);
    EXPECT_EQ(player.currentPositionString(), QString());
}

INSTANTIATE_TEST_SUITE_P(Media, MediaPlayback, ::testing::ValuesIn(kMedia),
                         [](const auto& info) { return std::string(info.param.label); });

// Files that cannot be played: the player must neither crash nor read playing.
struct BadFile {
    const char* label;
    const char* fileName;
    QByteArray bytes; // not written when null
};

class UnplayableMedia : public ::testing::TestWithParam<BadFile> {};

TEST_P(UnplayableMedia, ReadsStoppedAndStaysStopped) {
    QTemporaryDir dir;
    const BadFile& bad = GetParam();
    const QString file = dir.filePath(QString::fromUtf8(bad.fileName));
    if (!bad.bytes.isNull()) {
        ASSERT_TRUE(writeBytes(file, bad.bytes));
    }

    QtMediaPlayer player(true);
    player.setURL(file);
    EXPECT_TRUE(waitUntil([&] { return player.playState() == MediaPlayer::Stopped; }, 10000));
    spin(500);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(player.currentPosition(), 0.0);

    player.play();
    EXPECT_TRUE(waitUntil([&] { return player.playState() == MediaPlayer::Stopped; }, 10000));
    player.pause();
    player.stop();
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
}

QByteArray garbage() {
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i)
        bytes.append(char((i * 7919 + 13) % 251));
    return bytes;
}

const BadFile kBadFiles[] = {
    {"Missing", "absent.mp3", QByteArray()},
    {"Empty", "empty.wav", QByteArray("")},
    {"Garbage", "noise.mp3", garbage()},
    {"MidiHeaderThenGarbage", "broken.mid", QByteArray("MThd") + garbage()},
    {"TruncatedMidi", "short.mid", midiChords(0, 1, 100, 8).left(30)},
};

INSTANTIATE_TEST_SUITE_P(Files, UnplayableMedia, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.label); });

// The synthesiser's own level depends on the instruments by more than 20 dB;
// every MIDI song must come out peaking near -3 dBFS and never clip.
struct MidiLevelCase {
    const char* label;
    int program;
    int notes;
    int velocity;
};

class MidiLoudnessLevel : public ::testing::TestWithParam<MidiLevelCase> {};

TEST_P(MidiLoudnessLevel, PeaksNearMinusThreeDecibelsWithoutClipping) {
    QTemporaryDir dir;
    const MidiLevelCase& c = GetParam();
    const QString file = dir.filePath(QStringLiteral("song.mid"));
    ASSERT_TRUE(writeBytes(file, midiChords(c.program, c.notes, c.velocity, 8)));

    QtMediaPlayer player(false);
    player.setURL(file);
    ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 1.5; }, 10000));
    const double peak = player.outputPeak();
    RecordProperty("output_peak_dBFS",
                   QString::number(20 * std::log10(peak), 'f', 1).toStdString());
    EXPECT_GT(peak, 0.5) << "quieter than -6 dBFS";
    EXPECT_LE(peak, 0.71) << "louder than -3 dBFS";
}

const MidiLevelCase kMidiLevels[] = {
    {"LonePiano", 0, 1, 90},     // -34 dBFS from the synthesiser
    {"FullStrings", 48, 8, 127}, // +1 dBFS from the synthesiser
};

INSTANTIATE_TEST_SUITE_P(Songs, MidiLoudnessLevel, ::testing::ValuesIn(kMidiLevels),
                         [](const auto& info) { return std::string(info.param.label); });

// A policy under which no progress counts makes the real back end take the
// path of a stalled medium.
TEST(QtMediaPlayerStall, StalledMediumIsReopenedWithItsSettingsAndEndsStopped) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(writeBytes(file, wavTone(8)));

    QtMediaPlayer player(true);
    StallWatch::Policy policy;
    policy.stallMs = 2500;
    policy.minMoveMs = 3600 * 1000;
    player.setStallPolicy(policy);
    player.setVolume(30);
    player.setMute(true);
    player.setStretchToFit(true);
    player.setURL(file);
    ASSERT_TRUE(waitUntil([&] { return player.stallReopens() == 1; }, 10000));
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    EXPECT_EQ(player.URL(), file);
    EXPECT_EQ(player.volume(), 30);
    EXPECT_TRUE(player.mute());
    EXPECT_TRUE(player.autoStart());
    EXPECT_TRUE(player.stretchToFit());
    auto* picture = qobject_cast<QVideoWidget*>(player.videoWidget());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->aspectRatioMode(), Qt::IgnoreAspectRatio);

    // It goes on where it stood (at least 2.5 s in), not from the start.
    ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 0.0; }, 5000));
    EXPECT_GT(player.currentPosition(), 1.5);
    EXPECT_TRUE(waitUntil([&] { return player.playState() == MediaPlayer::Stopped; }, 15000))
        << "the medium did not end";
    spin(1500);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped) << "an ended medium was opened again";
    EXPECT_EQ(player.stallReopens(), 1) << "the second wait (5 s) outlasts the medium";
}

TEST(QtMediaPlayerStall, PausedOrPlayingMediumIsNeverReopened) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(writeBytes(file, wavTone(10)));

    QtMediaPlayer player(false);
    player.setURL(file);
    ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 0.5; }, 10000));
    player.pause();
    spin(200);
    const double held = player.currentPosition();
    spin(3500);
    EXPECT_EQ(player.playState(), MediaPlayer::Paused);
    EXPECT_NEAR(player.currentPosition(), held, 0.05);
    player.play();
    spin(3000);
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    EXPECT_GT(player.currentPosition(), held + 2.0);
    EXPECT_EQ(player.stallReopens(), 0);
}

TEST(QtMediaPlayerVideo, PressesOnThePictureBecomeMouseDownAndDoubleClick) {
    QtMediaPlayer player(true);
    QWidget window;
    window.resize(320, 240);
    QWidget* picture = player.videoWidget();
    ASSERT_NE(picture, nullptr);
    picture->setParent(&window);
    picture->setGeometry(10, 10, 200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QSignalSpy downs(&player, &MediaPlayer::mouseDown);
    QSignalSpy doubles(&player, &MediaPlayer::doubleClick);
    // Through the window, as the platform delivers them.
    const QPoint inside = picture->mapTo(&window, QPoint(100, 75));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inside);
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, inside, 400);
    ASSERT_EQ(downs.count(), 2);
    EXPECT_EQ(downs.at(0).at(0).toInt(), 1);
    EXPECT_EQ(downs.at(1).at(0).toInt(), 2);
    EXPECT_EQ(doubles.count(), 0);

    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, inside, 400);
    EXPECT_EQ(doubles.count(), 1);

    // Outside the picture nothing is reported.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(300, 220), 400);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(downs.count(), 3); // a double click starts with one press
}

TEST(QtMediaPlayerVideo, StretchAndFullScreenDriveThePicture) {
    QtMediaPlayer player(true);
    auto* picture = qobject_cast<QVideoWidget*>(player.videoWidget());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->aspectRatioMode(), Qt::KeepAspectRatio);
    player.setStretchToFit(true);
    EXPECT_TRUE(player.stretchToFit());
    EXPECT_EQ(picture->aspectRatioMode(), Qt::IgnoreAspectRatio);

    QWidget window;
    picture->setParent(&window);
    window.show();
    player.setFullScreen(true);
    EXPECT_TRUE(player.fullScreen());
    EXPECT_TRUE(picture->isFullScreen());
    player.setFullScreen(false);
    EXPECT_FALSE(player.fullScreen());
    EXPECT_EQ(picture->parentWidget(), &window) << "the picture left its window";
}

TEST(QtMediaPlayerVideo, DefaultVideoReachesThePicture) {
    const QString video = shippedVideo();
    if (!QFile::exists(video))
        GTEST_SKIP() << "the default background video " << video.toStdString()
                     << " has not been built; build the assets target first";
    QtMediaPlayer player(true);
    auto* picture = qobject_cast<QVideoWidget*>(player.videoWidget());
    ASSERT_NE(picture, nullptr);
    QSize frameSize;
    int frames = 0;
    QObject::connect(picture->videoSink(), &QVideoSink::videoFrameChanged,
                     [&](const QVideoFrame& frame) {
                         frameSize = frame.size();
                         ++frames;
                     });
    player.setMute(true);
    player.setStretchToFit(true);
    player.setURL(video);
    EXPECT_TRUE(waitUntil([&] { return frames >= 10; }, 10000)) << frames << " frames shown";
    EXPECT_FALSE(frameSize.isEmpty());
}

TEST(QtMediaPlayerVideo, PictureDestroyedWithItsWindowLeavesThePlayerWorking) {
    const QString video = shippedVideo();
    if (!QFile::exists(video))
        GTEST_SKIP() << "the default background video " << video.toStdString()
                     << " has not been built; build the assets target first";
    QtMediaPlayer player(true);
    {
        QWidget window;
        player.videoWidget()->setParent(&window);
        window.show();
        player.setURL(video);
        ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 0.2; }, 10000));
    }
    EXPECT_EQ(player.videoWidget(), nullptr);
    spin(300);
    player.setURL(video);
    EXPECT_TRUE(waitUntil([&] { return player.currentPosition() > 0.2; }, 10000));
    player.close();
    EXPECT_EQ(player.playState(), MediaPlayer::Undefined);
}

} // namespace
