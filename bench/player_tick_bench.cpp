// One display tick (the display timer, `Timer1`) of the player's window with its real labels,
// offscreen, for a song of 500 lines.
#include "media/fakemediaplayer.h"
#include "player/mainwindow.h"
#include "songdata/songrecord.h"
#include "suite/programfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int LineCount = 500;
constexpr double LineSeconds = 3.0;

// A 500-line song with TCVN3 lyrics, in a drop file.
QByteArray dropFile() {
    QList<QByteArray> lines = {"5.000000 </Title>"};
    for (int i = 1; i < LineCount; ++i)
        lines << QByteArray::number(5 + i * LineSeconds) +
                     " Chi\xD2u v\xD2 tr\xAAn b\xD5n s\xABng qu\xAA " + QByteArray::number(i);
    return EscapeSongRecord(BuildSongRecord("C\xA9u h\xB8t", "Sonvela", lines)) + "\r\n/m.mid\r\n";
}

struct Player {
    Player() {
        QFile drop(ProgramFiles::dropFile(dir.path()));
        if (drop.open(QIODevice::WriteOnly))
            drop.write(dropFile());
        drop.close();
        window = std::make_unique<MainWindow>(dir.path(), music, video);
        window->start();
        window->show();
        music.setPlayState(MediaPlayer::Playing);
    }
    QTemporaryDir dir;
    FakeMediaPlayer music;
    FakeMediaPlayer video;
    std::unique_ptr<MainWindow> window;
};

const double SongEnd = 5 + LineCount * LineSeconds;

// The position moves on by a millisecond per tick, as while a song plays.
void BM_DisplayTickPlaying(benchmark::State& state) {
    Player player;
    double position = 0;
    for (auto _ : state) {
        position += 0.001;
        if (position > SongEnd)
            position = 0;
        player.music.setPosition(position);
        player.window->core().displayTick();
    }
}
BENCHMARK(BM_DisplayTickPlaying);

// Position fixed at `range(0)` seconds: nothing on screen changes.
void BM_DisplayTickAt(benchmark::State& state) {
    Player player;
    player.music.setPosition(double(state.range(0)));
    for (auto _ : state)
        player.window->core().displayTick();
}
BENCHMARK(BM_DisplayTickAt)->Arg(1)->Arg(int(SongEnd / 2))->Arg(int(SongEnd) + 10);

// Every tick crosses a line time: both labels change text and colour.
void BM_DisplayTickLineChange(benchmark::State& state) {
    Player player;
    const double middle = 5 + (LineCount / 2) * LineSeconds;
    bool before = false;
    for (auto _ : state) {
        before = !before;
        player.music.setPosition(before ? middle - 0.5 : middle + 0.5);
        player.window->core().displayTick();
    }
}
BENCHMARK(BM_DisplayTickLineChange);

} // namespace
