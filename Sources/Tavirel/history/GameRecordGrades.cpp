/*
 * Grades the user's moves and scores the accuracy of either side from the evaluations alone. Both
 * rest on lossAt, which compares the positions before and after a ply. Grading adds the user's
 * colour and the best move, and the lists and counts ask for the grade of one ply after another.
 * Nothing is stored, so a new evaluation shows at the next call.
 */
#include "history/GameRecord.h"

#include <cmath>

namespace {

// The curve that scores a move by the winning chance it lost: 100 for none, about 64 for ten points.
constexpr double accuracyScale = 103.1668;
constexpr double accuracyDecay = 0.04354;
constexpr double accuracyOffset = 3.1669;

constexpr bool isWhitesPly(int ply)
{
    return ply % 2 == 1;
}

double moveAccuracy(double loss)
{
    // A gain counts as no loss. A loss of 100 would come to about -1.8, which the clamp raises to
    // 0.
    return std::clamp(accuracyScale * std::exp(-accuracyDecay * std::max(0.0, loss)) - accuracyOffset, 0.0, 100.0);
}

/// Nothing unless the positions before and after the move are both evaluated.
std::optional<double> lossAt(const GameRecord &record, int ply)
{
    // With three moves but only two evaluations, ply 1 alone passes.
    if (ply < 1 || ply > record.moves.size() || ply >= record.evals.size())
        return std::nullopt;
    const auto &before = record.evals[ply - 1];
    const auto &after = record.evals[ply];
    if (!before || !after)
        return std::nullopt;
    return winningChanceLoss(before->whiteShare, after->whiteShare, isWhitesPly(ply));
}

} // namespace

bool GameRecord::hasCompleteEvals() const
{
    return evals.size() == moves.size() + 1 && std::ranges::all_of(evals, &std::optional<Eval>::has_value);
}

std::optional<MoveGrade> GameRecord::grade(int ply) const
{
    const auto loss = isWhitesPly(ply) == myWhite ? lossAt(*this, ply) : std::nullopt;
    if (!loss)
        return std::nullopt;
    // A loss was found, so lossAt has already checked both indexes.
    const auto &before = evals[ply - 1];
    return gradeMove(*loss, before && before->best == moves[ply - 1]);
}

QMap<int, MoveGrade> GameRecord::grades() const
{
    QMap<int, MoveGrade> graded;
    for (int ply = 1; ply <= moves.size(); ++ply) {
        if (const auto found = grade(ply))
            graded.insert(ply, *found);
    }
    return graded;
}

int GameRecord::count(MoveGrade grade) const
{
    int found = 0;
    for (int ply = 1; ply <= moves.size(); ++ply)
        found += this->grade(ply) == grade ? 1 : 0;
    return found;
}

QList<int> GameRecord::mistakes() const
{
    QList<int> plies;
    for (int ply = 1; ply <= moves.size(); ++ply) {
        // An empty optional compares below every grade, so ungraded plies drop out.
        if (grade(ply) >= MoveGrade::mistake)
            plies << ply;
    }
    return plies;
}

std::optional<QString> GameRecord::better(int ply) const
{
    const auto before = grade(ply) > MoveGrade::good ? evalAt(ply - 1) : std::nullopt;
    return before ? before->best : std::nullopt;
}

std::optional<double> GameRecord::accuracy(bool white) const
{
    if (!hasCompleteEvals())
        return std::nullopt;

    int moveCount = 0;
    double sum = 0;
    double reciprocalSum = 0;
    // With complete evaluations this ends only past the last move: of three moves, White has plies
    // 1 and 3, Black ply 2.
    for (int ply = white ? 1 : 2; const auto loss = lossAt(*this, ply); ply += 2) {
        const double score = moveAccuracy(*loss);
        ++moveCount;
        sum += score;
        // Scores below 1 count as 1, so that a 0 does not divide by zero. Scores of 100 and 0 give
        // means of 50 and about 2, and so an accuracy of about 26.
        reciprocalSum += 1 / std::max(score, 1.0);
    }
    if (moveCount == 0)
        return std::nullopt;

    // The harmonic mean lets one blunder show among forty good moves, where the plain mean would hide it.
    return (sum / moveCount + moveCount / reciprocalSum) / 2;
}
