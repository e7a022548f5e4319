#pragma once

#include "history/GameRecord.h"

#include <QHash>

/// How the user's latest games compare with those before them.
struct AccuracyTrend
{
    enum class Direction { rising, falling, unchanged };

    double recent;
    double previous;

    Direction direction() const;
    QString text() const;
};

/// How well the user played each game. It remembers its answers, because going through the evaluations of thousands of
/// games for every change to one of them would make the page stutter.
class GameScores
{
public:
    struct Score
    {
        double accuracy;
        int mistakes; ///< blunders included
    };

    /// Nothing unless the game is fully evaluated and long enough to say something.
    std::optional<Score> of(const GameRecord &record);

private:
    struct Known
    {
        GameRecord record;
        std::optional<Score> score;
    };

    QHash<QUuid, Known> m_known;
};

/// What a list of games adds up to. No game is replayed for it.
struct HistoryFigures
{
    qsizetype games = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;

    // Only of the games that have a score
    QList<double> accuracies; ///< the user's, newest first
    int mistakes = 0;

    /// `records` are newest first.
    static HistoryFigures of(const QList<GameRecord> &records, GameScores &scores);

    std::optional<double> meanAccuracy() const;
    std::optional<double> mistakesPerGame() const;
    std::optional<AccuracyTrend> trend() const;

    /// The latest accuracies, oldest first; none while there are too few for a line.
    QList<double> chartPoints() const;
};
