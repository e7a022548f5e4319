/*
 * Plays random games with a careless user and unreliable engines and checks that the session
 * survives them. Each round starts some kind of game, fumbles with pieces, clock and settings for
 * up to 150 steps, and now and then puts the board right to prove that play can go on. It then
 * ends the game and checks the stored record, the LEDs and the engine count. One ClumsyPlayer
 * plays several games on the same rig, so whatever a game leaves behind meets the next one.
 */
#include "session/SessionTest.h"

#include <QScopedValueRollback>

namespace {

// Castling touches four squares, two for the king and two for the rook; other moves touch two, or
// three when a pawn is taken en passant.
bool isCastling(const ChessPosition &position, ChessMove move)
{
    return position.touchedSquares(move).size() == 4;
}

/// Does anything at any moment, against engines that dawdle, talk nonsense, fall silent and die.
class ClumsyPlayer : public SessionRig
{
public:
    explicit ClumsyPlayer(quint32 seed) : m_dice(seed)
    {
        engines.think = [this](const FakeEngines::Search &search) {
            // About one search in 40 goes wrong, and the second roll picks how: 0 answers the
            // impossible a1a1, 1 crashes, 2 hangs. The value -1 matches none of them.
            const bool troubled = !m_calm && oneIn(40);
            const int trouble = troubled ? m_dice.bounded(3) : -1;
            return FakeEngines::Verdict{
                .best = trouble == 0 ? "a1a1" : anyPawnMove(search.position),
                .whiteCentipawns = m_dice.bounded(-150, 150),
                .time = 1ms * m_dice.bounded(oneIn(10) ? 20'000 : 900),
                .crashes = trouble == 1,
                .hangs = trouble == 2,
            };
        };
        // With a clock connected, moves may have to wait for its lever, which getOnWithIt takes
        // care of.
        if (oneIn(2))
            clock.connect();
    }

    void playOneGame()
    {
        session.settings.colorChoice.set("random");
        // An empty answer to either command keeps the engine from getting ready. The start must be
        // given up within 10 s with no process left, and the answers are cleared so that the
        // proper start below can succeed.
        if (oneIn(8)) {
            // The engine never gets ready: the start is given back.
            engines.answers = {{oneIn(2) ? "uci" : "isready", {}}};
            startAnyGame();
            wait(10s);
            EXPECT_EQ(session.phase(), GamePhase::idle);
            EXPECT_EQ(session.lastError(), "Engine konnte nicht gestartet werden: Engine antwortet nicht");
            EXPECT_EQ(engines.runningCount(), 0);
            engines.answers.clear();
        }
        startAnyGame();

        for (int step = 0; step < 150 && isPlaying(); ++step) {
            fumble();
            wait(1ms * m_dice.bounded(oneIn(3) ? 3000 : 400));
            // The two lists describe the same moves and must keep the same length after each step,
            // takebacks included.
            ASSERT_EQ(game().played.size(), game().moves.size());
            if (oneIn(20))
                getOnWithIt();
        }
        endGame();
    }

private:
    bool oneIn(int count) { return m_dice.bounded(count) == 0; }

    void startAnyGame()
    {
        // The rolls are nested, so the chances are 4/16 for a timed game, 3/16 for practice from a
        // random game, 3/16 for the promotion race and 6/16 for training.
        if (oneIn(4))
            startPlainGame({5, 3});
        else if (oneIn(4))
            session.startPractice({.engineKey = "stockfish:1500", .myWhite = oneIn(2), .moves = randomGame(m_dice, 9)},
                                  4);
        else if (oneIn(3))
            // Both sides one step from promoting.
            session.startPractice({.engineKey = "stockfish:1500",
                                   .myWhite = true,
                                   .moves = uciList("h2h4 a7a5 h4h5 a5a4 h5h6 a4a3 h6g7 a3b2 a2a3 h7h6")},
                                  10);
        else
            startTraining();
        wait(0ms);
    }

    bool isPlaying() const { return session.phase() == GamePhase::playing; }

    /// Often one with `feature`, where there is one: promotions and castlings are rare in games of chance.
    QString anyMove(const ChessPosition &position, const std::function<bool(ChessMove)> &feature = {})
    {
        const MoveList moves = position.legalMoves();
        MoveList featured;
        if (feature)
            std::ranges::copy_if(moves, std::back_inserter(featured), feature);
        // Where featured moves exist, half of the rolls choose among them alone. The position must
        // have at least one legal move, or there is nothing to index.
        const MoveList &choice = featured.isEmpty() || oneIn(2) ? moves : featured;
        return choice[m_dice.bounded(int(choice.size()))].uci();
    }

    /// So that pawns get through to promote.
    QString anyPawnMove(const ChessPosition &position)
    {
        return anyMove(position, [&position](ChessMove move) { return kindOf(position.squares[move.from]) == 'p'; });
    }

    QString anyOwnMove()
    {
        const ChessPosition &position = game().position;
        return anyMove(position, [&position](ChessMove move) { return isCastling(position, move); });
    }

    /// Without a spare piece at hand, a pawn that promotes stays a pawn.
    void makeOpponentsMove()
    {
        // A copy, because the pending move is gone from the game once it has been carried out,
        // while its squares and promotion are still needed for the message below.
        const PlayedMove pending = *game().pendingOpponent;
        board.setUp(pending.before.grid());
        if (pending.move.promotion == noPiece || oneIn(3))
            return board.play(pending.before, pending.move.uci());
        // A captured piece has to leave the square before the pawn can be put there. The pawn
        // itself then stands on the last rank, and the move must be accepted as the promotion it
        // was.
        if (board.grid()[pending.move.to])
            board.remove(pending.move.to);
        board.lift(pending.move.from);
        board.put(pending.move.to);
        EXPECT_FALSE(game().pendingOpponent) << "the pawn on " << qPrintable(ChessPosition::name(pending.move.to))
                                             << " does not stand for its " << pending.move.promotion;
    }

    /// The rook first, and a pause before the king follows.
    void castleRookFirst(ChessMove castling)
    {
        // The squares come as king from, king to, rook from, rook to, so indices 2 and 3 move the
        // rook.
        const Squares touched = game().position.touchedSquares(castling);
        board.lift(touched[2]);
        board.put(touched[3]);
        // Longer than the 700 ms in which a move settles, so the rook's step alone could pass for
        // a rook move. The SAN comparison in getOnWithIt requires that castling comes out in the
        // end.
        wait(1200ms);
        board.lift(touched[0]);
        board.put(touched[1]);
        wait(700ms);
    }

    void fumble()
    {
        if (game().pendingOpponent && !game().finished && oneIn(2))
            return makeOpponentsMove();
        const Square square = m_dice.bounded(squareCount);
        // Rolls 0 to 4 make mischief; the other half set the board up properly and make a move if
        // it is the user's turn.
        switch (m_dice.bounded(10)) {
        case 0:
            return board.remove(square);
        case 1:
            return board.place(square, "PnQk?"[m_dice.bounded(5)]);
        case 2:
            board.setUp(game().position.grid());
            if (board.grid()[square])
                touch(ChessPosition::name(square), 1ms * m_dice.bounded(2000));
            return;
        case 3:
            // Goes back by up to three plies, stopping at the start of the game, which amounts to
            // a takeback or to no change at all.
            return board.setUp(game().positionAtPly(std::max(0, game().ply() - m_dice.bounded(4)))->grid());
        case 4:
            return meddle();
        default:
            board.setUp(game().position.grid());
            if (isPlaying() && game().isMyTurn())
                board.play(game().position, anyOwnMove());
        }
    }

    void meddle()
    {
        if (oneIn(25))
            return session.resign();
        if (oneIn(25))
            return engines.crashAll();
        if (oneIn(4))
            return session.keepMove();
        if (oneIn(4)) {
            board.switchOff();
            wait(1s);
            return board.switchOn();
        }
        if (session.clock.isConnected())
            clock.pressLever(oneIn(2) ? DGTClock::Side::left : DGTClock::Side::right);
        session.settings.coachEnabled.set(!oneIn(4));
    }

    /// Whatever came before: with the board put right, it becomes the user's turn and their move counts.
    void getOnWithIt()
    {
        // Keeps new searches from failing while the user gets their turn back. The old value
        // returns on both ways out of the method.
        const QScopedValueRollback calm(m_calm, true);
        const auto isStuck = [this] { return !isPlaying() || session.lastError(); };
        waitFor([&] {
            board.setUp(game().position.grid());
            // Repeated on each check because the coach may ask for a retry at a later moment, and
            // an open retry would hold the game up.
            session.keepMove();
            return isStuck() || game().isMyTurn();
        });
        if (isStuck())
            return;

        // Ply and position are copied before the move, since game() changes with it. The new move
        // then stands at index ply in sanMoves.
        const int ply = game().ply();
        const ChessPosition before = game().position;
        const ChessMove chosen = *before.moveFromUCI(anyOwnMove());
        if (isCastling(before, chosen) && oneIn(2))
            castleRookFirst(chosen);
        else
            move(chosen.uci());
        // The move is waiting for the lever, so it is pressed on the side learned earlier; value()
        // relies on that side being known whenever a confirm is asked for.
        if (sync().kind == Kind::confirm)
            clock.pressLever(session.settings.clockMySide().value());
        // If time ran out meanwhile, the move may not have counted, so nothing is compared.
        if (game().status != "outoftime") {
            EXPECT_EQ(game().sanMoves.value(ply), before.san(chosen));
        }
    }

    void endGame()
    {
        session.abort();
        ASSERT_EQ(session.phase(), GamePhase::finished);
        if (!session.isPractice() && game().ply() > 0) {
            // The same history serves all games of this player, so entry 0 has to be the latest
            // one.
            EXPECT_EQ(storedRecords(history).value(0).moves, game().moves);
        }
        // A reply that ended the game stays lit until it is made.
        if (game().pendingOpponent) {
            EXPECT_THAT(board.lit(), testing::UnorderedElementsAreArray(game().pendingOpponent->touchedSquares()));
            board.setUp(game().position.grid());
        }

        wait(3s); // a greeting may still be showing
        // No new frame within 2 s shows that nothing goes on blinking after the game.
        const int frames = board.ledFrameCount();
        wait(2s);
        EXPECT_EQ(board.ledFrameCount(), frames);
        EXPECT_THAT(board.lit(), IsEmpty());

        session.resetGame();
        EXPECT_EQ(engines.runningCount(), 0);
    }

    QRandomGenerator m_dice;
    // While true, searches that begin are spared nonsense, crashes and hangs; getOnWithIt sets it
    // for its duration.
    bool m_calm = false;
};

} // namespace

TEST(ClumsyPlayer, NeverBreaksAGame)
{
    // A failed ASSERT leaves just the function it stands in, so both loops look at HasFailure to
    // stop there. The trace then names the seed that leads to the failure.
    for (quint32 seed = 1; seed <= 20 && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ClumsyPlayer player(seed);
        for (int game = 0; game < 10 && !HasFailure(); ++game)
            player.playOneGame();
    }
}
