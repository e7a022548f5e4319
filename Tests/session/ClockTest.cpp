/*
 * Checks who pays for which time in a game, what is sent to a connected DGT clock, what its lever
 * does, and how long the engine pretends to think. Time is moved by wait and waitFor, and many
 * expected values count the 700 ms that a move needs to settle on the board. The lever tests build
 * on an order: the first press after the user's own move teaches the clock's side, and from then
 * on moves wait for a press on that side.
 */
#include "session/SessionTest.h"
#include "session/ThinkTime.h"

using Clocks = SessionTest;
using Side = DGTClock::Side;

TEST_F(Clocks, EachSidePaysForItsOwnThinkingOnly)
{
    startPlainGame({5, 3});
    wait(20s);
    play("e2e4 e7e5");
    EXPECT_EQ(session.timeLeft(true), 5min) << "the first moves are free";
    EXPECT_EQ(session.timeLeft(false), 5min);

    wait(9300ms);
    // The date jumps by a day while the user is thinking. The charge must stay at the time that
    // really passed, so it cannot be taken from the calendar.
    scheduler.setDate(scheduler.date().addDays(1));
    move("g1f3");
    // 9.3 s of waiting and 700 ms of settling make 10 s, and 3 s are added for the move, which
    // leaves 4:53.
    EXPECT_EQ(session.timeLeft(true), 5min - 10s + 3s);

    waitFor([this] { return game().isMyTurn(); });
    const auto engineTime = session.timeLeft(false);
    // The band allows for 1 to 3 s of thinking: with the 3 s increment added, Black gains between
    // 2 s and nothing.
    EXPECT_THAT(*engineTime, testing::AllOf(testing::Ge(5min), testing::Le(5min + 2s)));
    wait(1h); // the engine's move waits on the board
    followOpponent();
    wait(3s);
    // From 4:53 the 3 s after the reply was carried out are taken off. The hour in which the reply
    // lay waiting is charged to nobody.
    EXPECT_EQ(session.timeLeft(true), 4min + 50s);
    EXPECT_EQ(session.timeLeft(false), engineTime);

    board.setUp(positionAfter("e2e4 e7e5").grid());
    wait(700ms);
    // Another 700 ms of White's time pass while the takeback settles: 4:50 - 0.7 s = 4:49.3.
    EXPECT_EQ(session.timeLeft(true), 4min + 49300ms) << "a takeback earns no increment";
}

TEST_F(Clocks, AFallenFlagLosesAndTheNextGameStartsAfresh)
{
    startPlainGame({5, 3});
    play("e2e4 e7e5");
    // One millisecond before the end the game is still on; the flag has to be noticed within the
    // next 250 ms.
    wait(5min - 1ms);
    EXPECT_EQ(session.phase(), GamePhase::playing);
    wait(250ms);
    EXPECT_EQ(game().resultText(), "Schwarz gewinnt (Zeit abgelaufen)");
    EXPECT_EQ(session.timeLeft(true), 0ms);
    EXPECT_EQ(storedRecords(history).value(0).status, "outoftime");

    session.resetGame();
    EXPECT_FALSE(session.timeLeft(false));
    startTraining();
    EXPECT_FALSE(session.timeLeft(false));
    EXPECT_FALSE(game().clock.running);
}

TEST_F(Clocks, TheDGTClockFollowsTheGame)
{
    clock.connect();
    session.settings.colorChoice.set("black");
    engines.replies << "e2e4";
    startPlainGame({10, 0});
    EXPECT_THAT(clock.takeCommands(), ElementsAre("endDisplay", "setTime 0:10:00 0:10:00"));

    followOpponent();
    play("e7e5");
    EXPECT_EQ(clock.takeCommands().last(), "run - down") << "the user sits left, so White is on the right";
    waitFor([this] { return game().isMyTurn(); });
    // The prefix accepts 0:09:50 to 0:09:59, since the engine's thinking time varies.
    EXPECT_TRUE(clock.takeCommands().last().startsWith("setTime 0:10:00 0:09:5"));
    followOpponent();
    EXPECT_EQ(clock.takeCommands().last(), "run down -");

    session.resetGame();
    EXPECT_THAT(clock.takeCommands(), ElementsAre("stop"));
}

TEST_F(Clocks, TheDGTClockCountsUpWithoutATimeControlAndRestsInTraining)
{
    clock.connect();
    startTraining();
    play("e2e4 e7e5");
    clock.pressLever(Side::right);
    session.resetGame();
    EXPECT_THAT(clock.takeCommands(), IsEmpty());
    EXPECT_FALSE(session.settings.clockMySide());

    board.setUp(ChessPosition::start().grid());
    startPlainGame();
    play("e2e4 e7e5");
    // Empties the list of commands, so that the check below sees just the next two moves.
    clock.takeCommands();
    play("g1f3 b8c6");
    // The engine's side counts up after g1f3, the clock stops once the reply is known, and the
    // user's side runs when the reply has been made on the board.
    EXPECT_THAT(clock.takeCommands(), ElementsAre("run - up", "stop", "run up -"));
}

TEST_F(Clocks, TheLeverTeachesTheSideAndThenConfirmsMoves)
{
    clock.connect();
    startPlainGame({10, 0});
    clock.pressLever(Side::left);
    EXPECT_FALSE(session.settings.clockMySide()) << "says nothing before the first move";

    move("e2e4");
    // The user has just moved, so this press shows that their side is the right one. The press on
    // the left after the opponent's move must not overturn that.
    clock.pressLever(Side::right);
    EXPECT_EQ(board.prefs.text("clockMySide"), "right");
    followOpponent();
    clock.pressLever(Side::left);
    EXPECT_EQ(session.settings.clockMySide(), Side::right);

    board.play(game().position, "g1f3");
    // With the side known, even a minute on the board does not send the move; it waits in confirm
    // until the lever is pressed on the user's side.
    wait(1min);
    EXPECT_EQ(sync(), (BoardSync{Kind::confirm, "Sf3"}));
    clock.pressLever(Side::right);
    EXPECT_EQ(game().ply(), 3);

    followOpponent();
    clock.pressLever(Side::left);
    board.play(game().position, "h2h3");
    clock.switchOff();
    wait(700ms);
    EXPECT_EQ(game().ply(), 5) << "a clock that is gone holds no move back";
}

TEST_F(Clocks, AClockThatJoinsLateShowsTheGameAndItsLeverSendsAMoveAtOnce)
{
    startPlainGame({10, 0});
    play("e2e4 e7e5");
    wait(30s);
    clock.connect();
    EXPECT_THAT(clock.takeCommands(), ElementsAre("endDisplay", "setTime 0:09:30 0:10:00", "run down -"));

    board.play(game().position, "g1f3");
    // No wait comes before the press: the lever sends the move without the settling time and
    // teaches the side in the same stroke.
    clock.pressLever(Side::right);
    EXPECT_EQ(game().ply(), 3);
    EXPECT_EQ(session.settings.clockMySide(), Side::right);
}

TEST_F(Clocks, AClockSwitchedOffBehindItsGatewayHoldsNoMoveBack)
{
    session.settings.clockMySide.set(Side::right);
    clock.connect();
    startPlainGame();
    clock.pressLever(Side::left);
    engines.replies << "e7e5";
    move("e2e4");
    ASSERT_EQ(sync().kind, Kind::confirm);

    // The connection to the gateway stays up and an event alone reports the clock as gone. The
    // move that was waiting for the lever must then go through by settling.
    clock.sendEvent(R"({"type":"connectionStatus","data":{"configured":false}})");
    wait(700ms);
    ASSERT_EQ(game().ply(), 1);
    followOpponent();
    play("g1f3 b8c6");

    // Once the clock reports ready again, moves wait for the lever as before.
    clock.reportReady();
    clock.pressLever(Side::left);
    move("f1c4");
    EXPECT_EQ(sync().kind, Kind::confirm);
}

TEST(ThinkTime, FitsThePositionAndTheClock)
{
    const QString middlegame = "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d3 d7d6 e1g1";
    // Both sides get the time in left. shortest and longest are the results for 0 and 1 as the
    // last argument; where they are equal, as with 3.2 s left, that argument makes no difference.
    const struct
    {
        QString moves, reply;
        Scheduler::Duration left, shortest, longest;
    } cases[] = {
        {"e2e4", "e7e5", 0s, 800ms, 800ms},          {"e2e4 f7f5 d1h5", "g7g6", 5min, 500ms, 1200ms},
        {"e2e4 d7d5 e4d5", "d8d5", 5min, 800ms, 2s}, {"e2e4", "e7e5", 5min, 1s, 3s},
        {middlegame, "a7a6", 5min, 5212ms, 21137ms}, {middlegame, "a7a6", 12s, 899ms, 2s},
        {middlegame, "a7a6", 3200ms, 500ms, 500ms},
    };
    for (const auto &row : cases) {
        GameProgress game{.clock = {.wtime = row.left, .btime = row.left}};
        game.setMoves(uciList(row.moves));
        const ChessMove reply = game.position.moveFromUCI(row.reply).value();
        EXPECT_EQ(engineThinkTime(game, reply, 2s, {}, 0).count(), row.shortest.count()) << row.moves.toStdString();
        EXPECT_EQ(engineThinkTime(game, reply, 2s, {}, 1).count(), row.longest.count()) << row.moves.toStdString();
    }
}
