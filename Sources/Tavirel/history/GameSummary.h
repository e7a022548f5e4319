#pragma once

#include "history/GameRecord.h"

/// What the list and the statistics show of a game, a small part of its record. The record itself stays in its file
/// until the game is opened, practised or analysed.
struct GameSummary
{
    QUuid id;
    QDateTime date;
    GameRecord::Kind kind = GameRecord::Kind::training;
    GameRecord::Outcome outcome = GameRecord::Outcome::unfinished;
    QString opponent;
    bool myWhite = true;
    bool hasCompleteEvals = false;
    int plies = 0;
    std::optional<double> accuracy; ///< the user's
    int inaccuracies = 0;
    int mistakes = 0;
    int blunders = 0;

    /// The file it was read from, if that is not the one named by its id; a copy of a record file can be.
    QString file;

    /// Which change in this run made it; none for a game as it was read.
    quint64 version = 0;

    static GameSummary of(const GameRecord &record);

    QString kindLabel() const { return label(kind); }
    int count(MoveGrade grade) const;

    bool operator==(const GameSummary &) const = default;
};
