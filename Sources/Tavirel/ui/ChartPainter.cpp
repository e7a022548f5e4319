#include "ui/ChartPainter.h"

#include "ui/Painting.h"

#include <cmath>
#include <numbers>

namespace {

/// Where the middle of a line must lie for the line to cover whole pixels and stay between `low` and `high`.
qreal sharpPosition(qreal position, qreal width, qreal low, qreal high)
{
    return std::max(low, std::min(std::round(position - width / 2), high - width)) + width / 2;
}

} // namespace

ChartPainter::ChartPainter(QPainter &painter, const QRectF &plot, QPointF maximum)
    : m_painter(painter)
    , m_plot(plot)
    , m_maximum(maximum)
{
    painter.setRenderHint(QPainter::Antialiasing);
}

QPointF ChartPainter::onScreen(QPointF value) const
{
    return {m_plot.left() + m_plot.width() * value.x() / m_maximum.x(),
            m_plot.bottom() - m_plot.height() * value.y() / m_maximum.y()};
}

void ChartPainter::area(const QList<QPointF> &points, const QColor &colour)
{
    if (points.isEmpty())
        return;
    QPainterPath shape;
    shape.addPolygon(onScreen(points + QList<QPointF>{{points.last().x(), 0}, {points.first().x(), 0}}));
    m_painter.fillPath(shape, colour);
}

void ChartPainter::line(const QList<QPointF> &points, const QColor &colour, qreal width)
{
    m_painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawPolyline(onScreen(points));
}

void ChartPainter::dot(QPointF value, qreal size, const QColor &colour)
{
    fillRounded(m_painter, centredSquare(onScreen(value), 2 * std::sqrt(size / std::numbers::pi)), capsule, colour);
}

void ChartPainter::horizontalRule(qreal y, const QPen &pen)
{
    const qreal level = sharpPosition(onScreen(QPointF(0, y)).y(), pen.widthF(), m_plot.top(), m_plot.bottom());
    m_painter.setPen(pen);
    m_painter.drawLine(QLineF(m_plot.left(), level, m_plot.right(), level));
}

void ChartPainter::verticalRule(qreal x, const QPen &pen)
{
    const qreal place = sharpPosition(onScreen(QPointF(x, 0)).x(), pen.widthF(), m_plot.left(), m_plot.right());
    m_painter.setPen(pen);
    m_painter.drawLine(QLineF(place, m_plot.top(), place, m_plot.bottom()));
}

QPolygonF ChartPainter::onScreen(const QList<QPointF> &values) const
{
    QPolygonF polygon;
    for (const QPointF value : values)
        polygon.append(onScreen(value));
    return polygon;
}
