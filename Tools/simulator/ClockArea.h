#pragma once

#include "SimulatedClock.h"

#include <QTimer>
#include <QWidget>

/// The clock's display under its rocking lever. A click on either half presses the lever down on that side.
class ClockArea : public QWidget
{
public:
    explicit ClockArea(SimulatedClock &clock);

    QSize sizeHint() const override { return {240, 96}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void refresh();
    void paintLever(QPainter &painter) const;
    void paintTime(QPainter &painter, const QRectF &rect, SimulatedClock::Side side) const;

    SimulatedClock &m_clock;
    QTimer m_tick;
};
