// The web control stand-in's page reader on hostile pages: the time per
// byte must stay flat as the page grows.
#include "suite/snippetpage.h"
#include "suite/songcontrol.h"

#include <benchmark/benchmark.h>

namespace {

const QByteArray kObject =
    "<object classid='clsid:" + SongControl::classId().mid(1, 36).toLatin1() +
    "' id='UserControl12'>";

// The control followed by "<param " over and over, never closed.
QByteArray unclosedParams(qsizetype size) {
    QByteArray page = kObject;
    while (page.size() < size)
        page += "<param ";
    return page;
}

// A song record that is nothing but '&'.
QByteArray ampersandRecord(qsizetype size) {
    const QByteArray head = kObject + "<param name='nhacnen' value='a.mid'><param "
                                      "name='loibaihat' value='";
    const QByteArray tail = "'></object>";
    return head + QByteArray(std::max<qsizetype>(0, size - head.size() - tail.size()), '&') + tail;
}

// A page an HTML editor saved: every TCVN3 byte of the record written as a
// named reference.
QByteArray referencedRecord(qsizetype size) {
    QByteArray record = "SVL10|B&micro;i h&cedil;t|Quorvin|5.000000 </Title>";
    for (int i = 0; record.size() < size; ++i)
        record += "|" + QByteArray::number(6 + i) + " L&ouml;i b&micro;i h&cedil;t&#181;&#xB5;";
    return kObject + "<param name='nhacnen' value='a.mid'><param name='loibaihat' value='" +
           record + "|%'></object>";
}

template <QByteArray (*makePage)(qsizetype)> void ReadPage(benchmark::State& state) {
    const QByteArray page = makePage(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadSnippetPage(page));
    state.SetBytesProcessed(state.iterations() * page.size());
    state.SetComplexityN(page.size());
}

constexpr int64_t kSizes[] = {70 << 10, 280 << 10, 1 << 20, 4 << 20};

void sizes(benchmark::internal::Benchmark* b) {
    for (const int64_t size : kSizes)
        b->Arg(size);
    b->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

BENCHMARK(ReadPage<unclosedParams>)->Name("UnclosedParams")->Apply(sizes);
BENCHMARK(ReadPage<ampersandRecord>)->Name("AmpersandRecord")->Apply(sizes);
BENCHMARK(ReadPage<referencedRecord>)->Name("ReferencedRecord")->Apply(sizes);

} // namespace

BENCHMARK_MAIN();
