#include "history/GameHistory.h"
#include "support/FakeEngines.h"
#include "support/Records.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

/// The application data of someone who has played for years: 5,000 analysed games of 80 plies.
QString yearsOfGames()
{
    static const QTemporaryDir folder;
    if (QDir(folder.path()).isEmpty())
        storeAnalysedGames(folder.path(), 5000, 80);
    return folder.path();
}

double allocatedMegabytes()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Target: under 1 s and under 100 MB.
void loadHistory(benchmark::State &state)
{
    const QString folder = yearsOfGames();
    VirtualScheduler time;
    FakeEngines engines(time);
    for ([[maybe_unused]] auto iteration : state) {
        const double before = allocatedMegabytes();
        const GameHistory history(time, engines, folder);
        state.counters["MB"] = allocatedMegabytes() - before;
        state.counters["games"] = static_cast<double>(history.records().size());
    }
}
BENCHMARK(loadHistory)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
