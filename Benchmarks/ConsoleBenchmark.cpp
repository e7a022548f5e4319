#include "board/views/DevConsole.h"
#include "support/ChessHelpers.h"
#include "support/fakes/FakeDesktop.h"
#include "support/rigs/BoardRig.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

/// Target: with the log full, a burst of positions is listed, scrolled to and painted within a frame of 16 ms.
void appendToFullConsole(benchmark::State &state)
{
    VirtualScheduler scheduler;
    BoardRig rig(scheduler);
    rig.connect();
    const BoardGrid grids[] = {positionAfter("e2e4").grid(), positionAfter("d2d4").grid()};
    const auto movePieces = [&](qint64 times) {
        while (times-- > 0)
            rig.setUp(grids[rig.grid() == grids[0]]);
    };
    movePieces(DeveloperLog::capacity);

    FakeDesktop desktop;
    DevConsoleView console(rig.manager, desktop);
    console.resize(1150, 780);
    console.show();
    QCoreApplication::processEvents();

    for ([[maybe_unused]] auto iteration : state) {
        movePieces(state.range(0));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(appendToFullConsole)->Arg(1)->Arg(25)->Unit(benchmark::kMillisecond);

} // namespace
