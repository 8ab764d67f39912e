// What a page can make the player do with a huge song: a title of a
// megabyte made an archive name, and the display of a record of two million
// lines (its intake once, then a tick while it plays).
#include "common/wholefile.h"
#include "media/fakemediaplayer.h"
#include "player/archivename.h"
#include "player/mainwindow.h"
#include "songdata/linetimes.h"
#include "songdata/songrecord.h"
#include "songdata/timedline.h"
#include "suite/programfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A title of `range(0)` characters, Vietnamese letters and refused ones.
void BM_ArchiveNameOfHugeTitle(benchmark::State& state) {
    QString title;
    while (title.size() < state.range(0))
        title += QStringLiteral("Câu hát/bên sông: ");
    title.truncate(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ArchiveFileName(title, FileNameRules::Posix));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ArchiveNameOfHugeTitle)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();

QList<QByteArray> songLines(int count) {
    QList<QByteArray> lines = {"5.000000 </Title>"};
    for (int i = 1; i < count; ++i)
        lines << QByteArray::number(5 + i) + " l";
    return lines;
}

// The line lookup of one tick, with the times read once per song and with
// the scan from the end that reads them again at every tick.
void BM_CurrentLineReadOnce(benchmark::State& state) {
    const QList<QByteArray> lines = songLines(int(state.range(0)));
    const LineTimes times(lines);
    for (auto _ : state)
        benchmark::DoNotOptimize(times.current(7.5));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CurrentLineReadOnce)->RangeMultiplier(8)->Range(1 << 9, 1 << 21)->Complexity();

void BM_CurrentLineScan(benchmark::State& state) {
    const QList<QByteArray> lines = songLines(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(hientai(7.5, lines));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CurrentLineScan)->RangeMultiplier(8)->Range(1 << 9, 1 << 18)->Complexity();

// Short lines, so that two million of them stay below the drop file's limit;
// their times rise and fall again every 90 lines.
QByteArray dropFileOf(int lineCount) {
    QList<QByteArray> lines = {"5.000000 </Title>"};
    for (int i = 1; i < lineCount; ++i)
        lines << QByteArray::number(6 + i % 90) + " l";
    const QByteArray drop =
        EscapeSongRecord(BuildSongRecord("Huge", "Page", lines)) + "\r\n/m.mid\r\n";
    if (drop.size() > kMaxSongFileBytes)
        qFatal("the benchmark's drop file is over the limit");
    return drop;
}

// The player's window taking a two-million-line drop file at its poll.
void BM_IntakeOfTwoMillionLines(benchmark::State& state) {
    const QByteArray drop = dropFileOf(2'000'000);
    QTemporaryDir dir;
    FakeMediaPlayer music;
    FakeMediaPlayer video;
    MainWindow window(dir.path(), music, video);
    window.start();
    for (auto _ : state) {
        QFile file(ProgramFiles::dropFile(dir.path()));
        if (!file.open(QIODevice::WriteOnly) || file.write(drop) != drop.size())
            state.SkipWithError("cannot write the drop file");
        file.close();
        window.core().intake().poll();
        if (window.core().intake().lines().size() != 2'000'000)
            state.SkipWithError("the song was not taken");
    }
}
BENCHMARK(BM_IntakeOfTwoMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);

// One display tick of that song while it plays, the position moving on.
void BM_DisplayTickOfTwoMillionLines(benchmark::State& state) {
    QTemporaryDir dir;
    QFile file(ProgramFiles::dropFile(dir.path()));
    if (file.open(QIODevice::WriteOnly))
        file.write(dropFileOf(2'000'000));
    file.close();
    FakeMediaPlayer music;
    FakeMediaPlayer video;
    MainWindow window(dir.path(), music, video);
    window.start();
    music.setPlayState(MediaPlayer::Playing);
    double position = 0;
    for (auto _ : state) {
        position += 0.001;
        music.setPosition(position);
        window.core().displayTick();
    }
}
BENCHMARK(BM_DisplayTickOfTwoMillionLines);

} // namespace
