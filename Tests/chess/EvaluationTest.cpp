/*
 * Checks how engine scores become White's share of the winning chances with a short label, and how
 * the chances a move loses become its grade.
 */
#include "chess/Evaluation.h"

#include "support/ChessHelpers.h"
#include "support/Testing.h"

TEST(Evaluation, TurnsScoresIntoWinningChances)
{
    // Shares and labels are from White's side: mate for White gives 1, mate for Black 0. A mate of
    // 0 counts as lost for White, and -3 keeps its sign as "-0.0".
    const std::tuple<EngineScore, double, QString> cases[] = {
        {{}, 0.5, "+0.0"},           {{.cp = 100}, 0.591, "+1.0"},
        {{.cp = -3}, 0.497, "-0.0"}, {{.cp = -250}, 0.285, "-2.5"},
        {{.mate = 3}, 1.0, "M3"},    {{.mate = -2}, 0.0, "-M2"},
        {{.mate = 0}, 0.0, "-M0"},   {{.cp = 25}, 0.523, "+0.2"},
    };
    for (const auto &[score, share, text] : cases) {
        EXPECT_NEAR(PositionEval::fromScore(score).whiteShare, share, 0.001);
        EXPECT_EQ(PositionEval::fromScore(score).label, text);
    }

    EXPECT_EQ(PositionEval::ofFinalPosition(positionAfter("f2f3 e7e5 g2g4 d8h4")), (PositionEval{0, "#"}));
    EXPECT_EQ(PositionEval::ofFinalPosition(*ChessPosition::fromFEN("k7/2Q5/8/8/8/8/8/K7 b")),
              (PositionEval{0.5, "½"}));
    EXPECT_FALSE(PositionEval::ofFinalPosition(ChessPosition::start()));
}

TEST(Evaluation, EachThresholdBelongsToTheWorseGrade)
{
    using enum MoveGrade;
    const std::pair<double, MoveGrade> cases[] = {{-8, good},    {4.99, good},     {5, inaccuracy}, {9.99, inaccuracy},
                                                  {10, mistake}, {14.99, mistake}, {15, blunder}};
    for (const auto &[loss, grade] : cases)
        EXPECT_EQ(gradeMove(loss, false), grade) << loss;
    // The engine's own choice is graded best, even with a loss of 20.
    EXPECT_EQ(gradeMove(20, true), best);
    // Black moved and White's share rose from 0.5 to 0.75, so Black lost 25 percentage points.
    EXPECT_EQ(winningChanceLoss(0.5, 0.75, false), 25);
}
