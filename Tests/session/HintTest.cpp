/*
 * Checks what touching a piece asks for in a training game: a brief lift toggles lights on its
 * target squares, while a hold of one second asks for its best move. The tests act on a simulated
 * board and read back its LEDs, the overlay, the sync message and the log.
 */
#include "session/SessionTest.h"

namespace {

struct Hints : SessionTest
{
    Hints()
    {
        // This answer is no knight move, so the hint for g1 must come from something other than
        // the verdict on the whole position.
        engines.verdicts[ChessPosition::start().fen()] = {.best = "e2e4"};
        startTraining();
    }

    /// Target hints and best-move hints, as the record counts them.
    std::pair<int, int> counted()
    {
        // The counts come from the stored record, so the game has to end first, which makes this
        // the last step of a test.
        play("a2a3");
        session.resign();
        return {storedRecords(history).first().moveHints, storedRecords(history).first().bestMoveHints};
    }
};

} // namespace

TEST_F(Hints, ABriefLiftSwitchesAPiecesTargetsOnAndOff)
{
    // One millisecond short of the second that counts as holding, so no search starts.
    touch("g1", 999ms);
    EXPECT_EQ(watchLEDs(), leds("f3 h3"));
    EXPECT_EQ(board.manager.overlay().hints, squares("f3 h3"));
    EXPECT_EQ(sync().kind, Kind::myTurn);

    touch("b2");
    EXPECT_EQ(board.lit(), squares("b3 b4"));
    touch("b2");
    EXPECT_THAT(board.lit(), IsEmpty());
    touch("a1", 5s); // nowhere to go
    EXPECT_EQ(sync().kind, Kind::myTurn);
    EXPECT_EQ(counted(), std::pair(3, 0));
}

TEST_F(Hints, HoldingAPieceBlinksItsBestMove)
{
    touch("g1", 1s);
    EXPECT_EQ(sync().text, "Suche besten Zug …");
    wait(800ms);
    EXPECT_EQ(sync(), (BoardSync{Kind::hint, "Bester Zug dieser Figur: Sh3"}));
    EXPECT_EQ(watchLEDs(), leds("f3", "g1 h3"));
    EXPECT_EQ(board.manager.overlay().bestArrow, (ChessMove{sq("g1"), sq("h3")}));

    board.lift(sq("g1"));
    EXPECT_EQ(watchLEDs(), leds("f3 h3"));
    EXPECT_FALSE(board.manager.overlay().bestArrow);
    board.put(sq("g1"));
    EXPECT_EQ(counted(), std::pair(1, 1));
}

TEST_F(Hints, AnOnlyMoveNeedsNoSearch)
{
    play("e2e4 e7e5");
    engines.commands.clear();
    // The king on e1 can go nowhere but e2, as its own pieces fill the other squares around it.
    touch("e1", 1s);
    wait(0ms);
    EXPECT_EQ(sync().text, "Bester Zug dieser Figur: Ke2");
    EXPECT_THAT(engines.commands.filter("800"), IsEmpty());
}

TEST_F(Hints, AnOpponentsPieceAsksForTheBestMoveAndGetsItsOwnAnswer)
{
    touch("g1", 1s);
    touch("e7"); // while the search for the knight still runs
    wait(2s);
    EXPECT_EQ(sync().text, "Bester Zug: e4");
    EXPECT_EQ(watchLEDs(), leds("", "e2 e4"));

    session.abort();
    EXPECT_EQ(watchLEDs(), leds(""));
    EXPECT_EQ(board.manager.overlay(), BoardOverlay());
}

TEST_F(Hints, MovingOnDropsTheSearch)
{
    touch("e7");
    board.lift(sq("d2"));
    wait(2s);
    EXPECT_EQ(watchLEDs(), leds(""));
}

TEST_F(Hints, AFailedSearchIsLoggedAndTheNextOneWorks)
{
    wait(1s);
    touch("e7");
    wait(100ms);
    engines.crashAll();
    wait(1s);
    EXPECT_THAT(board.logTexts(),
                Contains("Bester Zug konnte nicht ermittelt werden: Engine wurde unerwartet beendet"));

    touch("e7");
    wait(1s);
    EXPECT_EQ(sync().text, "Bester Zug: e4");
}

TEST_F(Hints, TidyingTheBoardAsksForNothing)
{
    // The pawn goes from e2 to e5 and home again. Lifting it off the wrong square must not pass
    // for a touch that asks for targets.
    board.lift(sq("e2"));
    board.put(sq("e5"));
    board.lift(sq("e5"));
    EXPECT_EQ(sync().kind, Kind::mismatch);
    board.put(sq("e2"));
    EXPECT_THAT(board.lit(), IsEmpty());

    session.settings.showMoveHints.set(false);
    touch("e2", 2s);
    EXPECT_EQ(counted(), std::pair(0, 0));
}
