#pragma once

#include "history/GameRecord.h"

#include <QWidget>

/// The letter of a win, draw or loss on a square of its colour.
class OutcomeBadge : public QWidget
{
public:
    static constexpr int side = 26;

    OutcomeBadge();

    void setOutcome(GameRecord::Outcome outcome);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    GameRecord::Outcome m_outcome = GameRecord::Outcome::unfinished;
};

/// The same, for delegates.
void paintOutcomeBadge(QPainter &painter, const QRectF &rect, GameRecord::Outcome outcome);
