#include "support/ChessHelpers.h"
#include "support/rigs/CourseRig.h"

#include <benchmark/benchmark.h>

namespace {

/// From the board's notification to the trainer's decision, in the worst case: deep in a line, on a position that is
/// compared with every earlier one and every legal move before it turns out to be none of them. Target: under 1 ms.
void trainerDecidesBoardChange(benchmark::State &state)
{
    const QString moves = "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d3 d7d6 e1g1 e8g8 f1e1 a7a6";
    CourseRig rig;
    rig.board.connect();
    rig.course.lines = {lineOf("long", moves + " c4b3 c5a7")};
    rig.recall("long");
    rig.play(moves);
    rig.board.remove(sq("a1"));

    Piece stray = 'r';
    for ([[maybe_unused]] auto iteration : state) {
        stray = stray == 'r' ? 'n' : 'r';
        rig.board.place(sq("h8"), stray);
    }
    if (rig.unit().ply != 14 || rig.unit().mismatch != squares("a1 h8"))
        state.SkipWithError("the trainer did not follow the board");
}
BENCHMARK(trainerDecidesBoardChange)->Unit(benchmark::kMicrosecond);

} // namespace
