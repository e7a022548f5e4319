/*
 * Turns an engine score or a finished position into White's winning chance with a short label, and
 * grades a move by the chance it cost the mover. Shares stay in White's view until
 * winningChanceLoss() turns them to the mover's side. Its result, in percentage points, is what
 * gradeMove() measures against the thresholds.
 */
#include "chess/Evaluation.h"

#include "platform/Decimals.h"
#include "platform/Tr.h"

#include <cmath>

namespace {

/// Of the logistic curve that turns centipawns into a winning chance.
constexpr double steepness = 0.00368208;

// The loss of winning chance, in percentage points, at which each grade begins.
constexpr double inaccuracyLoss = 5;
constexpr double mistakeLoss = 10;
constexpr double blunderLoss = 15;

QString inPawns(double centipawns)
{
    return (centipawns < 0 ? "-" : "+") + withDecimals(std::abs(centipawns) / 100, 1);
}

} // namespace

PositionEval PositionEval::fromScore(const EngineScore &score)
{
    if (score.mate) {
        // Widened first, because the absolute value of the smallest int does not fit in an int.
        const QString distance = QString::number(std::abs(qint64(*score.mate)));
        return *score.mate > 0 ? PositionEval{1, "M" + distance, score.best}
                               : PositionEval{0, "-M" + distance, score.best};
    }
    const double cp = score.cp.value_or(0);
    // A cp of 0, or a score with neither value, gives 0.5; a cp of 100 gives about 0.59.
    return {1 / (1 + std::exp(-steepness * cp)), inPawns(cp), score.best};
}

std::optional<PositionEval> PositionEval::ofFinalPosition(const ChessPosition &position)
{
    if (!position.legalMoves().isEmpty())
        return std::nullopt;
    if (position.inCheck())
        return PositionEval{position.whiteToMove ? 0.0 : 1.0, "#"};
    return PositionEval{0.5, "½"};
}

QString label(MoveGrade grade)
{
    switch (grade) {
    case MoveGrade::best:
        return Tr::tr("Bester Zug");
    case MoveGrade::good:
        return Tr::tr("Guter Zug");
    case MoveGrade::inaccuracy:
        return Tr::tr("Ungenau");
    case MoveGrade::mistake:
        return Tr::tr("Fehler");
    case MoveGrade::blunder:
        return Tr::tr("Patzer");
    }
    Q_UNREACHABLE();
}

double winningChanceLoss(double whiteShareBefore, double whiteShareAfter, bool whiteMoved)
{
    // If Black's move lifts White's share from 0.40 to 0.52, the loss is 12, a mistake.
    return (whiteMoved ? whiteShareBefore - whiteShareAfter : whiteShareAfter - whiteShareBefore) * 100;
}

MoveGrade gradeMove(double loss, bool isEnginesChoice)
{
    if (isEnginesChoice)
        return MoveGrade::best;
    // A negative loss ends here too, while exactly 5 is already an inaccuracy.
    if (loss < inaccuracyLoss)
        return MoveGrade::good;
    if (loss < mistakeLoss)
        return MoveGrade::inaccuracy;
    return loss < blunderLoss ? MoveGrade::mistake : MoveGrade::blunder;
}
