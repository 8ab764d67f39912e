// The playlist's search over 10,000 songs: one keystroke's filtering (the
// folded keys are made once, when the playlist opens), alone and with the
// list's rows shown or hidden and painted; and the keys' making itself.
#include "media/fakemediaplayer.h"
#include "player/mainwindow.h"
#include "player/playlistwindow.h"
#include "player/searchfold.h"
#include "songdata/songrecord.h"
#include "songdata/tcvn3.h"
#include "suite/programfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Every benchmark below uses these 10,000 titles, shared through SharedTitles.
constexpr int Songs = 10000;

// Titles made of Vietnamese words, all different.
QStringList Titles() {
    const QStringList words = {"Đừng",  "Làm", "Trái",  "Tim",  "Anh",  "Đau", "Mưa", "Hồng",
                               "Chiều", "Về",  "Trên",  "Bến",  "Sông", "Quê", "Hạ",  "Trắng",
                               "Ước",   "Mơ",  "Người", "Tình", "Xưa",  "Phố", "Nhớ", "Em"};
    QStringList titles;
    for (int i = 0; i < Songs; ++i) {
        QStringList title;
        // The four words are the base-24 digits of the index, lowest first: i = 25 gives 25 % 24 =
        // 1 "Làm", then 1 "Làm", then 0 "Đừng" twice, so "Làm Làm Đừng Đừng 25".
        for (int w = 0, n = i; w < 4; ++w, n /= int(words.size()))
            title << words[n % words.size()];
        titles << QStringLiteral("%1 %2").arg(title.join(QLatin1Char(' '))).arg(i);
    }
    return titles;
}

const QStringList& SharedTitles() {
    // Made once, on the first call, so building the titles stays out of every timing.
    static const QStringList titles = Titles();
    return titles;
}

// The queries of typing "dung lam": one a keystroke.
const QStringList Keystrokes = {"d", "du", "dun", "dung", "dung ", "dung l", "dung la", "dung lam"};

void BM_FoldTitles(benchmark::State& state) {
    for (auto _ : state) {
        // A new TitleSearch each iteration, so each setTitles does the whole folding of all 10,000
        // titles.
        TitleSearch search;
        search.setTitles(SharedTitles());
        benchmark::DoNotOptimize(search.size());
    }
}
BENCHMARK(BM_FoldTitles)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& state) {
    TitleSearch search;
    search.setTitles(SharedTitles());
    qsizetype k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.matches(Keystrokes[k]));
        // The queries are used in turn, so the time per keystroke is averaged over all eight
        // prefix lengths.
        k = (k + 1) % Keystrokes.size();
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

// The player with an archive of the titles and its playlist open.
struct OpenPlaylist {
    OpenPlaylist() {
        const QString archive = ProgramFiles::archive(dir.path());
        QDir().mkpath(archive);
        for (const QString& title : SharedTitles()) {
            // Each title becomes a file of its own name, with the title in TCVN3 inside its
            // record.
            QFile song(QDir(archive).filePath(title + QStringLiteral(".dat")));
            if (song.open(QIODevice::WriteOnly))
                song.write(EscapeSongRecord(BuildSongRecord(Tcvn3::fromUnicode(title), "Sonvela",
                                                            {"5.000000 </Title>"})) +
                           "\r\n/m.mid\r\n");
        }
        window = std::make_unique<MainWindow>(dir.path(), music, video);
        window->showPlaylist();
        // Keeps the last top-level PlaylistWindow; if none opened it stays nullptr, which each
        // benchmark checks before timing.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<PlaylistWindow*>(top))
                playlist = found;
        QCoreApplication::processEvents();
    }
    // The destructor body runs before the members are destroyed, so the playlist is deleted while
    // the main window and the folder still exist.
    ~OpenPlaylist() { delete playlist; }

    QTemporaryDir dir;
    FakeMediaPlayer music;
    FakeMediaPlayer video;
    std::unique_ptr<MainWindow> window;
    PlaylistWindow* playlist = nullptr;
};

void BM_PlaylistKeystroke(benchmark::State& state) {
    OpenPlaylist player;
    if (!player.playlist) {
        state.SkipWithError("the playlist did not open");
        return;
    }
    qsizetype k = 0;
    for (auto _ : state) {
        player.playlist->filter(Keystrokes[k]);
        QCoreApplication::processEvents(); // the list painted
        k = (k + 1) % Keystrokes.size();
    }
}
BENCHMARK(BM_PlaylistKeystroke)->Unit(benchmark::kMillisecond);

// The worst step: every row shown again after a narrow search.
void BM_PlaylistClearSearch(benchmark::State& state) {
    OpenPlaylist player;
    if (!player.playlist) {
        state.SkipWithError("the playlist did not open");
        return;
    }
    for (auto _ : state) {
        // The narrowing search and its paint are left out of the timing; only the step back to
        // every row, with its paint, is timed.
        state.PauseTiming();
        player.playlist->filter(QStringLiteral("dung lam trai tim"));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        player.playlist->filter(QString());
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PlaylistClearSearch)->Unit(benchmark::kMillisecond);

} // namespace
