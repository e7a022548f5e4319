/*
 * Takes one line of a shipped course through its stages in the running program: understanding,
 * learning, reviewing and applying. The expected moves, LEDs and texts come from the same Course
 * and CourseUnit code that is linked into the test, so a changed course needs no change here. The
 * stages build on each other: the review needs a learned line whose due date has been moved back.
 * Between units the table is set up again, because it still shows the end of the last one.
 */
#include "courses/CourseLibrary.h"
#include "courses/CourseProgressStore.h"
#include "courses/CourseUnit.h"
#include "support/ChessHelpers.h"
#include "support/programs/AtTable.h"

namespace {

/// The shipped course for White, from its first key position to a game.
struct Openings : testing::Test
{
    void SetUp() override
    {
        const auto found = std::ranges::find_if(CourseLibrary::all(), &Course::isForWhite);
        // A fatal failure in SetUp() keeps the test body from running, so course and line are
        // filled wherever they are used.
        ASSERT_NE(found, CourseLibrary::all().end());
        course = *found;
        line = course.lines.first();
    }

    // Takes a copy in order to sort it: == compares the order too, and lit() is expected in
    // ascending order.
    bool lights(Squares squares) const
    {
        std::ranges::sort(squares);
        return table.lit() == squares;
    }

    /// Makes all moves of the unit that has been started, each when the board lights it or, from memory, stays dark.
    void playThrough(const CourseMode &mode, const QStringList &moves)
    {
        // Ends when the unit has no move at ply. The unit is the test's own and advances in step
        // with the program's.
        for (CourseUnit unit(course, mode, moves); const auto next = unit.move(unit.ply); ++unit.ply) {
            ASSERT_TRUE(waitUntil([&] { return lights(unit.asksForMove() ? Squares() : next->touchedSquares()); }));
            table.play(next->before, next->move.uci());
            // Paces the loop. When moves are asked from memory, the board is dark before and
            // after, so the LEDs alone would not show that the program has taken the move.
            ASSERT_TRUE(app.shows("Stellung nach " + unit.moveText(unit.ply)));
        }
    }

    void resetPieces()
    {
        ASSERT_TRUE(app.shows("Stell die gezeigte Stellung oder die Grundstellung auf"));
        table.setUp(ChessPosition::start().grid());
        // Waits until the program has recognised the position; moves made earlier could be taken
        // for part of the setting up.
        ASSERT_TRUE(app.hides("Stell die gezeigte Stellung oder die Grundstellung auf"));
    }

    void understand()
    {
        const Course::KeyPosition key = course.intro.first();
        ASSERT_TRUE(app.click(key.title.de));
        // The 0 is the index of the key position and has to match intro.first() above.
        ASSERT_NO_FATAL_FAILURE(playThrough(CourseMode::intro(0), key.moves));
        ASSERT_TRUE(app.shows(key.text.de));
    }

    void learn()
    {
        ASSERT_TRUE(app.click("Lernen"));
        ASSERT_TRUE(app.click("Vorzeigen"));
        ASSERT_NO_FATAL_FAILURE(resetPieces());
        ASSERT_NO_FATAL_FAILURE(playThrough(CourseMode::show(line.id), line.uci()));

        ASSERT_TRUE(app.click("Selbst spielen"));
        ASSERT_NO_FATAL_FAILURE(resetPieces());
        ASSERT_NO_FATAL_FAILURE(playThrough(CourseMode::recall(line.id), line.uci()));
        ASSERT_TRUE(app.shows("Fehlerfrei!"));
    }

    void comeBackTomorrow()
    {
        // The progress is changed from the test's process, so the program must not be running; it
        // reads the new date when it starts.
        ASSERT_TRUE(app.quit());
        CourseProgressStore().update(course.id, [this](CourseProgress &progress) {
            std::optional<QDateTime> &due = progress.lines[line.id].due;
            // A line due tomorrow becomes due today, which saves the test a day's wait.
            due = due.value_or(QDateTime()).addDays(-1);
        });
        app.start();
        ASSERT_TRUE(app.shows("Live-Ansicht deines Bretts"));
    }

    void review()
    {
        ASSERT_TRUE(app.click("Festigen"));
        ASSERT_TRUE(app.click("Wiederholung starten"));
        ASSERT_NO_FATAL_FAILURE(resetPieces());
        ASSERT_NO_FATAL_FAILURE(playThrough(CourseMode::drill(line.id), line.uci()));
        ASSERT_TRUE(app.shows("Wiederholung beendet: 1 von 1 Variante ohne Fehler."));
    }

    void apply()
    {
        ASSERT_TRUE(app.click("Anwenden"));
        ASSERT_TRUE(app.click("Partie starten"));
        ASSERT_TRUE(app.shows("Stell die Grundstellung auf"));
        table.setUp(ChessPosition::start().grid());
        ASSERT_TRUE(app.shows("Du bist am Zug"));
        table.play(ChessPosition::start(), line.uci().first());
        ASSERT_TRUE(app.shows("Noch im Kurs."));

        std::optional<PlayedMove> reply;
        // Looks for a line of the book whose second move, at index 1, is the one lit. Each
        // candidate overwrites reply, but any_of stops at the first hit, so reply holds the
        // matching move afterwards.
        ASSERT_TRUE(waitUntil([&] {
            return std::ranges::any_of(course.book(), [&](const QStringList &moves) {
                reply = replay(moves).at(1);
                return lights(reply->touchedSquares());
            });
        }));
        table.play(reply->before, reply->move.uci());
        ASSERT_TRUE(app.shows("Du bist am Zug"));
        // Has to be a move that the course doesn't contain after any of its replies.
        table.play(reply->after(), "a2a3");
        ASSERT_TRUE(app.shows("Abweichung vom Kurs: Hier folgt im Kurs"));
    }

    Course course;
    Course::Line line;
    SimulatedTable table;
    RunningApp app{atTable(table, {.settings = {{"courseEngine", "stockfish:1500"}, {"retryOnMistakes", false}}})};
};

} // namespace

TEST_F(Openings, ALineGoesThroughAllFourStagesAndItsProgressOutlastsTheProgram)
{
    ASSERT_TRUE(app.click("Eröffnungen"));
    ASSERT_TRUE(app.click(course.title.de));
    ASSERT_TRUE(app.shows("Live-Ansicht deines Bretts"));
    ASSERT_TRUE(waitUntil([this] { return table.boardReporting(); }));

    ASSERT_NO_FATAL_FAILURE(understand());
    ASSERT_NO_FATAL_FAILURE(learn());
    ASSERT_NO_FATAL_FAILURE(comeBackTomorrow());
    ASSERT_NO_FATAL_FAILURE(review());
    ASSERT_NO_FATAL_FAILURE(apply());

    ASSERT_TRUE(app.quit());
    app.start();
    ASSERT_TRUE(app.click("Festigen"));
    // The review without mistakes has moved the due date on, and the restart shows that this was
    // saved.
    ASSERT_TRUE(app.shows("Heute ist nichts fällig."));
    ASSERT_TRUE(app.click("Alle Kurse"));
    ASSERT_TRUE(app.shows(QString("1 von %1 Varianten gelernt").arg(course.lines.size())));
}

TEST_F(Openings, LeavingTheSectionEndsTheUnitButKeepsTheCourseOpen)
{
    ASSERT_TRUE(app.click("Eröffnungen"));
    ASSERT_TRUE(app.click(course.title.de));
    ASSERT_TRUE(app.shows("Live-Ansicht deines Bretts"));
    ASSERT_TRUE(app.click("Lernen"));
    ASSERT_TRUE(app.click("Vorzeigen"));
    // Waits for light first; otherwise the dark board below would prove nothing.
    ASSERT_TRUE(waitUntil([this] { return lights(replay(line.uci()).first().touchedSquares()); }));

    ASSERT_TRUE(app.click("Taktik"));
    ASSERT_TRUE(waitUntil([this] { return lights({}); }));
    ASSERT_TRUE(app.click("Eröffnungen"));
    ASSERT_TRUE(app.isChecked("Verstehen"));
}
