// Lookup of the current line and record check/parse on large songs.
#include "songdata/songrecord.h"
#include "songdata/timedline.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

QList<QByteArray> makeLines(int count) {
    QList<QByteArray> lines;
    lines.reserve(count);
    lines.append("5.000000 </Title>");
    for (int i = 1; i < count; ++i)
        lines.append(QByteArray::number(5 + i * 2.5, 'g', 15) + " l\xd6i b\xb5i h\xb8t s\xe8 " +
                     QByteArray::number(i));
    return lines;
}

void HientaiAtLastLine(benchmark::State& state) {
    const QList<QByteArray> lines = makeLines(int(state.range(0)));
    // Past the last line's time: with 10 lines the last starts at 27.5 s and the lookup time is
    // 31.
    const double past = 5 + double(lines.size()) * 2.5 + 1;
    const QLocale locale;
    for (auto _ : state)
        benchmark::DoNotOptimize(hientai(past, lines, locale));
}
BENCHMARK(HientaiAtLastLine)->Arg(10)->Arg(1000)->Arg(100000);

// Worst case for the 1 ms display tick: every line scanned from the end.
void HientaiBeforeFirstLine(benchmark::State& state) {
    const QList<QByteArray> lines = makeLines(int(state.range(0)));
    const QLocale locale;
    for (auto _ : state)
        benchmark::DoNotOptimize(hientai(1, lines, locale));
}
BENCHMARK(HientaiBeforeFirstLine)->Arg(10)->Arg(500)->Arg(1000);

void CheckAndParse10000Lines(benchmark::State& state) {
    // The record is built once, outside the loop, so only the check and the parse are timed.
    const QByteArray record = BuildSongRecord("B\xb5i h\xb8t", "Quorvin", makeLines(10000));
    for (auto _ : state) {
        const bool ok = CheckSongRecord(record);
        benchmark::DoNotOptimize(ok);
        SongRecord song = ParseSongRecord(record);
        benchmark::DoNotOptimize(song);
    }
    // Each iteration handles the whole record, so the report shows throughput.
    state.SetBytesProcessed(state.iterations() * record.size());
}
BENCHMARK(CheckAndParse10000Lines);

} // namespace

BENCHMARK_MAIN();
