/*
 * Loads the courses that ship with the program afresh for each test and holds their content to
 * fixed rules. The moves are replayed from the starting position to prove them legal, and the
 * positions on the way show who is to move and what the learner is asked. Most checks run in loops
 * over all courses, so the failure messages and traces name the course or line concerned.
 */
#include "chess/PlayedMove.h"
#include "courses/CourseLibrary.h"
#include "platform/Folders.h"
#include "support/Testing.h"

#include <QHash>

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Pair;

namespace {

struct ShippedCourses : testing::Test
{
    // Without a course the loops below would check nothing and pass, so an empty list has to fail
    // here.
    void SetUp() override { ASSERT_THAT(courses, testing::Not(IsEmpty())); }

    // Declared before courses, so that it is already listening when their initializer loads the
    // files.
    SystemLogSpy log;
    const QList<Course> courses = CourseLibrary::load(Folders::resources() + "/Courses");
};

std::string nameOf(const Course &course, const QString &part)
{
    return QString(course.id + ": " + part).toStdString();
}

QList<CourseText> textsOf(const Course &course)
{
    QList<CourseText> texts{course.title, course.subtitle};
    for (const Course::KeyPosition &key : course.intro)
        texts << key.title << key.text;
    for (const Course::Line &line : course.lines) {
        texts << line.title << line.summary;
        for (const Course::Move &move : line.moves)
            texts << move.text;
    }
    return texts;
}

} // namespace

TEST_F(ShippedCourses, AllLoadAndAreForBeginners)
{
    QList<std::pair<QString, QString>> sides;
    for (const Course &course : courses) {
        sides.append({course.id, course.color});
        EXPECT_EQ(course.level, Course::Level::beginner);
    }
    EXPECT_THAT(sides, testing::ElementsAre(Pair("caro-kann", "black"), Pair("italian-game", "white"),
                                            Pair("queens-gambit-declined", "black")));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(ShippedCourses, HaveFourKeyPositionsThatCanBeReachedAndDrawn)
{
    for (const Course &course : courses) {
        EXPECT_EQ(course.intro.size(), 4) << course.id.toStdString();
        for (const Course::KeyPosition &key : course.intro) {
            SCOPED_TRACE(nameOf(course, key.title.en));
            // replay() has to return an entry for each move; fewer mean that one could not be
            // played.
            EXPECT_EQ(replay(key.moves).size(), key.moves.size()) << "an illegal move";
            EXPECT_FALSE(key.moves.isEmpty() || key.arrows.isEmpty() || key.marks.isEmpty());
            EXPECT_THAT(key.arrows, testing::Each(testing::SizeIs(2)));

            QStringList squares = key.marks;
            for (const QStringList &arrow : key.arrows)
                squares += arrow;
            for (const QString &name : squares)
                EXPECT_TRUE(ChessPosition::square(name)) << name.toStdString();
        }
    }
}

TEST_F(ShippedCourses, HaveMainLinesAndTrapsThatEndWithAMoveOfTheLearner)
{
    for (const Course &course : courses) {
        SCOPED_TRACE(course.id.toStdString());
        const QList<QStringList> mainLines = course.book();
        EXPECT_GE(mainLines.size(), 5);
        EXPECT_THAT(mainLines, testing::Each(testing::SizeIs(AllOf(Ge(10), Le(16)))));
        // book() gives the main lines alone, so a surplus in lines means that there is at least
        // one trap.
        EXPECT_GT(course.lines.size(), mainLines.size()) << "no trap";
        EXPECT_EQ(course.lineIDs().removeDuplicates(), 0);

        for (const Course::Line &line : course.lines) {
            SCOPED_TRACE(line.id.toStdString());
            EXPECT_EQ(replay(line.uci()).size(), line.moves.size()) << "an illegal move";
            // Whoever is to move at the end did not make the last move. In a course for White that
            // must be Black, so the two values have to differ.
            EXPECT_NE(positionsOf(line.uci()).last().whiteToMove, course.isForWhite());
        }
    }
}

TEST_F(ShippedCourses, SayEverythingInBothLanguages)
{
    for (const Course &course : courses) {
        for (const CourseText &text : textsOf(course))
            EXPECT_FALSE(text.de.isEmpty() || text.en.isEmpty()) << nameOf(course, text.de + text.en);
    }
}

// Traps count too: a review asks for them without saying which line it is.
TEST_F(ShippedCourses, GiveTheLearnerOneAnswerToEachPosition)
{
    for (const Course &course : courses) {
        QHash<QString, QString> answers;
        for (const Course::Line &line : course.lines) {
            const QList<ChessPosition> positions = positionsOf(line.uci());
            // White moves at plies 0, 2, 4 and Black at 1, 3, 5. The starting position is
            // included, so 3 moves give 4 positions, and ply + 1 < 4 ends the loop at ply 2, the
            // last move.
            for (int ply = course.isForWhite() ? 0 : 1; ply + 1 < positions.size(); ply += 2) {
                // Not the whole FEN: its en-passant square would hide a transposition.
                const QString placement = fenPlacement(positions[ply].grid());
                const QString &answer = line.moves[ply].uci;
                // A placement met for the first time falls back to its own answer and passes. The
                // key can do without the side to move, because the loop visits the learner's turns
                // alone.
                EXPECT_EQ(answers.value(placement, answer), answer) << nameOf(course, line.id);
                answers.insert(placement, answer);
            }
        }
    }
}
