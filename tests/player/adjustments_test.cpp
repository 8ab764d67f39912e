/*
 * Tests SoundAdjustments directly against a music fake, the player core and a recording view, with
 * no window. Each apply() call steps one adjustment. The class then pushes key, tempo and voice
 * removal to the music and the offset to the core, posts a notice to the view, and writes each
 * song title's key and the offset to the prefs file. The restart helper tears everything down and
 * builds it again on the same folder, so tests can check what survives in that file.
 */
#include "player/soundadjustments.h"
#include "playerfixture.h"
#include "prefsprint.h"
#include "suite/programfiles.h"

namespace {

using Step = SoundAdjustments::Step;

class Adjustments : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Built before start(), so it is in place when the first song is taken.
        adjustments = std::make_unique<SoundAdjustments>(prefsPath(), music, *core, view);
        start();
    }

    // The player closed (or killed) and started again on the same folder,
    // with `waiting` in the drop file.
    void restart(const QByteArray& waiting = {}) {
        // The adjustments object is dropped first because it was built on *core, which is replaced
        // two lines on.
        adjustments.reset();
        core->unload();
        core = std::make_unique<PlayerCore>(dir.path(), music, video, view);
        // Music settings go back to defaults as a fresh process would have them, so anything seen
        // after start() comes from the prefs file.
        music.setKey(0);
        music.setTempo(100);
        music.setVoiceRemoval(false);
        view.notices.clear();
        // A waiting song is written before start() so it is taken as the player starts.
        if (!waiting.isEmpty())
            writeFile("sonvela.dat", dropFile(song(waiting, "Me", fourLines()), "/music/x.mid"));
        adjustments = std::make_unique<SoundAdjustments>(prefsPath(), music, *core, view);
        start();
    }

    QString prefsPath() const { return ProgramFiles::playerPrefs(dir.path()); }
    PlayerPrefs onDisk() const { return ReadPlayerPrefs(prefsPath()); }

    void play(const QByteArray& title, const QByteArray& music = "/music/x.mid") {
        writeFile("sonvela.dat", dropFile(song(title, "Me", fourLines()), music));
        // Polls at once and fails the helper unless the intake took the title.
        core->intake().poll();
        ASSERT_EQ(core->intake().title(), title);
    }

    // A record the intake cannot parse, after which the first display line shows the read error.
    void playRejected() {
        writeFile("sonvela.dat",
                  dropFile("svl10|Bad|Record|5.000000 </Title>|%", "/music/bad.mid"));
        core->intake().poll();
        ASSERT_EQ(view.lines[0].text, "Error while reading lyric data !");
    }

    void apply(Step step, int times = 1) {
        for (int i = 0; i < times; ++i)
            adjustments->apply(step);
    }

    struct State {
        int key;
        int tempo;
        bool voiceRemoval;
        int offset;
    };

    // Checks the adjustments object against what reached the music and the core, so the value and
    // its effect must agree.
    void expectState(const State& s) {
        EXPECT_EQ(adjustments->key(), s.key);
        EXPECT_EQ(music.key(), s.key);
        EXPECT_EQ(music.tempo(), s.tempo);
        EXPECT_EQ(music.voiceRemoval(), s.voiceRemoval);
        EXPECT_EQ(core->lyricOffsetMs(), s.offset);
        EXPECT_EQ(adjustments->lyricOffsetMs(), s.offset);
    }

    std::unique_ptr<SoundAdjustments> adjustments;
};

TEST_F(Adjustments, StepsStayInTheirRangesAndShowANoteEachTime) {
    struct Row {
        Step step;
        int times;
        State after;
        QString note;
    };
    // Rows run in order on one song: key rises to +6 and holds for the extra steps, then falls
    // through 0 to -6; tempo steps of 10 stop at 50 and 150; two KeyUp steps at the end lift -6 to
    // -4.
    const std::vector<Row> table = {
        {Step::KeyUp, 1, {1, 100, false, 0}, "Key +1"},
        {Step::KeyUp, 7, {6, 100, false, 0}, "Key +6"},
        {Step::KeyDown, 6, {0, 100, false, 0}, "Key 0"},
        {Step::KeyDown, 1, {-1, 100, false, 0}, "Key -1"},
        {Step::KeyDown, 9, {-6, 100, false, 0}, "Key -6"},
        {Step::TempoDown, 1, {-6, 90, false, 0}, "Tempo 90 %"},
        {Step::TempoDown, 9, {-6, 50, false, 0}, "Tempo 50 %"},
        {Step::TempoUp, 12, {-6, 150, false, 0}, "Tempo 150 %"},
        {Step::TempoReset, 1, {-6, 100, false, 0}, "Tempo 100 %"},
        {Step::VoiceRemoval, 1, {-6, 100, true, 0}, "Voice off"},
        {Step::VoiceRemoval, 1, {-6, 100, false, 0}, "Voice on"},
        {Step::OffsetUp, 4, {-6, 100, false, 200}, "Offset +200 ms"},
        {Step::OffsetUp, 30, {-6, 100, false, 1000}, "Offset +1000 ms"},
        {Step::OffsetReset, 1, {-6, 100, false, 0}, "Offset 0 ms"},
        {Step::OffsetDown, 1, {-6, 100, false, -50}, "Offset -50 ms"},
        {Step::OffsetDown, 40, {-6, 100, false, -1000}, "Offset -1000 ms"},
        {Step::KeyUp, 2, {-4, 100, false, -1000}, "Key -4"},
    };
    play("Rain");
    for (const Row& row : table) {
        SCOPED_TRACE(row.note.toStdString());
        view.notices.clear();
        music.calls.clear();
        apply(row.step, row.times);
        expectState(row.after);
        // A notice is posted for every step, clamped or not.
        EXPECT_EQ(view.notices.size(), row.times);
        EXPECT_EQ(view.notices.last(), row.note);
        // The music hears of each change, and only of changes.
        const QString audio = QStringLiteral("audio=key %1 tempo %2 voiceRemoval %3")
                                  .arg(row.after.key)
                                  .arg(row.after.tempo)
                                  .arg(row.after.voiceRemoval ? 1 : 0);
        // No audio update means the step was an offset step, last in Step order from OffsetDown; a
        // call count at most equal to the steps shows that clamped steps send nothing.
        if (music.calls.isEmpty())
            EXPECT_TRUE(row.step >= Step::OffsetDown);
        else
            EXPECT_EQ(music.calls.last(), audio);
        EXPECT_LE(music.calls.size(), row.times);
    }
    // Written at each change: a player killed now loses nothing.
    EXPECT_EQ(onDisk().songKey("Rain"), -4);
    // The offset is stored on its own, not per song.
    EXPECT_EQ(onDisk().lyricOffsetMs, -1000);
}

// Key is remembered per title, while tempo and voice removal reset on every song, even the same
// one played twice.
TEST_F(Adjustments, KeyComesBackWithItsSongTempoAndVoiceStartAfresh) {
    play("Rain");
    apply(Step::KeyUp, 2);
    apply(Step::TempoDown);
    apply(Step::VoiceRemoval);
    expectState({2, 90, true, 0});

    view.notices.clear();
    play("Snow");
    expectState({0, 100, false, 0});
    EXPECT_TRUE(view.notices.isEmpty()); // sung in its own key: no note
    apply(Step::KeyDown);
    apply(Step::TempoUp);

    view.notices.clear();
    play("Rain");
    expectState({2, 100, false, 0});
    // Rain's stored +2 is announced as it comes back.
    EXPECT_EQ(view.notices, QStringList{"Key +2"});

    play("Snow");
    expectState({-1, 100, false, 0});
    play("Snow"); // the same song again: still its key, tempo afresh
    expectState({-1, 100, false, 0});

    // A rejected record plays in its own key, which nothing remembers.
    apply(Step::VoiceRemoval);
    // The rejected record resets the music to defaults, and the three KeyUp steps after it add
    // nothing on disk.
    playRejected();
    expectState({0, 100, false, 0});
    apply(Step::KeyUp, 3);
    EXPECT_EQ(onDisk().songKeys, (QList<PlayerPrefs::SongKey>{{"Rain", 2}, {"Snow", -1}}));
    play("Rain");
    expectState({2, 100, false, 0});

    // Music that is refused stops the song: no key goes to its title.
    writeFile("sonvela.dat", dropFile(song("Far", "Me", fourLines()), "ftp://far.example/f.mid"));
    // Music at an address the player refuses stops the song, so the next step is stored under no
    // title, and Far reads back as 0.
    core->intake().poll();
    ASSERT_EQ(view.lines[0].text, "This song's music cannot be played !");
    apply(Step::KeyUp);
    EXPECT_EQ(onDisk().songKey("Rain"), 2);
    EXPECT_EQ(onDisk().songKey("Far"), 0);
    play("Rain");

    // Back to 0: the song is forgotten.
    apply(Step::KeyDown, 2);
    // Stepping Rain from +2 back to 0 removes its entry rather than storing 0.
    EXPECT_EQ(onDisk().songKeys, (QList<PlayerPrefs::SongKey>{{"Snow", -1}}));
}

// Titles with quotes, slashes, brackets, backslashes and raw non-ASCII bytes each get their own
// key, 1 to 5, which must come back by exact title after a restart; the 200 ms offset survives,
// the tempo step does not.
TEST_F(Adjustments, KeysByTitleAndTheOffsetSurviveARestart) {
    const QList<QByteArray> titles = {
        "Rain", "AC/DC \"live\"", "Why? [1] *", "it's \\ ok", "\xb8\xcc \xd6 m\xa9\xd5 \xfe\xff",
    };
    const QList<QByteArray> music = {"/m/a.mid", "/m/b.mp3", "/m/c.ogg", "/m/d.wav",
                                     "https://example.com/e.mp3"};
    int key = 1;
    for (int i = 0; i < titles.size(); ++i) {
        play(titles[i], music[i]);
        apply(Step::KeyUp, key++);
    }
    apply(Step::OffsetUp, 4);
    apply(Step::TempoDown);

    // Rain waits in the drop file, so its +1 is restored and announced at start.
    restart("Rain");
    expectState({1, 100, false, 200});
    EXPECT_EQ(view.notices, QStringList{"Key +1"});
    key = 1;
    for (const QByteArray& title : titles) {
        // Hex in the trace keeps raw title bytes readable in a failure.
        SCOPED_TRACE(title.toHex().toStdString());
        // Played with the default music path: keys follow the title, not the music file.
        play(title);
        expectState({key++, 100, false, 200});
    }
    play("Never sung");
    expectState({0, 100, false, 200});
}

// Out-of-range values in a readable prefs file come back clamped, here key 6 and offset 1000; a
// file that is not JSON gives defaults, and the first change then writes a new file holding only
// that change.
TEST_F(Adjustments, ABadPrefsFileStartsFromDefaultsAndIsReplacedAtTheFirstChange) {
    writeFile("sonvela-prefs.json",
              "{\"lyricOffsetMs\": 4000, \"songKeys\": [{\"title\": \"5261696e\","
              " \"key\": 99}, {\"title\": \"??\", \"key\": 1}]}");
    restart("Rain");
    expectState({6, 100, false, 1000}); // clamped
    writeFile("sonvela-prefs.json", "\xff\xfe garbage");
    restart("Rain");
    expectState({0, 100, false, 0});
    apply(Step::KeyDown);
    const PlayerPrefs prefs = onDisk();
    EXPECT_EQ(prefs.songKeys, (QList<PlayerPrefs::SongKey>{{"Rain", -1}}));
    EXPECT_EQ(prefs.lyricOffsetMs, 0);
}

// Before any song a key step reaches the music but writes no prefs file, and the first song resets
// the key to 0.
TEST_F(Adjustments, NoSongYetChangesTheMusicButRemembersNothing) {
    apply(Step::KeyUp);
    expectState({1, 100, false, 0});
    EXPECT_FALSE(QFile::exists(prefsPath()));
    play("Rain");
    expectState({0, 100, false, 0});
}

// changed is emitted for each applied step, even an offset reset that leaves the offset at 0, and
// once more when a song is taken.
TEST_F(Adjustments, ChangedSignalsEachStepAndEachSong) {
    int changes = 0;
    QObject::connect(adjustments.get(), &SoundAdjustments::changed, [&changes] { ++changes; });
    apply(Step::TempoUp);
    apply(Step::OffsetReset);
    EXPECT_EQ(changes, 2);
    play("Rain");
    EXPECT_EQ(changes, 3);
}

} // namespace
