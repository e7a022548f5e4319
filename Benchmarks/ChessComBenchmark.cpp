#include "support/rigs/SessionRig.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

/// Target: well within a frame. A page whose clock shows tenths posts the whole game four times a second.
void chessComClockTickAt200Plies(benchmark::State &state)
{
    SessionRig rig;
    rig.session.settings.platform.set(GamePlatform::chesscom);
    rig.session.chessCom.page();

    QRandomGenerator random(1);
    ChessComState page{.loggedIn = true, .board = true, .mode = "playing", .playingAs = 1, .blackClock = "5:00"};
    for (const PlayedMove &played : replay(randomGame(random, 200)))
        page.sans << englishSAN(played.san());

    int tick = 0;
    for ([[maybe_unused]] auto iteration : state) {
        page.whiteClock = QString::number(++tick);
        rig.web.page->post(page);
    }
    state.counters["plies"] = rig.game().ply();
}
BENCHMARK(chessComClockTickAt200Plies)->Unit(benchmark::kMillisecond);

} // namespace
