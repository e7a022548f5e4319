#pragma once

#include <QPainter>

/// Draws the marks of a chart in the units of its data. Both scales start at 0, and points are joined by straight
/// lines.
class ChartPainter
{
public:
    /// `maximum` is the data point at the top right corner of `plot`.
    ChartPainter(QPainter &painter, const QRectF &plot, QPointF maximum);

    QPointF onScreen(QPointF value) const;

    /// Fills from y = 0 up to the points.
    void area(const QList<QPointF> &points, const QColor &colour);
    void line(const QList<QPointF> &points, const QColor &colour, qreal width = 2);

    /// `size` is the area of the dot in square pixels.
    void dot(QPointF value, qreal size, const QColor &colour);

    void horizontalRule(qreal y, const QPen &pen);
    void verticalRule(qreal x, const QPen &pen);

private:
    QPolygonF onScreen(const QList<QPointF> &values) const;

    QPainter &m_painter;
    QRectF m_plot;
    QPointF m_maximum;
};
