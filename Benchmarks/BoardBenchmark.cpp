/*
 * Times a position frame's way from the central's notification through the board manager to its
 * boardChanged signal.
 */
#include "board/ChessnutProtocol.h"
#include "support/ChessHelpers.h"
#include "support/rigs/BoardRig.h"

#include <benchmark/benchmark.h>

namespace {

/// Target: a new position decoded, logged and published within 50 microseconds, with the log full.
void positionNotification(benchmark::State &state)
{
    VirtualScheduler scheduler;
    BoardRig rig(scheduler);
    rig.connect();
    while (rig.manager.log().rowCount() < DeveloperLog::capacity)
        rig.manager.readBattery();

    // Counting starts once the log is full, so only the timed notifications are included.
    benchmark::IterationCount published = 0;
    QObject::connect(&rig.manager, &BoardManager::boardChanged, [&published] { ++published; });

    const QByteArray frames[] = {BoardRig::positionFrame(positionAfter("e2e4").grid()),
                                 BoardRig::positionFrame(positionAfter("d2d4").grid())};
    // Each publication flips the index, so the positions after e2e4 and d2d4 alternate. A frame
    // that is not published would be sent again and leave the count short of the iterations.
    for ([[maybe_unused]] auto iteration : state)
        rig.central.notify(ChessnutUUID::fenNotify, frames[published % 2]);

    if (published != state.iterations())
        state.SkipWithError("not every position was published");
}
BENCHMARK(positionNotification)->Unit(benchmark::kMicrosecond);

} // namespace
