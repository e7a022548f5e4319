#include "support/ChessHelpers.h"

#include <benchmark/benchmark.h>

namespace {

/// Target: within ten times Stockfish's "go perft 5" on the same machine.
void perftFromStart(benchmark::State &state)
{
    qint64 nodes = 0;
    for ([[maybe_unused]] auto iteration : state)
        nodes += perft(ChessPosition::start(), 5);
    state.SetItemsProcessed(nodes);
}
BENCHMARK(perftFromStart)->Unit(benchmark::kMillisecond);

} // namespace
