/*
 * Tests turning files on disk into songs the player can show. SongRequests pairs each lyric with
 * the music file that follows it, and FileBeside finds a partner with the same base name by suffix
 * order. OpenSong builds a drop file, or a refusal that names the file and the problem.
 * PlayerCore::openSongs plays the first song, archives all of them and queues the rest. Files sit
 * in a folder whose name holds brackets, wildcards and quotes, so every lookup meets pattern
 * characters.
 */
#include "../lyricformats/midibuilder.h"
#include "player/songopening.h"
#include "playerfixture.h"
#include "songdata/tcvn3.h"
#include "suite/dropfile.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

const QByteArray kLrc = "[ti:Đừng Làm Trái Tim Anh Đau]\n[ar:Sơn Tùng]\n"
                        "[00:12.50]Dòng một\n[00:15.00]Dòng hai\n";

// A karaoke MIDI file whose words track names the title and sings two lines.
QByteArray KarFile() {
    MidiTrack words;
    // The @T text carries the title that OpenSong is expected to read, as the karaoke case below
    // shows.
    words.text(0, "@KMIDI KARAOKE FILE").text(0, "@TMưa Hồng").text(0, "@TTrịnh");
    words.text(960, "\\Mưa ").text(120, "hồng").text(480, "/Trên ").text(120, "phố");
    return MidiFile(1, 480, {MidiTrack().name(0, "Seq"), words});
}

// The record and music of a drop file.
struct Dropped {
    SongRecord song;
    QString music;
};

Dropped Read(const QByteArray& dropFile) {
    const DropFile drop = ParseDropFile(dropFile);
    // The record is unescaped before it is parsed, and the music path is decoded from local 8-bit
    // bytes.
    return {ParseSongRecord(UnescapeSongRecord(drop.record)), QString::fromLocal8Bit(drop.music)};
}

class SongOpening : public PlayerFixture {
protected:
    // Files live in a folder whose name needs care in every lookup.
    QString at(const QString& name) const { return path(folder + "/" + name); }
    void put(const QString& name, const QByteArray& bytes = "music") const {
        // The folder is created on every put, so tests need no setup step.
        QDir().mkpath(path(folder));
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    const QString folder = QStringLiteral("Bài [hát] *?' \"mới\"");
};

TEST_F(SongOpening, PairsALyricWithTheMusicNamedAfterIt) {
    struct Case {
        const char* what;
        QStringList files;
        QList<QPair<QString, QString>> requests;
    };
    // A lyric pairs only with music that comes right after it. Music listed first stands alone,
    // and a .kar needs no partner. Relative paths resolve against the base folder, so '../m.opus'
    // from /w gives /m.opus.
    const Case cases[] = {
        {"one song", {"a.svl"}, {{"/w/a.svl", ""}}},
        {"lyric then music", {"a.lrc", "b.MP3"}, {{"/w/a.lrc", "/w/b.MP3"}}},
        {"music first: two songs", {"b.mp3", "a.lrc"}, {{"/w/b.mp3", ""}, {"/w/a.lrc", ""}}},
        {"a karaoke file is its own song",
         {"a.kar", "b.ogg"},
         {{"/w/a.kar", ""}, {"/w/b.ogg", ""}}},
        {"two lyrics", {"a.txt", "b.svl", "c.wav"}, {{"/w/a.txt", ""}, {"/w/b.svl", "/w/c.wav"}}},
        {"absolute paths stay", {"/x/a.svl", "../m.opus"}, {{"/x/a.svl", "/m.opus"}}},
    };
    for (const Case& c : cases) {
        QList<QPair<QString, QString>> got;
        for (const SongRequest& r : SongRequests(c.files, "/w"))
            got.append({r.file, r.music});
        EXPECT_EQ(got, c.requests) << c.what;
    }
}

TEST_F(SongOpening, FilesOfSeveralSongsNeverMixAndASongIsOpenedOnce) {
    for (const QString& name : {"A.svl", "A.mp3", "C.svl", "C.mp3", "Lone.lrc", "Free.ogg"})
        put(name);
    struct Case {
        const char* what;
        QStringList files;
        QList<QPair<QString, QString>> requests;
    };
    // With real files present, a lyric that has its own music beside it opens alone, and that
    // music is not offered to another lyric. A song named by both of its files opens once, under
    // whichever file comes first.
    const Case cases[] = {
        // As a file manager sorted by type hands them over.
        {"sorted by type",
         {"A.svl", "C.svl", "A.mp3", "C.mp3"},
         {{at("A.svl"), ""}, {at("C.svl"), ""}}},
        {"a song's music and lyric together", {"A.mp3", "A.svl"}, {{at("A.mp3"), ""}}},
        {"music without a lyric of its own is taken",
         {"Lone.lrc", "Free.ogg"},
         {{at("Lone.lrc"), at("Free.ogg")}}},
        {"the same file twice", {"A.svl", "A.svl"}, {{at("A.svl"), ""}}},
    };
    for (const Case& c : cases) {
        QList<QPair<QString, QString>> got;
        for (const SongRequest& r : SongRequests(c.files, path(folder)))
            got.append({r.file, r.music});
        EXPECT_EQ(got, c.requests) << c.what;
    }
}

TEST_F(SongOpening, FindsTheFileBesideInOrderWithAnyLetterCase) {
    put("Đêm [1]*.lrc");
    put("Đêm [1]*.WAV");
    put("Đêm [1]*.Ogg");
    put("Đêm [1]x.mp3"); // another base name
    put("đêm [1]*.mp3"); // another letter case of the base name
    // Suffix case is ignored but base-name case is not, so the lower-case đêm .mp3 is passed over
    // even though .mp3 comes first. The * is matched literally, so x.mp3 is not taken, and .ogg
    // wins over .wav by order.
    EXPECT_EQ(FileBeside(at("Đêm [1]*.lrc"), MusicSuffixes()), at("Đêm [1]*.Ogg"));
    EXPECT_EQ(FileBeside(at("Đêm [1]*.Ogg"), LyricSuffixes()), at("Đêm [1]*.lrc"));
    EXPECT_EQ(FileBeside(at("Đêm [1]*.lrc"), {"flac"}), QString());
    // A name copied with its marks apart still finds its partner.
    put(QStringLiteral("Bài ca.mp3").normalized(QString::NormalizationForm_D));
    EXPECT_EQ(FileBeside(at(QStringLiteral("Bài ca.lrc").normalized(QString::NormalizationForm_C)),
                         MusicSuffixes()),
              at(QStringLiteral("Bài ca.mp3").normalized(QString::NormalizationForm_D)));
}

TEST_F(SongOpening, MakesTheDropFileOfEachKindOfSong) {
    put("Anh.lrc", kLrc);
    put("Anh.mp3");
    put("Anh.ogg");
    put("Karaoke.kar", KarFile());
    put("Only.ogg");
    put("Only.TXT", "Một dòng\n");
    put("File.svl", BuildSongRecord("Title", "Author", {"5.000000 </Title>", "10 Line one"}));
    put("other music.wav");

    struct Case {
        const char* what;
        SongRequest request;
        QByteArray title;
        QList<QByteArray> lines;
        QString music;
    };
    // The title comes from the LRC ti tag, converted to TCVN3 bytes as the record holds it.
    const QByteArray lrcTitle = Tcvn3::fromUnicode(QString::fromUtf8("Đừng Làm Trái Tim Anh Đau"));
    // In the LRC case the stamps are rewritten as seconds, 00:12.50 becoming 12.5 and 00:15.00
    // becoming 15, after the title line at 5.
    const Case cases[] = {
        {"LRC: the music beside it, .mp3 before .ogg",
         {at("Anh.lrc"), {}},
         lrcTitle,
         {"5.000000 </Title>", "12.5 " + Tcvn3::fromUnicode("Dòng một"),
          "15 " + Tcvn3::fromUnicode("Dòng hai")},
         at("Anh.mp3")},
        {"music file: the lyric beside it", {at("Anh.ogg"), {}}, lrcTitle, {}, at("Anh.ogg")},
        {"karaoke MIDI: its own music",
         {at("Karaoke.kar"), {}},
         Tcvn3::fromUnicode(QString::fromUtf8("Mưa Hồng")),
         {},
         at("Karaoke.kar")},
        {"plain text named after its file, its music named .ogg",
         {at("Only.TXT"), {}},
         "Only",
         {},
         at("Only.ogg")},
        {"song file with its music named",
         {at("File.svl"), at("other music.wav")},
         "Title",
         {"5.000000 </Title>", "10 Line one"},
         at("other music.wav")},
    };
    for (const Case& c : cases) {
        const OpenedSong opened = OpenSong(c.request);
        ASSERT_EQ(opened.error, QString()) << c.what;
        const Dropped dropped = Read(opened.dropFile);
        EXPECT_TRUE(ParseDropFile(opened.dropFile).complete) << c.what;
        EXPECT_EQ(dropped.music, c.music) << c.what;
        EXPECT_TRUE(QFileInfo(dropped.music).isAbsolute()) << c.what;
        // An empty title or line list in a case means that part goes unchecked.
        if (!c.title.isEmpty()) {
            EXPECT_EQ(dropped.song.title, c.title) << c.what;
        }
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(dropped.song.lines, c.lines) << c.what;
        }
        // Every drop file that is made must also pass the record check.
        EXPECT_TRUE(CheckSongRecord(UnescapeSongRecord(ParseDropFile(opened.dropFile).record)))
            << c.what;
    }
}

TEST_F(SongOpening, RefusesNamingTheFileAndTheProblem) {
    put("NoMusic.lrc", kLrc);
    put("Lonely.mp3");
    put("Broken.lrc", "[00:01.00]ok\nno stamp here\n");
    put("Broken.mp3");
    put("Chinese.lrc", "[00:01.00]你好\n");
    put("Chinese.ogg");
    put("Picture.png");
    put("Named.svl", BuildSongRecord("Title", "Author", {"5.000000 </Title>"}));
    // A folder named like a music file, used to test the not-a-file refusal.
    QDir().mkpath(at("Folder.mp3"));

    struct Case {
        const char* what;
        SongRequest request;
        QStringList said; // parts of the message
    };
    // Each refusal names the file and the reason. A missing music partner also lists the accepted
    // suffixes in lookup order.
    const Case cases[] = {
        {"no music beside the lyric",
         {at("NoMusic.lrc"), {}},
         {"NoMusic.lrc", "no music file", ".mp3, .ogg, .opus, .flac, .m4a, .wav, .mid"}},
        {"no lyric beside the music", {at("Lonely.mp3"), {}}, {"Lonely.mp3", "no lyric file"}},
        {"a lyric that does not read", {at("Broken.lrc"), {}}, {"Broken.lrc", "line 2"}},
        {"a character TCVN3 cannot hold", {at("Chinese.lrc"), {}}, {"Chinese.lrc", "line 1", "你"}},
        {"unknown kind", {at("Picture.png"), {}}, {"Picture.png", "unknown kind"}},
        {"missing file", {at("Gone.svl"), {}}, {"Gone.svl", "does not exist"}},
        {"named music missing", {at("Named.svl"), at("Gone.mp3")}, {"Gone.mp3", "does not exist"}},
        {"music that is a folder",
         {at("Named.svl"), at("Folder.mp3")},
         {"Folder.mp3", "not a file"}},
    };
    for (const Case& c : cases) {
        const OpenedSong opened = OpenSong(c.request);
        EXPECT_TRUE(opened.dropFile.isEmpty()) << c.what;
        for (const QString& part : c.said)
            EXPECT_TRUE(opened.error.contains(part))
                << c.what << ": " << opened.error.toStdString() << " lacks " << part.toStdString();
    }
}

TEST_F(SongOpening, AnOpenedSongIsShownPlayedAndArchivedUnderItsTitle) {
    start();
    put("Anh.lrc", kLrc);
    put("Anh.mp3");
    // openSongs returns the refusals, empty here. The path is resolved against the base folder it
    // is given.
    EXPECT_EQ(core->openSongs({folder + "/Anh.lrc"}, dir.path()), QStringList());
    EXPECT_EQ(music.URL(), at("Anh.mp3"));
    EXPECT_EQ(view.songTitle, QString::fromUtf8("Đừng Làm Trái Tim Anh Đau"));
    EXPECT_TRUE(core->displayTimer.isActive());
    ASSERT_EQ(archive(), QStringList({QString::fromUtf8("Đừng Làm Trái Tim Anh Đau.dat")}));
    // The archive copy plays again as the drop file would.
    const Dropped kept = Read(readFile("sonvex/" + archive().first()));
    EXPECT_EQ(kept.music, at("Anh.mp3"));
    EXPECT_EQ(kept.song.lines.size(), 3);
}

TEST_F(SongOpening, ARefusalLeavesTheCurrentSongPlayingAndArchivesNothing) {
    writeFile("sonvela.dat", dropFile(song("Now", "Me", fourLines()), "/music/now.mid"));
    start();
    const QStringList archived = archive();
    const QString title = view.songTitle;
    const int urlPuts = music.countOf("URL=/music/now.mid");
    put("Bad.lrc", "[00:01.00]你好\n");
    put("Bad.mp3");

    // A refused batch leaves the drop-file song alone: no new URL, the same title and the same
    // archive.
    const QStringList refusals = core->openSongs({at("Bad.lrc"), at("Nothing.svl")}, {});
    ASSERT_EQ(refusals.size(), 2);
    EXPECT_TRUE(refusals[0].contains("Bad.lrc"));
    EXPECT_TRUE(refusals[1].contains("Nothing.svl"));
    EXPECT_EQ(music.URL(), "/music/now.mid");
    EXPECT_EQ(music.countOf("URL=/music/now.mid"), urlPuts);
    EXPECT_EQ(view.songTitle, title);
    EXPECT_EQ(archive(), archived);
}

TEST_F(SongOpening, SeveralSongsAreSungOneAfterAnother) {
    start();
    for (const char* name : {"One", "Two", "Three"}) {
        put(QString("%1.svl").arg(name),
            BuildSongRecord(name, "Author", {"5.000000 </Title>", "10 Line"}));
        put(QString("%1.mp3").arg(name));
    }
    const QStringList refusals =
        core->openSongs({at("One.svl"), at("Missing.svl"), at("Two.svl"), at("Three.svl")}, {});
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_EQ(music.URL(), at("One.mp3"));
    // The waiting songs are in the playlist at once.
    EXPECT_EQ(archive(), QStringList({"One.dat", "Three.dat", "Two.dat"}));
    EXPECT_EQ(core->songQueue().size(), 2);

    // Pausing and stopping by hand are no end.
    music.setPlayState(MediaPlayer::Paused);
    music.setPlayState(MediaPlayer::Playing);
    // A pause is not an end. stoppingByHand marks the coming Stopped as a user stop, so One stays
    // loaded.
    core->songQueue().stoppingByHand();
    music.setPlayState(MediaPlayer::Stopped);
    EXPECT_EQ(music.URL(), at("One.mp3"));

    music.setPlayState(MediaPlayer::Playing);
    // Stopped after Playing counts as the song's end and loads the next queued song.
    music.setPlayState(MediaPlayer::Stopped); // the end
    EXPECT_EQ(music.URL(), at("Two.mp3"));
    EXPECT_EQ(view.songTitle, "Two");
    // A second Stopped with no Playing in between still moves on, here to Three, which empties the
    // queue.
    music.setPlayState(MediaPlayer::Stopped);
    EXPECT_EQ(music.URL(), at("Three.mp3"));
    EXPECT_EQ(core->songQueue().size(), 0);
    // With the queue empty, the end of Three loads nothing further.
    music.setPlayState(MediaPlayer::Playing);
    music.setPlayState(MediaPlayer::Stopped);
    EXPECT_EQ(music.URL(), at("Three.mp3"));
}

TEST_F(SongOpening, ASongDroppedMeanwhileIsNoEndOfTheOneBefore) {
    start();
    for (const char* name : {"One", "Two"}) {
        put(QString("%1.svl").arg(name), BuildSongRecord(name, "Author", {"5.000000 </Title>"}));
        put(QString("%1.mp3").arg(name));
    }
    core->openSongs({at("One.svl"), at("Two.svl")}, {});
    // A drop file polled in the middle replaces One without taking from the queue, and its end
    // then starts Two.
    writeFile("sonvela.dat", dropFile(song("Web", "Me", fourLines()), "/w.mid"));
    core->intake().poll();
    EXPECT_EQ(music.URL(), "/w.mid");
    EXPECT_EQ(core->songQueue().size(), 1);
    music.setPlayState(MediaPlayer::Stopped); // the web song ends: the next one waiting
    EXPECT_EQ(music.URL(), at("Two.mp3"));
}

TEST(DroppedFiles, TakesTheLocalFilesOfADrop) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/songs/Đêm [1].lrc"), QUrl("https://example.com/a.mp3"),
                  QUrl::fromLocalFile("/songs/a?b*.kar")});
    // Only local file URLs are kept, in order and with their characters as given. A web URL, plain
    // text and a null pointer all give nothing.
    EXPECT_EQ(DroppedFiles(&data), QStringList({"/songs/Đêm [1].lrc", "/songs/a?b*.kar"}));
    QMimeData text;
    text.setText("/songs/a.lrc");
    EXPECT_EQ(DroppedFiles(&text), QStringList());
    EXPECT_EQ(DroppedFiles(nullptr), QStringList());
}

} // namespace
