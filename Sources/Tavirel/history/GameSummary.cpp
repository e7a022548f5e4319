/*
 * Boils a record down to the values that lists and statistics need. The grading is done once, when
 * the summary is made, and counts are then answered from the stored numbers without the record.
 */
#include "history/GameSummary.h"

GameSummary GameSummary::of(const GameRecord &record)
{
    return {
        .id = record.id,
        .date = record.date,
        .opponent = record.opponent,
        .accuracy = record.accuracy(record.myWhite),
        .plies = qint32(record.moves.size()),
        .inaccuracies = record.count(MoveGrade::inaccuracy),
        .mistakes = record.count(MoveGrade::mistake),
        .blunders = record.count(MoveGrade::blunder),
        .kind = record.kind,
        .outcome = record.outcome(),
        .myWhite = record.myWhite,
        .hasCompleteEvals = record.hasCompleteEvals(),
    };
}

int GameSummary::count(MoveGrade grade) const
{
    switch (grade) {
    case MoveGrade::inaccuracy:
        return inaccuracies;
    case MoveGrade::mistake:
        return mistakes;
    case MoveGrade::blunder:
        return blunders;
    // Other grades are not kept, so 0 does not mean there were none.
    default:
        return 0;
    }
}
