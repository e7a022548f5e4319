/*
 * Checks the coach in training games: how it grades moves, asks for a bad one to be taken back,
 * and copes with slow, crashing or hanging engines. The tests prepare engine verdicts by position,
 * move pieces on the board and read the outcome from notes(), the speech, the LEDs and the stored
 * record. While a retry is pending the engine's reply is held back, until the user either restores
 * the position or signals that the move stays. Evaluations arrive later than the moves, so several
 * tests change the position while one is still under way.
 */
#include "session/SessionTest.h"

namespace {

struct Coaching : SessionTest
{
    /// Through to the coach's request to take 1. g4 back.
    void blunder()
    {
        // The verdict is in place before the move is made, so the coach's search finds it. The
        // wait at the end makes this helper a check of its own: it returns successfully only if a
        // retry is asked for.
        makeBlunder("g2g4", "e2e4");
        startTraining();
        move("g2g4");
        waitFor([this] { return session.isRetryPending(); });
    }

    const CoachNotes &notes() const { return session.coach(); }
};

} // namespace

TEST_F(Coaching, AnInaccuracyIsNamedAndTheGameGoesOn)
{
    session.settings.colorChoice.set("black");
    engines.replies << "e2e4"
                    << "d2d4";
    // Two positions feed one piece of feedback: the one before the move supplies the better c5,
    // the one after it the +0.8 that measures the damage.
    engines.verdicts[positionAfter("e2e4").fen()] = {.best = "c7c5"};
    engines.verdicts[positionAfter("e2e4 g8h6").fen()] = {.whiteCentipawns = 80};
    startTraining();
    followOpponent();
    move("g8h6");
    EXPECT_TRUE(notes().busy);
    waitFor([this] { return !notes().busy; });

    EXPECT_EQ(notes().feedback,
              (CoachFeedback{2, "1. … Sh6", MoveGrade::inaccuracy, "+0.8", "c5", "Bauer c 7 nach c 5"}));
    EXPECT_EQ(notes().evalLabel, "+0.8");
    EXPECT_THAT(board.logTexts(), Contains("Coach: 1. … Sh6 – Ungenau (−7.3 %)"));

    followOpponent();
    // The first entry, queued before the coach spoke, is skipped.
    EXPECT_EQ(speech.queue.mid(1), (QStringList{"Ungenau. Besser war Bauer c 7 nach c 5.", "Bauer d 2 nach d 4"}))
        << "the opponent does not talk over the coach";
    wait(8s);
    play("a7a6 a2a3");
    EXPECT_THAT(speech.queue, ElementsAre("Bauer a 2 nach a 3"));
    // Five plies have been played by now, so six searches are expected: the start position and one
    // position after each ply.
    EXPECT_EQ(engines.commands.count("go movetime 500"), game().ply() + 1) << "no position is searched twice";
}

TEST_F(Coaching, AMistakeTakenBackGivesAnotherTry)
{
    blunder();
    EXPECT_EQ(sync(), (BoardSync{Kind::takeBack, "g4"}));
    EXPECT_EQ(watchLEDs(), leds("", "g2 g4"));
    EXPECT_EQ(speech.spoken.last(), "Patzer. Nimm den Zug zurück und versuch es nochmal.");
    EXPECT_EQ(sounds.played.last(), Sound::basso);
    wait(1min);
    EXPECT_EQ(game().ply(), 1) << "the engine waits";

    // The pawn hangs in the air for 2 s, and the takeback is complete when it stands on g2 again.
    board.lift(sq("g4"));
    wait(2s);
    board.put(sq("g2"));
    EXPECT_EQ(game().ply(), 0);
    EXPECT_EQ(watchLEDs(), leds(""));
    EXPECT_TRUE(notes().feedback->tookBack && !notes().feedback->awaitingRetry);
    EXPECT_TRUE(notes().grades.isEmpty());
    EXPECT_EQ(notes().evalLabel, "+0.0");

    play("e2e4 e7e5");
    // The fallback is blunder, so a missing grade cannot pass for the expected best.
    EXPECT_EQ(notes().grades.value(1, MoveGrade::blunder), MoveGrade::best);
    session.resign();
    const GameRecord record = storedRecords(history).first();
    // A move taken back at the coach's request counts as a retry and not as a takeback.
    EXPECT_EQ(std::tuple(record.kind, record.retries, record.takebacks), std::tuple(GameRecord::Kind::training, 1, 0));
    // Ply 1 now belongs to e2e4; the evaluation of the withdrawn g4 must not be left there.
    EXPECT_EQ(record.evalAt(1)->label, "+0.0");
}

TEST_F(Coaching, EachGestureKeepsTheMoveOrNot)
{
    // The flag says whether the gesture keeps the move. Lifting the moved piece counts from 400 ms
    // on, so 399 ms is just too short, while a touch of the opponent's a7 pawn needs no time. A
    // wrong move that is put right again decides nothing.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[this] { touch("a7", 0ms); }, true},
        {[this] { touch("g4", 400ms); }, true},
        {[this] { session.keepMove(); }, true},
        {[this] { touch("g4", 399ms); }, false},
        {[this] {
             board.lift(sq("a2"));
             board.put(sq("a5"));
             board.setUp(game().position.grid());
         },
         false},
    };
    for (const auto &[gesture, keeps] : cases) {
        session.resetGame();
        board.setUp(ChessPosition::start().grid());
        blunder();
        gesture();

        EXPECT_EQ(session.isRetryPending(), !keeps);
        EXPECT_EQ(notes().feedback->awaitingRetry, !keeps);
        EXPECT_EQ(sync().kind, keeps ? Kind::opponentTurn : Kind::takeBack);
        EXPECT_EQ(speech.spoken.last() == "Besser war Bauer e 2 nach e 4.", keeps);
        wait(5s);
        // Five seconds are enough for the engine to answer a kept move, and its reply counts as a
        // ply before it is made on the board. Without a decision it must not answer.
        EXPECT_EQ(game().ply(), keeps ? 2 : 1);
    }
}

TEST_F(Coaching, APawnThatStandsForAQueenKeepsTheMoveLikeTheQueen)
{
    startTraining();
    // These eight plies bring a white pawn to b7 with a rook to take on a8. The pawn itself is
    // then put on a8, and holding it must work as holding the queen would.
    play("a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 h7h6");
    makeBlunder("b7a8q", "d2d4");
    board.lift(sq("b7"));
    board.remove(sq("a8"));
    board.put(sq("a8"));
    waitFor([this] { return session.isRetryPending(); });

    engines.replies << "h6h5";
    touch("a8", 400ms);
    EXPECT_FALSE(session.isRetryPending());
    followOpponent();
    EXPECT_EQ(game().moves.mid(8), uciList("b7a8q h6h5"));
    EXPECT_EQ(sync().kind, Kind::myTurn);
}

TEST_F(Coaching, TheEndOfTheGameEndsARetry)
{
    blunder();
    session.resign();
    EXPECT_EQ(watchLEDs(), leds(""));
    EXPECT_FALSE(session.isRetryPending() || notes().feedback->awaitingRetry);

    // The game is over, so neither keeping the move nor restoring the start position may change
    // its move list.
    session.keepMove();
    board.setUp(ChessPosition::start().grid());
    wait(1min);
    EXPECT_EQ(game().moves, uciList("g2g4"));
}

TEST_F(Coaching, ClearingTheGameAwayStopsTheBlinking)
{
    blunder();
    session.resetGame();
    EXPECT_EQ(watchLEDs(), leds(""));
    // Watched a second time, so that blinking which starts up again is noticed as well.
    EXPECT_EQ(watchLEDs(), leds(""));
}

TEST_F(Coaching, ARetryIsAskedFromTheThresholdOnAndOnlyIfWanted)
{
    session.settings.retryThreshold.set(MoveGrade::blunder);
    // blunder() waits for the retry, which proves that a grade equal to the threshold is enough to
    // trigger it.
    blunder();
    board.setUp(ChessPosition::start().grid());

    session.settings.retryOnMistakes.set(false);
    play("g2g4 d7d5");
    // The same blunder is still graded with retries switched off, but the game goes straight on to
    // d7d5.
    EXPECT_EQ(notes().grades.value(1), MoveGrade::blunder);
}

TEST_F(Coaching, ATakebackTakesTheVerdictsWithItAlsoOneStillToCome)
{
    engines.verdicts[positionAfter("e2e4 e7e5 g1f3").fen()] = {.whiteCentipawns = -500, .time = 10s};
    startTraining();
    play("e2e4 e7e5 g1f3");
    // The takeback has to meet both a verdict already given for e2e4 and a search still running
    // for g1f3, so the test stops here if either is absent.
    ASSERT_TRUE(notes().busy && notes().feedback);

    board.setUp(ChessPosition::start().grid());
    wait(1min);
    EXPECT_THAT(game().moves, IsEmpty());
    EXPECT_FALSE(notes().busy || notes().feedback || session.isRetryPending());
    EXPECT_TRUE(notes().grades.isEmpty());
    // The one entry left is that of the start position.
    EXPECT_EQ(notes().evalHistory.size(), 1);
}

TEST_F(Coaching, ALateEvaluationIsNotFiledUnderAnotherPosition)
{
    const ChessPosition abandoned = positionAfter("g2g4");
    engines.verdicts[abandoned.fen()] = {.whiteCentipawns = -500, .time = 10s};
    // The position after e2e4 gets no evaluation of its own. Were the late -500 for g2g4 filed
    // under ply 1, it would show in the feedback, the label or the record.
    engines.verdicts[positionAfter("e2e4").fen()] = {.hangs = true};
    startTraining();
    move("g2g4");
    board.setUp(ChessPosition::start().grid());
    wait(700ms);
    EXPECT_FALSE(notes().busy);

    move("e2e4");
    wait(1min);
    EXPECT_FALSE(notes().feedback);
    EXPECT_EQ(notes().evalLabel, "+0.0");
    session.resign();
    EXPECT_FALSE(storedRecords(history).first().evalAt(1));
    EXPECT_EQ(storedRecords(history).first().takebacks, 1);
}

TEST_F(Coaching, ACoachThatFailsIsSetAsideForTheRestOfTheGame)
{
    engines.verdicts[positionAfter("e2e4").fen()] = {.crashes = true};
    startTraining();
    play("e2e4 e7e5 g1f3 b8c6");
    EXPECT_THAT(notes().grades, IsEmpty());
    EXPECT_TRUE(notes().setAside);
    EXPECT_THAT(board.logTexts(), Contains("Bewertung fehlgeschlagen: Engine wurde unerwartet beendet"));
    EXPECT_THAT(board.logTexts(), Contains("Coach setzt für diese Partie aus: Engine wurde unerwartet beendet"));
    EXPECT_FALSE(session.lastError());

    session.abort();
    session.resetGame();
    // The crash is tied to the position after e2e4 and would strike again in the second game,
    // which has to show that the coach is back.
    engines.verdicts.clear();
    board.setUp(ChessPosition::start().grid());
    startTraining();
    play("e2e4 e7e5");
    EXPECT_FALSE(notes().setAside);
    EXPECT_EQ(notes().grades.keys(), QList{1});
}

TEST_F(Coaching, AHangingCoachCostsOneWaitAndThenNoMore)
{
    engines.think = [this](const FakeEngines::Search &search) {
        // Just the coach's searches hang; the opponent's engine goes on answering normally.
        return search.isOpponent ? engines.ordinaryVerdict(search) : FakeEngines::Verdict{.hangs = true};
    };
    startTraining();
    const auto waitForReply = [this](const QString &uci, const QString &reply) {
        engines.replies << reply;
        move(uci);
        const auto movedAt = scheduler.now();
        waitFor([this] { return game().pendingOpponent.has_value(); });
        followOpponent();
        return scheduler.now() - movedAt;
    };
    // The first reply may include the time spent waiting for the coach. The later ones must come
    // within 4 s, because the coach is no longer asked.
    EXPECT_LT(waitForReply("e2e4", "e7e5"), 15s);
    EXPECT_TRUE(notes().setAside);
    for (const QString uci : {"g1f3", "f1c4"}) {
        EXPECT_LT(waitForReply(uci, uci == "g1f3" ? "b8c6" : "g8f6"), 4s) << qPrintable(uci);
        EXPECT_FALSE(notes().busy);
    }
    EXPECT_THAT(notes().grades, IsEmpty());
}

TEST_F(Coaching, TheMatingMoveIsGradedButNeverRetried)
{
    startTraining();
    play("e2e4 f7f6 d2d4 g7g5");
    // With the threshold at best, even a perfect move would call for a retry. It is set right
    // before the mating move, so the earlier moves go through and the mate alone is tested against
    // it.
    session.settings.retryThreshold.set(MoveGrade::best);
    move("d1h5");
    wait(5s);
    EXPECT_EQ(notes().feedback->evalText, "#");
    EXPECT_FALSE(session.isRetryPending());
    EXPECT_EQ(notes().evalWhiteShare, 1.0);
}
