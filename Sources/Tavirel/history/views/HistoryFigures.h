#pragma once

#include "history/GameSummary.h"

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

    // Only of the games that have a score
    qsizetype scored = 0;
    double accuracySum = 0; ///< the user's
    int mistakes = 0;
    QList<double> latestAccuracies; ///< the newest first, as many as the trend and the chart need

    /// `games` are newest first.
    static HistoryFigures of(const QList<GameSummary> &games);

    std::optional<double> meanAccuracy() const;
    std::optional<double> mistakesPerGame() const;
    std::optional<AccuracyTrend> trend() const;

    /// The latest accuracies, oldest first; none while there are too few for a line.
    QList<double> chartPoints() const;
};
