#include "session/SessionTest.h"

#include <QScopedValueRollback>

namespace {

/// Does anything at any moment, against engines that dawdle, talk nonsense, fall silent and die.
class ClumsyPlayer : public SessionRig
{
public:
    explicit ClumsyPlayer(quint32 seed) : m_dice(seed)
    {
        engines.think = [this](const FakeEngines::Search &search) {
            const bool troubled = !m_calm && oneIn(40);
            const int trouble = troubled ? m_dice.bounded(3) : -1;
            return FakeEngines::Verdict{
                .best = trouble == 0 ? "a1a1" : anyMove(search.position),
                .whiteCentipawns = m_dice.bounded(-150, 150),
                .time = 1ms * m_dice.bounded(oneIn(10) ? 20'000 : 900),
                .crashes = trouble == 1,
                .hangs = trouble == 2,
            };
        };
        if (oneIn(2))
            clock.connect();
    }

    void playOneGame()
    {
        session.settings.colorChoice.set("random");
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
        if (oneIn(4))
            startPlainGame({5, 3});
        else if (oneIn(4))
            session.startPractice({.engineKey = "stockfish:1500", .myWhite = oneIn(2), .moves = randomGame(m_dice, 9)},
                                  4);
        else
            startTraining();
        wait(0ms);
    }

    bool isPlaying() const { return session.phase() == GamePhase::playing; }

    QString anyMove(const ChessPosition &position)
    {
        const MoveList moves = position.legalMoves();
        return moves[m_dice.bounded(int(moves.size()))].uci();
    }

    void fumble()
    {
        const Square square = m_dice.bounded(squareCount);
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
            return board.setUp(game().positionAtPly(std::max(0, game().ply() - m_dice.bounded(4)))->grid());
        case 4:
            return meddle();
        default:
            board.setUp(game().position.grid());
            if (isPlaying() && game().isMyTurn())
                board.play(game().position, anyMove(game().position));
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
        const QScopedValueRollback calm(m_calm, true);
        const auto isStuck = [this] { return !isPlaying() || session.lastError(); };
        waitFor([&] {
            board.setUp(game().position.grid());
            session.keepMove();
            return isStuck() || game().isMyTurn();
        });
        if (isStuck())
            return;

        const int ply = game().ply();
        move(anyMove(game().position));
        if (sync().kind == Kind::confirm)
            clock.pressLever(session.settings.clockMySide().value());
        EXPECT_TRUE(game().ply() > ply || game().status == "outoftime");
    }

    void endGame()
    {
        session.abort();
        ASSERT_EQ(session.phase(), GamePhase::finished);
        if (!session.isPractice() && game().ply() > 0) {
            EXPECT_EQ(storedRecords(history).value(0).moves, game().moves);
        }
        // A reply that ended the game stays lit until it is made.
        if (game().pendingOpponent) {
            EXPECT_THAT(board.lit(), testing::UnorderedElementsAreArray(game().pendingOpponent->touchedSquares()));
            board.setUp(game().position.grid());
        }

        wait(3s); // a greeting may still be showing
        const int frames = board.ledFrameCount();
        wait(2s);
        EXPECT_EQ(board.ledFrameCount(), frames);
        EXPECT_THAT(board.lit(), IsEmpty());

        session.resetGame();
        EXPECT_EQ(engines.runningCount(), 0);
    }

    QRandomGenerator m_dice;
    bool m_calm = false;
};

} // namespace

TEST(ClumsyPlayer, NeverBreaksAGame)
{
    for (quint32 seed = 1; seed <= 20 && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ClumsyPlayer player(seed);
        for (int game = 0; game < 10 && !HasFailure(); ++game)
            player.playOneGame();
    }
}
