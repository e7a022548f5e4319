#pragma once

#include "history/GameRecord.h"

/// What the list and the statistics show of a game, a small part of its record. The record itself stays in its file
/// until the game is opened, practised or analysed.
///
/// Years of games are hundreds of thousands of these, so it holds no more than it shows, in some eighty bytes, and
/// the games against one opponent share the text of their name. Everything here is kept in the index of the folder.
struct GameSummary
{
    QUuid id;
    QDateTime date;
    QString opponent;
    std::optional<double> accuracy; ///< the user's
    qint32 plies = 0;
    qint32 inaccuracies = 0;
    qint32 mistakes = 0;
    qint32 blunders = 0;
    GameRecord::Kind kind = GameRecord::Kind::training;
    GameRecord::Outcome outcome = GameRecord::Outcome::unfinished;
    bool myWhite = true;
    bool hasCompleteEvals = false;

    static GameSummary of(const GameRecord &record);

    QString kindLabel() const { return label(kind); }
    int count(MoveGrade grade) const;

    bool operator==(const GameSummary &) const = default;
};
// So that a list of them grows and is sorted without copying each.
Q_DECLARE_TYPEINFO(GameSummary, Q_RELOCATABLE_TYPE);
