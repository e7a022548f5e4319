#pragma once

#include "history/GameRecord.h"

/// How the user's latest games compare with those before them.
struct AccuracyTrend
{
    enum class Direction { rising, falling, unchanged };

    double recent;
    double previous;

    Direction direction() const;
    QString text() const;
};

/// What a list of games adds up to. No game is replayed for it.
struct HistoryFigures
{
    qsizetype games = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;

    // Only of games that are fully evaluated and long enough to say something
    QList<double> accuracies; ///< the user's, newest first
    int mistakes = 0;         ///< blunders included

    /// `records` are newest first.
    static HistoryFigures of(const QList<GameRecord> &records);

    std::optional<double> meanAccuracy() const;
    std::optional<double> mistakesPerGame() const;
    std::optional<AccuracyTrend> trend() const;

    /// The latest accuracies, oldest first; none while there are too few for a line.
    QList<double> chartPoints() const;
};
