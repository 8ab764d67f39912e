/*
 * Tests seeking in the current song through PlayerCore. seekBy moves the music position by a step
 * clamped to the song, seekToStart returns it to zero, and neither acts on a stopped or undefined
 * song. Each case sets up the fake music player through playAt and compares its call log. The file
 * also checks that a seek makes the next display tick due at once, and that the seek keys and the
 * tooltip agree.
 */
#include "player/seekkeys.h"
#include "playerfixture.h"

#include <QCoreApplication>

namespace {

class Seek : public PlayerFixture {
protected:
    // The log is cleared last, so only the seek's own position writes remain in it.
    void playAt(double position, double duration, int state = MediaPlayer::Playing) {
        music.setURL("/music/song.mp3");
        music.setDuration(duration);
        music.setPosition(position);
        music.setPlayState(state);
        music.calls.clear();
    }
};

TEST_F(Seek, MovesFiveSecondsWithinTheSong) {
    start();
    struct Case {
        double position;
        double duration;
        double by;
        double to;
    };
    // Positions clamp at zero below and at the duration above. A zero duration counts as unknown,
    // so 12.5 + 5 gives an unclamped 17.5.
    const Case cases[] = {
        {30, 200, 5, 35},   {30, 200, -5, 25},  {3, 200, -5, 0},    {0, 200, -5, 0},
        {197, 200, 5, 200}, {200, 200, 5, 200}, {12.5, 0, 5, 17.5}, // duration not known yet
    };
    for (const Case& c : cases) {
        playAt(c.position, c.duration);
        core->seekBy(c.by);
        EXPECT_EQ(music.calls, QStringList({QString("currentPosition=%1").arg(c.to)}))
            << c.position << " by " << c.by;
    }
    playAt(42, 200, MediaPlayer::Paused);
    core->seekToStart();
    EXPECT_EQ(music.calls, QStringList({"currentPosition=0"}));
}

TEST_F(Seek, AStoppedSongStaysAtItsStart) {
    start();
    for (const int state : {int(MediaPlayer::Stopped), int(MediaPlayer::Undefined)}) {
        playAt(0, 200, state);
        core->seekBy(5);
        core->seekToStart();
        EXPECT_EQ(music.countOf("currentPosition"), 0) << state;
    }
}

TEST_F(Seek, TheLinesFollowAtOnce) {
    writeFile("sonvela.dat", dropFile(song("Song", "Me", fourLines()), "/music/song.mp3"));
    start();
    music.setDuration(200);
    music.setPosition(12);
    QCoreApplication::processEvents(); // the tick due now
    EXPECT_EQ(view.lines[PlayerView::Upper].text, "Line one");
    EXPECT_EQ(view.lines[PlayerView::Lower].text, "Line two");
    ASSERT_GT(core->displayTimer.remainingTime(), 0);
    // The seek sets the remaining time to 0, so the tick is due now. At 17 s it puts line three on
    // the upper label while the lower label keeps line two.
    core->seekBy(5); // 17 s: line two is sung, line three comes next
    EXPECT_EQ(core->displayTimer.remainingTime(), 0);
    core->displayTick();
    EXPECT_EQ(view.lines[PlayerView::Upper].text, "Line three");
    EXPECT_EQ(view.lines[PlayerView::Lower].text, "Line two");
}

TEST(SeekKeys, AreLeftRightAndHomeAndTheTooltipNamesThem) {
    EXPECT_EQ(SeekKeys(),
              QList<QKeySequence>({QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right),
                                   QKeySequence(Qt::Key_Home)}));
    const QString tip = SeekToolTip();
    // Each key must appear in the tooltip in its native text, together with the 5 s step.
    for (const QKeySequence& key : SeekKeys())
        EXPECT_TRUE(tip.contains(key.toString(QKeySequence::NativeText))) << tip.toStdString();
    EXPECT_TRUE(tip.contains("5 s")) << tip.toStdString();
}

} // namespace
