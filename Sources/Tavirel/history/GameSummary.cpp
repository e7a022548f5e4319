#include "history/GameSummary.h"

GameSummary GameSummary::of(const GameRecord &record)
{
    return {
        .id = record.id,
        .date = record.date,
        .kind = record.kind,
        .outcome = record.outcome(),
        .opponent = record.opponent,
        .myWhite = record.myWhite,
        .hasCompleteEvals = record.hasCompleteEvals(),
        .plies = int(record.moves.size()),
        .accuracy = record.accuracy(record.myWhite),
        .inaccuracies = record.count(MoveGrade::inaccuracy),
        .mistakes = record.count(MoveGrade::mistake),
        .blunders = record.count(MoveGrade::blunder),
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
    default:
        return 0;
    }
}
