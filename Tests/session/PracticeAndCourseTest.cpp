/*
 * Covers two kinds of local game that begin from given moves: practice from a position of an
 * earlier game, and games in which the opponent follows the lines of a course. Practice first
 * waits until the physical pieces match the chosen position, and only then are moves read. A
 * course game draws its replies from the lines still matching the game and hands over to the
 * engine when none is left. The helpers build the records and courses that the tests feed to the
 * session.
 */
#include "courses/Courses.h"
#include "session/LichessGame.h"
#include "session/SessionTest.h"
#include "support/Records.h"
#include "support/rigs/CourseRig.h"

namespace {

// The key decides which engine the practice game is played against.
GameRecord playedAgainst(const QString &engineKey, const QString &moves)
{
    GameRecord record = recordOf(moves);
    record.engineKey = engineKey;
    return record;
}

// Each string is one line of moves from the start position; repeated strings count as separate
// lines.
Course courseOf(const QString &color, const QStringList &lines)
{
    Course course{.color = color, .title = {"Italienisch", "Italian Game"}};
    for (const QString &moves : lines)
        course.lines << lineOf({}, moves);
    return course;
}

struct CourseGame : SessionTest
{
    // The zero wait runs whatever is due at once, so the game, or a failed start, can be checked
    // right after this.
    void start(const Course &course)
    {
        session.resetGame();
        board.setUp(ChessPosition::start().grid());
        session.startCourseGame(course, LocalEngine::stockfishLevel(1));
        wait(0ms);
    }

    // For replies the test does not name, since the opponent takes them from the course.
    void moveAndFollow(const QString &uci)
    {
        move(uci);
        followOpponent();
    }

    const QString endNote = "Ende der Kursvariante – gut gemacht! Ab jetzt spielt die Engine frei.";
};

using Practice = SessionTest;

} // namespace

TEST_F(Practice, TheLEDsGuideTheSetUpAndTheGameIsNotStored)
{
    // Neither setting may matter: the set-up is guided even with mismatch lights off, and practice
    // runs locally even with Lichess chosen.
    session.settings.showMismatchLEDs.set(false);
    session.settings.platform.set(GamePlatform::lichess);
    // Move 3 is the first to be played anew, so the game begins after e2e4 e7e5. Against pieces
    // still in the start position four squares differ: e2, e4, e5 and e7.
    session.startPractice(playedAgainst("stockfish:2000", "e2e4 e7e5 d1h5 g8f6"), 3);
    wait(2500ms);

    EXPECT_TRUE(session.isPractice());
    EXPECT_EQ(game().blackName, "Stockfish 2000");
    EXPECT_EQ(board.lit(), squares("e2 e4 e5 e7"));
    EXPECT_THAT(speech.spoken, ElementsAre("Stell die Stellung auf dem Brett auf. Die Lichter zeigen, welche Felder "
                                           "noch nicht stimmen."));

    board.setUp(game().position.grid());
    play("g1f3 b8c6");
    board.setUp(ChessPosition::start().grid());
    wait(1min);
    EXPECT_EQ(game().ply(), 4) << "the moves it began with cannot be taken back";

    session.resign();
    EXPECT_THAT(storedRecords(history), IsEmpty());
}

TEST_F(Practice, NoMoveIsReadBeforeThePositionHasBeenSetUp)
{
    session.startPractice(playedAgainst("stockfish:1500", "g1f3 e7e5 b1c3"), 3);
    wait(0ms);
    // With the e-pawn moved, only the knight is missing. The board now looks as if it had been
    // taken back from f3, which must not count as a move.
    board.lift(sq("e7"));
    board.put(sq("e5"));
    wait(1min);
    EXPECT_EQ(game().ply(), 2) << "the knight still on g1 is no move back there";
    EXPECT_EQ(sync(), (BoardSync{Kind::mismatch, "Stell die Stellung nach 1. … e5 auf", {"g1", "f3"}}));
    EXPECT_EQ(board.lit(), squares("g1 f3"));

    board.lift(sq("g1"));
    board.put(sq("f3"));
    EXPECT_EQ(sync().kind, Kind::myTurn);
    EXPECT_THAT(board.lit(), IsEmpty());
    play("b1c3 b8c6");
}

TEST_F(Practice, AReplyToTheSetUpPositionIsShownOnceItStands)
{
    engines.replies << "e7e5";
    // Starting at move 2 puts the engine on turn, so it answers while the pieces are still wrong.
    // The lights keep guiding the set-up, and the reply is shown once e2e4 stands.
    session.startPractice(playedAgainst("stockfish:1500", "e2e4 e7e5"), 2);
    wait(1min);
    EXPECT_EQ(game().moves, uciList("e2e4 e7e5"));
    EXPECT_EQ(board.lit(), squares("e2 e4"));
    EXPECT_EQ(board.manager.overlay().expected, positionAfter("e2e4").grid()) << "the view guides the set-up too";

    board.play(ChessPosition::start(), "e2e4");
    EXPECT_EQ(sync(), (BoardSync{Kind::opponentMovePending, "e5  (e7 → e5)"}));
    EXPECT_EQ(board.lit(), squares("e5 e7"));
    followOpponent();
    play("g1f3 b8c6");
}

TEST_F(Practice, TheEngineIsToldOfCastlingInItsOwnWords)
{
    // The record writes castling as king takes rook, e1h1, while the engine receives e1g1. The
    // eighth move is the one to be replaced and is not sent.
    session.startPractice(recordOf("e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1h1 g8f6"), 8);
    wait(0ms);
    EXPECT_THAT(engines.commands, Contains("position startpos moves e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1"));
}

TEST_F(Practice, WhatCannotBePractisedDoesNothing)
{
    // Moves are counted from 1, so 0 and, for a single move, 2 are out of range. The next two
    // calls fail on an unknown engine and on an illegal second move.
    session.startPractice(recordOf("e2e4"), 0);
    session.startPractice(recordOf("e2e4"), 2);
    session.startPractice(playedAgainst("future:1", "e2e4"), 1);
    session.startPractice(recordOf("e2e4 e2e4 g1f3"), 3);
    EXPECT_EQ(session.phase(), GamePhase::idle);

    startTraining();
    // A game that is under way is not replaced by practice.
    session.startPractice(recordOf("e2e4"), 1);
    wait(0ms);
    EXPECT_FALSE(session.isPractice());
}

TEST(PracticeEngine, MatchesTheLichessOpponent)
{
    // A level takes precedence over a rating, and 9, beyond the known levels, gives
    // stockfish:2000. Ratings go to the nearest Maia shown, with the midpoints going up: 1299
    // gives 1100, 1300 gives 1500 and 1700 gives 1900.
    const std::tuple<std::optional<int>, std::optional<int>, QString> cases[] = {
        {2400, 4, "stockfishlevel:4"}, {{}, 5, "stockfish:1500"}, {{}, 8, "stockfish:2800"}, {{}, 9, "stockfish:2000"},
        {{}, {}, "maia:1500"},         {1299, {}, "maia:1100"},   {1300, {}, "maia:1500"},   {1700, {}, "maia:1900"},
    };
    for (const auto &[rating, level, key] : cases)
        EXPECT_EQ(practiceEngine(rating, level).key(), key);
}

TEST_F(CourseGame, TheOpponentKeepsToTheBookUntilTheLineEnds)
{
    start(courseOf("white", {"e2e4 e7e5 g1f3 b8c6"}));
    EXPECT_EQ(session.courseTitle(), "Italienisch");
    EXPECT_EQ(session.courseNote(),
              "Spiel die Eröffnung wie im Kurs. Stockfish Stufe 1 folgt zunächst den Kursvarianten.");

    moveAndFollow("e2e4");
    EXPECT_EQ(session.courseNote(), "Noch im Kurs.");
    moveAndFollow("g1f3");
    EXPECT_EQ(game().moves, uciList("e2e4 e7e5 g1f3 b8c6"));
    EXPECT_EQ(session.courseNote(), endNote);
    // The engine has not been sent a single position so far; both replies came from the line.
    EXPECT_THAT(engines.commands.filter("startpos"), IsEmpty());
    play("f1c4 h7h6");
}

TEST_F(CourseGame, ADeviationIsNotedUnlessTheCoachSendsItBack)
{
    makeBlunder("g2g4", "e2e4");
    start(courseOf("white", {"g1f3 d7d5", "e2e4 e7e5", "e2e4 c7c5"}));
    move("g2g4");
    waitFor([this] { return session.isRetryPending(); });
    // Taking the blunder back also keeps it out of the course note, which still shows the opening
    // text.
    board.setUp(ChessPosition::start().grid());
    EXPECT_TRUE(session.courseNote()->startsWith("Spiel die Eröffnung"));

    play("c2c4 a7a6");
    // Both first moves of the course are named, e4 once although two lines begin with it.
    EXPECT_EQ(session.courseNote(), "Abweichung vom Kurs: Hier folgt im Kurs Sf3 oder e4. Spiel einfach weiter – nach "
                                    "der Partie siehst du alles im Verlauf.");
}

TEST_F(CourseGame, ABoardLeftInTheMiddleOfALineIsSetUpFirst)
{
    board.setUp(positionAfter("e2e4").grid());
    // Started directly, because the helper would put the pieces back first. The pawn already on e4
    // must not be read as White's first move.
    session.startCourseGame(courseOf("white", {"e2e4 e7e5"}), LocalEngine::stockfishLevel(1));
    wait(1min);
    EXPECT_THAT(game().moves, IsEmpty());
    EXPECT_EQ(board.lit(), squares("e2 e4"));

    board.setUp(ChessPosition::start().grid());
    moveAndFollow("e2e4");
    EXPECT_EQ(game().moves, uciList("e2e4 e7e5"));
}

TEST_F(CourseGame, SharedMovesAreLikelierAndIllegalOnesAreNeverPlayed)
{
    QStringList openings;
    for (int count = 0; count < 200; ++count) {
        // Three of the four playable lines begin with e2e4, so about 200 * 3 / 4 = 150 games
        // should. The line with the illegal e2e5 is left out of the draw.
        start(courseOf("black", {"e2e4 c7c6", "e2e4 c7c6", "e2e4 c7c6", "d2d4 d7d5", "e2e5 c7c6"}));
        wait(900ms);
        // Only White's first move has been made by now, so each game adds one entry and the two
        // counts must sum to 200.
        openings << game().moves;
    }
    EXPECT_EQ(openings.count("e2e4") + openings.count("d2d4"), 200);
    EXPECT_NEAR(openings.count("e2e4"), 150, 20);

    // The reply e7e4 is illegal, so the line ends after e2e4 and the engine answers instead.
    start(courseOf("white", {"e2e4 e7e4"}));
    play("e2e4 a7a6");
    EXPECT_EQ(session.courseNote(), endNote);
}

TEST_F(CourseGame, AFailedStartLeavesNothingToTheNextGame)
{
    engines.launchFailure = "kaputt";
    start(courseOf("white", {"e2e4 e7e5"}));
    EXPECT_EQ(session.phase(), GamePhase::idle);
    EXPECT_EQ(session.lastError(), "Engine konnte nicht gestartet werden: kaputt");

    // The next game must start without the course title and error of the failed one.
    engines.launchFailure.reset();
    startTraining();
    EXPECT_FALSE(session.courseTitle() || session.lastError());
    play("e2e4 c7c5");
}
