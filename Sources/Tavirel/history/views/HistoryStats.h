#pragma once

#include "history/views/HistoryFigures.h"
#include "ui/Card.h"

class AccuracyChart;
class FigureView;
class Label;

/// The card that sums up the listed games and shows where the user's accuracy is heading.
class HistoryStats : public Card
{
public:
    HistoryStats();

    /// Newest first.
    void setRecords(const QList<GameRecord> &records);

private:
    GameScores m_scores;

    FigureView *m_games;
    FigureView *m_results;
    FigureView *m_accuracy;
    FigureView *m_mistakes;
    Label *m_trend;
    AccuracyChart *m_chart;
};
