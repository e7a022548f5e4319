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

    /// While more games are being read, the card says so.
    void setFigures(const HistoryFigures &figures, bool isReading);

private:
    FigureView *m_games;
    FigureView *m_results;
    FigureView *m_accuracy;
    FigureView *m_mistakes;
    Label *m_reading;
    Label *m_trend;
    AccuracyChart *m_chart;
};
