/*
 * Plays whole games through a LichessController by handling the board as a person would and then
 * letting virtual time pass. The constructor prepares settings and devices before the session
 * exists. Once a start method has begun a game, play() queues the engine's replies and alternates
 * between move() and followOpponent(), choosing by whose turn game() reports.
 */
#include "support/rigs/SessionRig.h"

#include "chess/MoveDetection.h"
#include "support/Testing.h"

#include <gtest/gtest.h>

SessionRig::SessionRig(const std::function<void(SessionRig &)> &before, bool boardAtHand)
    : session(board.manager, history, services(before, boardAtHand))
{}

SessionServices SessionRig::services(const std::function<void(SessionRig &)> &before, bool boardAtHand)
{
    EXPECT_TRUE(waitUntil([this] { return !history.isReading(); }));
    if (boardAtHand)
        board.connect();
    board.prefs.set("localEngine", LocalEngine::stockfish(1500).key());
    // `session` is the last member of the struct, so all the others already stand while this runs
    // and `before` may use them; the session itself may not be touched yet.
    if (before)
        before(*this);
    return {scheduler, board.prefs, engines, clock.central, speech, sounds, desktop, keychain, network, web, random};
}

void SessionRig::waitFor(const std::function<bool()> &condition)
{
    // Ten minutes of virtual time, so at most 60,000 steps of 10 ms.
    const auto limit = scheduler.now() + 10min;
    while (!condition() && scheduler.now() < limit)
        wait(10ms);
    EXPECT_TRUE(condition()) << "waited in vain after " << game().moves.join(' ').toStdString();
}

void SessionRig::startTraining()
{
    session.settings.trainingMode.set(true);
    session.startGame();
    wait(0ms);
}

void SessionRig::startPlainGame(TimeControl time)
{
    session.settings.trainingMode.set(false);
    session.settings.localTime.set(time);
    session.startGame();
    wait(0ms);
}

void SessionRig::move(const QString &uci)
{
    const ChessPosition before = game().position;
    board.play(before, uci);
    // A rook that may be the first half of a castling waits longer for its king.
    const auto move = before.moveFromUCI(uci);
    wait(move && castlingBegunBy(before, *move) ? kingFollowsRook : 700ms);
}

void SessionRig::followOpponent()
{
    waitFor([this] { return game().isMyTurn(); });
    if (const auto pending = game().pendingOpponent)
        board.play(pending->before, pending->move.uci());
}

void SessionRig::play(const QString &moves)
{
    const QStringList list = uciList(moves);
    const QStringList expected = game().moves + list;
    // The opponent has every second move, from index 1 if the user is to move and otherwise from
    // 0. With "e2e4 e7e5 g1f3" on the user's turn, only e7e5 is queued.
    for (qsizetype index = game().isMyTurn() ? 1 : 0; index < list.size(); index += 2)
        engines.replies << list[index];

    for (const QString &uci : list) {
        if (game().isMyTurn())
            move(uci);
        else
            followOpponent();
    }
    EXPECT_EQ(game().moves.join(' ').toStdString(), expected.join(' ').toStdString());
}

void SessionRig::makeBlunder(const QString &uci, const QString &better)
{
    const ChessPosition &now = game().position;
    engines.verdicts[now.fen()] = {.best = better};
    // The score is seen from White's side: a blunder by White gives -500, one by Black 500.
    engines.verdicts[now.applying(now.moveFromUCI(uci).value()).fen()] = {.whiteCentipawns =
                                                                              now.whiteToMove ? -500 : 500};
}

void SessionRig::touch(const QString &square, Scheduler::Duration held)
{
    board.lift(sq(square));
    wait(held);
    board.put(sq(square));
}

void PrintTo(const BoardSync &sync, std::ostream *out)
{
    *out << "kind " << int(sync.kind) << " \"" << (sync.text + sync.squares.join(' ')).toStdString() << '"';
}
