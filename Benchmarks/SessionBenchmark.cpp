#include "support/rigs/SessionRig.h"

#include <benchmark/benchmark.h>

namespace {

/// A training game after 200 plies, with the user to move.
struct LongGame : SessionRig
{
    LongGame()
    {
        QStringList moves;
        while (moves.size() < 200 || positionAfter(moves.join(' ')).legalMoves().isEmpty())
            moves = randomGame(random, 200);
        startTraining();
        play(moves.join(' '));
        session.settings.coachEnabled.set(false);
    }
};

/// Target: under 1 ms. A stray piece is the worst case: it is compared with every move and every earlier position.
void boardChangeAtPly200(benchmark::State &state)
{
    LongGame game;
    Piece stray = 'Q';
    for ([[maybe_unused]] auto iteration : state)
        game.board.place(sq("e4"), stray = stray == 'Q' ? '?' : 'Q');
}
BENCHMARK(boardChangeAtPly200)->Unit(benchmark::kMicrosecond);

/// Target: under 3 ms for one state; each round has two, a move and its takeback.
void twoGameStatesAtPly200(benchmark::State &state)
{
    LongGame game;
    game.engines.think = [](const auto &) { return FakeEngines::Verdict{.best = "(none)", .time = 24h * 365}; };
    const ChessPosition position = game.game().position;
    for ([[maybe_unused]] auto iteration : state) {
        for (const ChessPosition &shown : {position.applying(position.legalMoves().first()), position}) {
            game.board.setUp(shown.grid());
            game.wait(700ms);
        }
    }
}
BENCHMARK(twoGameStatesAtPly200)->Unit(benchmark::kMicrosecond);

} // namespace
