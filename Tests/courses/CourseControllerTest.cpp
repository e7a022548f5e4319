/*
 * Plays through course units on a simulated board and checks what the trainer says, lights up and
 * stores. A test starts a unit with show, recall, intro or startDrill, changes the board, lets
 * virtual time pass and then reads unit(), feedback(), overlay() and the lit squares. The board
 * drives the trainer: a move counts only after the position has stood still for a while, and
 * several tests probe just before and just after that moment. Progress is kept in the store under
 * the course id, so it outlasts the single unit, and the review tests build on it.
 */
#include "support/ChessHelpers.h"
#include "support/Testing.h"
#include "support/rigs/CourseRig.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr auto day = 24h;

// The rig is a base class, so tests use its trainer, board, store and clock without a prefix. The
// board is not connected here, because stepping by hand works only without one.
struct TrainerWithoutBoard : testing::Test, CourseRig
{
    const BoardOverlay &overlay() const { return board.manager.overlay(); }
};

struct Trainer : TrainerWithoutBoard
{
    Trainer() { board.connect(); }

    /// Exactly `steady` stays lit, while `blinking` goes off and on.
    void expectLights(const QString &steady, const QString &blinking = {})
    {
        // board.lit() is compared in order, counting from a1 along the ranks, so the two joined
        // lists must be sorted first.
        Squares all = squares(steady) + squares(blinking);
        std::ranges::sort(all);
        EXPECT_EQ(board.lit(), all);
        // Half a blink lasts 450 ms. Each call therefore moves the clock on by 900 ms in all,
        // which can also let a pending move or hint take effect.
        scheduler.advance(450ms);
        EXPECT_THAT(board.lit(), testing::UnorderedElementsAreArray(squares(steady)));
        scheduler.advance(450ms);
        EXPECT_EQ(board.lit(), all);
    }

    // Leaves the line learned, no unit running and the pieces back in the starting position.
    void learn(const QString &lineID)
    {
        arrange();
        recall(lineID);
        playToEnd();
        trainer.stop();
        arrange();
    }

    // Expects the starting position, because arrange() without moves returns there. The wrong move
    // is made and taken back, which costs one mistake.
    void slipUp()
    {
        play("h2h4");
        arrange();
    }
};

ChessMove arrow(const QString &from, const QString &to)
{
    return {sq(from), sq(to)};
}

} // namespace

TEST_F(Trainer, LeadsThroughTheSetUpAndJoinsTheLineWhereTheBoardIs)
{
    arrange("e2e4 e7e5");
    show("italian");
    // The board already stands on ply 2 of the line, but show() still asks for the starting
    // position. The line is joined only when the board changes to one of its positions.
    EXPECT_TRUE(unit().setupNeeded);
    EXPECT_EQ(overlay(), BoardOverlay{.expected = ChessPosition::start().grid()});
    expectLights("e2 e4 e5 e7");

    // In the starting position e4 is empty, so lifting the pawn settles that square and leaves
    // three wrong ones.
    board.lift(sq("e4"));
    expectLights("e2 e5 e7");

    board.setUp(positionAfter("e2e4 e7e5 g1f3 b8c6").grid());
    EXPECT_FALSE(unit().setupNeeded);
    EXPECT_EQ(unit().ply, 4);
    EXPECT_THAT(unit().mismatch, IsEmpty());
    EXPECT_EQ(overlay(),
              (BoardOverlay{.lastMove = squares("b8 c6"), .pending = squares("f1 c4"), .arrow = arrow("f1", "c4")}));
    expectLights("f1 c4");
}

TEST_F(Trainer, AKeyPositionContinuesFromTheBoardOrFromItsNearestPosition)
{
    arrange("e2e4 e7e5 g1f3");
    intro(1);
    EXPECT_EQ(unit().ply, 3);
    expectLights("b8 c6");

    // The stray h2h3 differs from ply 2 in two squares, but from ply 3 in four, as g1 and f3 would
    // be wrong too. The nearer position is the one to set up.
    arrange("e2e4 e7e5 h2h3");
    intro(1);
    EXPECT_TRUE(unit().setupNeeded);
    EXPECT_EQ(unit().ply, 2);
    expectLights("h2 h3");

    arrange("e2e4 e7e5 g1f3 b8c6 f1c4");
    EXPECT_TRUE(unit().finished);
    EXPECT_EQ(feedback(), "Schlüsselstellung erreicht. Die Pfeile zeigen die Ideen.");
    EXPECT_THAT(store.get(course.id).introSeen, ElementsAre(1));
    EXPECT_THAT(speech.spoken, IsEmpty());
}

TEST_F(Trainer, DemonstratesALineAndReadsItsExplanations)
{
    trainer.speak.set(true);
    EXPECT_TRUE(board.prefs.boolean("courseSpeak", false));
    show("italian");

    board.play(unit().expected(), "e2e4");
    // The expected move counts after 500 ms of rest. A wrong move in recall and a takeback need
    // 700 ms, as later tests show.
    scheduler.advance(499ms);
    EXPECT_EQ(unit().ply, 0);
    scheduler.advance(1ms);
    EXPECT_EQ(unit().ply, 1);
    EXPECT_EQ(feedback(), "");

    play("d7d6");
    EXPECT_EQ(feedback(), "d6 ist nicht der gezeigte Zug. Zieh die Figur bitte zurück.");
    arrange("e2e4");
    expectLights("e7 e5");
    // In a demonstration a wrong move is pointed out but not counted.
    EXPECT_EQ(unit().mistakes, 0);

    play("e7e5 g1f3 b8c6 f1c4 f8c5");
    // Five moves were made, yet just the last explanation is queued, so speech does not lag behind
    // the board.
    EXPECT_THAT(speech.queue, ElementsAre("wegen f8c5"));
    expectLights("e1 f1 g1 h1");
    EXPECT_FALSE(state("italian").shown);

    const InEnglish english;
    play("e1g1");
    EXPECT_THAT(speech.queue, ElementsAre("because of e1g1"));
    EXPECT_EQ(speech.language, "en-US");
    EXPECT_EQ(trainer.feedback(), CourseFeedback::lineShown());
    EXPECT_EQ(state("italian"), CourseProgress::LineState{.shown = true});
    expectLights("");
}

TEST_F(Trainer, RecallShowsOnlyTheOpponentsMovesAndLearnsAFlawlessLine)
{
    course.color = "White"; // anything but "white" is Black
    // The trainee plays Black here. White's moves are lit for the trainee to carry out, while the
    // lights stay dark when Black has to be remembered.
    recall("scandi");
    EXPECT_TRUE(board.manager.viewFlipped());
    expectLights("e2 e4");

    play("e2e4");
    EXPECT_EQ(overlay(), BoardOverlay{.lastMove = squares("e2 e4")});
    expectLights("");

    play("d7d5");
    EXPECT_EQ(feedback(), "Richtig!");
    expectLights("e4 d5");

    playToEnd();
    EXPECT_EQ(feedback(), "Fehlerfrei! Die Variante kommt in die Wiederholung.");
    // The line enters box 1 and is due a day after its last move counted, a moment that lies 200
    // ms before the present time of the clock.
    EXPECT_EQ(state("scandi"), (CourseProgress::LineState{true, true, 1, scheduler.date().addDays(1).addMSecs(-200)}));
}

TEST_F(Trainer, AWrongMoveMustBeTakenBackAndIsThenCorrected)
{
    recall("italian");
    board.play(unit().expected(), "g1f3");
    scheduler.advance(699ms);
    EXPECT_EQ(unit().mistakes, 0);
    scheduler.advance(1ms);
    EXPECT_EQ(feedback(),
              "Sf3 ist nicht der Kurszug. Zieh die Figur zurück, dann zeigt dir die App den richtigen Zug.");

    // Until then nothing else counts, not even the right move; the lights show what is wrong now.
    arrange("e2e4");
    scheduler.advance(5s);
    EXPECT_EQ(unit().ply, 0);
    expectLights("e2 e4");

    // The correction appears only when the position before the mistake is restored, and the right
    // move then blinks.
    board.setUp(ChessPosition::start().grid());
    EXPECT_EQ(feedback(), "Richtig ist e4. wegen e2e4");
    EXPECT_EQ(overlay().bestArrow, arrow("e2", "e4"));
    expectLights("", "e2 e4");

    play("e2e4");
    EXPECT_EQ(feedback(), "Richtig – mit Hinweis.");
    expectLights("e7 e5");

    play("c7c5"); // a slip with the opponent's pieces is no mistake
    arrange("e2e4");
    playToEnd();
    EXPECT_EQ(feedback(), "Geschafft, mit 1 Fehler. Noch einmal, bis es ohne Fehler klappt?");
    // Finishing with a mistake marks the line as shown but not as learned, and no review is
    // scheduled.
    EXPECT_EQ(state("italian"), CourseProgress::LineState{.shown = true});
}

TEST_F(Trainer, AWrongMoveTakenBackOverAKnockedPieceLightsThatPiece)
{
    recall("italian");
    board.play(unit().expected(), "g1f3");
    scheduler.advance(700ms);
    expectLights("g1 f3");

    board.remove(sq("a2"));
    // The wrong move is undone, but the missing pawn on a2 keeps the board from matching. After 2
    // s of rest the lights name that square, and putting the pawn back releases the correction.
    board.lift(sq("f3"));
    board.put(sq("g1"));
    EXPECT_THAT(board.lit(), IsEmpty());
    scheduler.advance(2s);
    EXPECT_EQ(board.lit(), squares("a2"));

    board.place(sq("a2"), 'P');
    EXPECT_EQ(feedback(), "Richtig ist e4. wegen e2e4");
    expectLights("", "e2 e4");
}

TEST_F(Trainer, CastlingMayBeginWithTheRook)
{
    // The rook's step from h1 to f1 is a legal move of its own, and both pauses outlast the 700 ms
    // after which a wrong move counts. The longer one also exceeds the 2 s after which disorder
    // lights up. Neither may spoil the castling.
    for (const auto pause : {1200ms, 3000ms}) {
        SCOPED_TRACE(pause.count());
        recall("italian");
        play("e2e4 e7e5 g1f3 b8c6 f1c4 f8c5");
        board.lift(sq("h1"));
        board.put(sq("f1"));
        scheduler.advance(pause);
        board.lift(sq("e1"));
        board.put(sq("g1"));
        scheduler.advance(500ms);
        EXPECT_EQ(unit().mistakes, 0);
        EXPECT_EQ(feedback(), "Fehlerfrei! Die Variante kommt in die Wiederholung.");
        trainer.stop();
        arrange();
    }
}

TEST_F(Trainer, AMoveThatHasNotSettledIsVoidOnceTheBoardOrTheUnitChanges)
{
    recall("italian");
    // A right and a wrong move are both withdrawn after 400 ms, before either could count.
    for (const char *move : {"e2e4", "d2d4"}) {
        board.setUp(positionAfter(move).grid());
        scheduler.advance(400ms);
        arrange();
        EXPECT_EQ(feedback(), "") << move;
    }

    // The move has not settled when the unit changes, so it must not be credited to the new one,
    // which asks for the starting position instead.
    board.play(unit().expected(), "e2e4");
    recall("scandi");
    scheduler.advance(1s);
    EXPECT_TRUE(unit().setupNeeded);
}

TEST_F(Trainer, LiftingAPieceGivesHintsThatDoNotPreventLearning)
{
    recall("italian");
    // The target squares appear while the piece is in the air, but the comment on it needs a full
    // second.
    hold("g1", 999ms);
    EXPECT_EQ(overlay().hints, squares("f3 h3"));
    EXPECT_EQ(feedback(), "");
    expectLights("f3 h3");

    // Lifting the same piece again briefly switches its hint off.
    hold("g1", 300ms);
    expectLights("");

    hold("g1", 1s);
    EXPECT_EQ(feedback(), "Diese Figur ist im Kurs jetzt nicht dran.");
    expectLights("f3 h3");

    hold("e2", 1s);
    EXPECT_EQ(feedback(), "Tipp: Diese Figur zieht – e4.");
    expectLights("e3", "e2 e4");

    // Touching one of the opponent's pieces asks for the move itself and needs no long hold.
    hold("a7", 100ms);
    EXPECT_EQ(feedback(), "Tipp: Im Kurs folgt e4.");
    expectLights("", "e2 e4");

    play("e2e4");
    hold("e7", 2s); // on the opponent's turn there is nothing to ask
    expectLights("e7 e5");

    playToEnd();
    // Hints are reported but do not count as mistakes, so the line is still learned.
    EXPECT_EQ(feedback(), "Ohne Fehler, mit 5 Hinweisen. Die Variante kommt in die Wiederholung.");
    EXPECT_TRUE(state("italian").learned);
}

TEST_F(Trainer, DisorderLightsUpOnceTheBoardIsStillAndTidyingRestoresTheHint)
{
    recall("italian");
    hold("a7", 100ms);
    board.remove(sq("a1"));
    board.remove(sq("b1"));
    scheduler.advance(1999ms);
    EXPECT_FALSE(board.lit().contains(sq("a1")));
    // Another change starts the 2 s of rest afresh, so the squares are still dark 3998 ms after
    // the first piece went.
    board.remove(sq("c1"));
    scheduler.advance(1999ms);
    EXPECT_FALSE(board.lit().contains(sq("a1")));
    scheduler.advance(1ms);
    expectLights("a1 b1 c1");

    // The last piece to be put back was not lifted to ask for a hint.
    board.place(sq("a1"), 'R');
    board.place(sq("b1"), 'N');
    board.place(sq("c1"), 'B');
    EXPECT_EQ(unit().hintsUsed, 1);
    EXPECT_THAT(unit().mismatch, IsEmpty());
    expectLights("", "e2 e4");
}

TEST_F(Trainer, ATakebackReturnsToAnyEarlierPositionEvenFromTheEnd)
{
    recall("italian");
    playToEnd();
    play("g8f6"); // past the end no move is wrong
    EXPECT_EQ(feedback(), "Fehlerfrei! Die Variante kommt in die Wiederholung.");

    board.setUp(positionAfter("e2e4 e7e5 g1f3").grid());
    scheduler.advance(699ms);
    EXPECT_TRUE(unit().finished);
    scheduler.advance(1ms);
    EXPECT_FALSE(unit().finished);
    EXPECT_EQ(unit().ply, 3);
    EXPECT_EQ(feedback(), "Zurückgenommen.");
    expectLights("b8 c6");
    // Going back reopens the unit but does not take away what was already learned.
    EXPECT_TRUE(state("italian").learned);
}

TEST_F(Trainer, TheFinalPositionOfADemonstrationDoesNotPassForTheLinePlayedFromMemory)
{
    // With a single line left, the drill below has to ask this very one.
    course.lines.resize(1);
    show("italian");
    playToEnd();

    recall("italian");
    // Lifting and replacing a pawn makes the board report the final position anew. If that were
    // accepted, the line would count as recalled without a move being played.
    hold("a2", 100ms);
    EXPECT_TRUE(unit().setupNeeded);
    trainer.startDrill(course, true);
    hold("a2", 100ms);
    EXPECT_TRUE(unit().setupNeeded);
    EXPECT_EQ(state("italian"), CourseProgress::LineState{.shown = true});

    arrange("e2e4 e7e5 g1f3 b8c6 f1c4 f8c5");
    EXPECT_FALSE(unit().setupNeeded);
    EXPECT_EQ(unit().ply, 6);
}

TEST_F(Trainer, ReviewsSeveralLinesWithoutHints)
{
    trainer.startDrill(course, false); // nothing is due, so all are asked
    // The order is not fixed, so the queue is copied to know later which line was asked second.
    const QStringList queue = trainer.drill().queue;
    ASSERT_THAT(queue, UnorderedElementsAre("italian", "scandi", "damiano"));

    hold("e2", 2s);
    EXPECT_EQ(feedback(), "In der Wiederholung gibt es keine Hinweise.");
    expectLights("");
    playToEnd();
    EXPECT_EQ(feedback(), "Richtig! Stell für die nächste Variante die Grundstellung auf.");
    EXPECT_TRUE(unit().setupNeeded);
    EXPECT_EQ(board.lit(), differingSquares(board.grid(), ChessPosition::start().grid()));

    arrange();
    slipUp();
    play("e2e4");
    EXPECT_EQ(feedback(), "Richtig!");
    playToEnd();
    EXPECT_EQ(trainer.feedback(), CourseFeedback::lineReviewed(false));

    arrange();
    playToEnd();
    EXPECT_TRUE(unit().finished);
    EXPECT_EQ(feedback(), "Wiederholung beendet: 2 von 3 Varianten ohne Fehler.");
    for (const QString &id : queue) {
        // The slip was made in the second line, so that one alone is stored as failed.
        EXPECT_EQ(state(id).lastOK, id != queue[1]);
        EXPECT_EQ(state(id).reps, 1);
    }
}

TEST_F(Trainer, ALineClimbsThroughTheBoxesOverTheDaysAndFallsWithAMistake)
{
    const auto isDue = [this] { return state("scandi").isDue(scheduler.date()); };
    learn("scandi");

    // Learning puts the line in box 1, due after 1 day. Each flawless review moves it up a box,
    // with waits of 3, 7, 14 and 30 days. Box 5 is the last, which is why 30 comes twice.
    for (const int days : {1, 3, 7, 14, 30, 30}) {
        scheduler.advance(days * day - 1min);
        EXPECT_FALSE(isDue()) << days;
        scheduler.advance(1min);
        EXPECT_TRUE(isDue()) << days;

        trainer.startDrill(course, false);
        EXPECT_THAT(trainer.drill().queue, ElementsAre("scandi"));
        arrange();
        playToEnd();
    }
    EXPECT_EQ(state("scandi").box, 5);

    scheduler.advance(30 * day);
    trainer.startDrill(course, false);
    arrange();
    slipUp();
    playToEnd();
    EXPECT_EQ(state("scandi").box, 1);
    // After a mistake the line drops to box 1 and is due at once rather than after a day.
    EXPECT_TRUE(isDue());

    trainer.startDrill(course, true);
    EXPECT_EQ(trainer.drill().queue.size(), 3);
}

TEST_F(Trainer, StoppingEndsAllThatIsUnderWayAndThenLeavesTheBoardToOthers)
{
    trainer.speak.set(true);
    recall("italian");
    play("e2e4 e7e5");
    hold("a7", 100ms);
    // Speech, a hint and a move that has not settled are now all pending, and stop() has to end
    // each of them.
    board.play(unit().expected(), "g1f3");

    trainer.stop();
    scheduler.advance(5s);
    EXPECT_EQ(unit().mode(), std::nullopt);
    EXPECT_EQ(feedback(), "");
    EXPECT_EQ(overlay(), BoardOverlay());
    EXPECT_FALSE(speech.isSpeaking());
    expectLights("");

    // The screen stops the trainer once more when a game takes its place.
    LEDOutput game(board.manager, scheduler);
    // The lights and the overlay now belong to the game. A second stop() must leave both alone,
    // while a new unit takes them back and a1 goes dark.
    game.setLEDs(squares("a1"));
    board.manager.overlay.set({.pending = squares("a1")});
    trainer.stop();
    arrange();
    EXPECT_EQ(overlay().pending, squares("a1"));
    expectLights("a1");

    recall("italian");
    expectLights("");
}

TEST_F(Trainer, AUnitBegunWhileTheBoardWasOffLightsUpWhenItIsBack)
{
    board.switchOff();
    scheduler.advance();
    show("italian");
    board.switchOn();
    scheduler.advance(10s);
    ASSERT_TRUE(board.manager.isConnected());
    expectLights("e2 e4");
}

TEST_F(Trainer, ALineWithAnIllegalMoveCannotBeFinished)
{
    course.lines = {lineOf("broken", "e2e4 e7e5 e1e3 b8c6")};
    arrange("d2d4");
    show("broken");
    arrange("e2e4 e7e5");
    // Only the moves before the illegal e1e3 can be reached. The line stops at ply 2 with a move
    // number but no move text and no lights, and nothing is stored.
    EXPECT_EQ(unit().ply, 2);
    EXPECT_EQ(unit().moveText(2), "2. ");
    expectLights("");

    play("g1f3");
    EXPECT_EQ(feedback(), "Sf3 ist nicht der gezeigte Zug. Zieh die Figur bitte zurück.");
    arrange("e2e4 e7e5");
    EXPECT_FALSE(unit().finished);
    EXPECT_EQ(store.get(course.id), CourseProgress());
}

TEST_F(Trainer, ACourseWithoutLinesStartsNoReview)
{
    course.lines.clear();
    trainer.startDrill(course, true);
    EXPECT_EQ(unit().mode(), std::nullopt);
    EXPECT_EQ(store.get(course.id), CourseProgress());
}

TEST(TrainerAtAQuietBoard, ReadsNothingUntilTheBoardHasReportedItsPiecesAndThenGoesOnFromThere)
{
    const BoardGrid emptyBoard;
    const struct
    {
        const char *unit;
        BoardGrid reported;
        bool setupNeeded;
        int ply;
        QString lit;
    } cases[] = {
        {"show", ChessPosition::start().grid(), false, 0, "e2 e4"},
        {"intro", positionAfter("e2e4 e7e5 g1f3").grid(), false, 3, "c6 b8"},
        {"show", positionAfter("d2d4").grid(), true, 0, "d2 d4"},
        // A board without pieces looks no different from one that has not reported, yet it has.
        {"recall", emptyBoard, true, 0,
         "a1 b1 c1 d1 e1 f1 g1 h1 a2 b2 c2 d2 e2 f2 g2 h2 "
         "a7 b7 c7 d7 e7 f7 g7 h7 a8 b8 c8 d8 e8 f8 g8 h8"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.unit);
        CourseRig rig;
        rig.board.connectUnreported();
        const QString unit = test.unit;
        if (unit == "intro")
            rig.intro(1);
        else if (unit == "show")
            rig.show("italian");
        else
            rig.recall("italian");

        // Until the first report the trainer asks for the set-up but names no wrong squares, since
        // it cannot know them. Even 5 s of rest, more than disorder usually needs, must light
        // nothing.
        EXPECT_TRUE(rig.unit().setupNeeded);
        EXPECT_THAT(rig.unit().mismatch, IsEmpty());
        EXPECT_EQ(rig.board.manager.overlay(), BoardOverlay{.expected = ChessPosition::start().grid()});
        rig.scheduler.advance(5s);
        EXPECT_THAT(rig.board.lit(), IsEmpty());

        rig.board.setUp(test.reported);
        EXPECT_EQ(rig.unit().setupNeeded, test.setupNeeded);
        EXPECT_EQ(rig.unit().ply, test.ply);
        EXPECT_EQ(rig.unit().mismatch, test.setupNeeded ? squares(test.lit) : Squares());
        EXPECT_EQ(rig.board.lit(), squares(test.lit));
    }
}

TEST_F(TrainerWithoutBoard, AKeyPositionOpensAtItsEnd)
{
    trainer.speak.set(true);
    intro(0);
    EXPECT_TRUE(unit().finished);
    EXPECT_THAT(speech.queue, ElementsAre("Der Bauer hängt."));

    // Beginning another unit silences the previous explanation. Index 9 is recorded as seen
    // although nothing is read out for it.
    trainer.begin(course, CourseMode::intro(9), {}, true);
    EXPECT_THAT(speech.queue, IsEmpty());
    EXPECT_THAT(store.get(course.id).introSeen, ElementsAre(0, 9));
}

TEST_F(TrainerWithoutBoard, OnlyWhatIsShownCanBeSteppedThrough)
{
    const auto plyAfter = [this](std::initializer_list<int> steps) {
        for (const int delta : steps)
            trainer.stepWithoutBoard(delta);
        return unit().ply;
    };

    show("scandi");
    // Steps are held within the line: going back from 0 stays at 0, and the sixth step forward
    // stays at 5.
    EXPECT_EQ(plyAfter({-1, 0}), 0);
    EXPECT_EQ(plyAfter({1, 1, 1, 1, 1, 1}), 5);
    EXPECT_EQ(feedback(), "Variante vorgezeigt. Jetzt selbst spielen?");
    EXPECT_EQ(plyAfter({-1}), 4);
    EXPECT_FALSE(unit().finished);
    EXPECT_EQ(feedback(), "");
    EXPECT_TRUE(state("scandi").shown);

    recall("scandi");
    // In recall a step would give the answer away, so it has no effect.
    EXPECT_EQ(plyAfter({1}), 0);

    show("scandi");
    board.connect();
    // Once a board is connected its pieces decide the ply, and steps by hand are ignored.
    EXPECT_EQ(plyAfter({1}), 0);
    EXPECT_EQ(board.lit(), squares("e2 e4"));
}
