/*
 * Draws White's winning chance over the plies as a chart and turns clicks and pointer positions
 * back into plies. setData() keeps the data and asks for a repaint; paintEvent() then draws the
 * plot into a pixmap, cuts it to the rounded shape and lays the hover text on top. Painting and
 * mouse handling both go by Data::scale(), which keeps a click in step with what is drawn. The
 * pointer's position lives in m_pointerX, and hoverPly() works out the ply from it when needed.
 */
#include "ui/EvalChart.h"

#include "platform/Tr.h"
#include "ui/ChartPainter.h"
#include "ui/GradeScheme.h"
#include "ui/Painting.h"
#include "ui/Text.h"

#include <QMouseEvent>

#include <cmath>

namespace {

constexpr int cornerRadius = 10;
constexpr qreal gradeDotSize = 50;

QList<QPointF> pointsOf(const QList<std::optional<double>> &shares)
{
    QList<QPointF> points;
    for (int ply = 0; ply < shares.size(); ++ply) {
        if (const std::optional<double> share = shares[ply])
            points.append({qreal(ply), *share});
    }
    return points;
}

} // namespace

int EvalChart::Data::plyAt(qreal x, qreal width) const
{
    // With a width of 400, a scale of 40 and 10 plies played, x = 103 gives 10.3 and so ply 10,
    // while x = 300 gives 30 and is held to 10. The least width of 1 avoids a division by zero.
    return std::clamp(int(std::lround(x * scale() / std::max(width, 1.0))), 0, plies);
}

QList<std::optional<double>> EvalChart::whiteSharesOf(const QList<std::optional<PositionEval>> &evaluations)
{
    // A damaged file may hold any number as a share.
    QList<std::optional<double>> shares;
    for (const std::optional<PositionEval> &evaluation : evaluations)
        shares << (evaluation ? std::optional(std::clamp(evaluation->whiteShare, 0.0, 1.0)) : std::nullopt);
    return shares;
}

EvalChart::EvalChart()
{
    setAccessibleName(Tr::tr("Bewertungsverlauf"));
    setAccessibleDescription(Tr::tr("Gewinnchance von Weiß nach jedem Halbzug"));
}

void EvalChart::setData(const Data &data)
{
    // A ply played inside the shortest scale and not yet evaluated changes nothing that is drawn. The hover text can
    // change while the data stays the same.
    const bool drawnAnew = data.whiteShares != m_data.whiteShares || data.grades != m_data.grades
                           || data.scale() != m_data.scale() || data.markedPly != m_data.markedPly || m_pointerX;
    m_data = data;
    if (drawnAnew)
        update();
}

void EvalChart::setPlaceholder(const QString &text)
{
    m_placeholder = text;
    update();
}

void EvalChart::setHoverText(std::function<QString(int)> describe)
{
    m_describe = std::move(describe);
    setMouseTracking(true);
}

void EvalChart::paintEvent(QPaintEvent *)
{
    // A clip would leave the corners jagged, so the plot is drawn aside and used as a brush.
    QPixmap plot = transparentPixmap(size(), devicePixelRatioF());
    {
        QPainter painter(&plot);
        paintPlot(painter);
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedShape(rect(), cornerRadius), plot);
    strokeRounded(painter, rect(), cornerRadius, colour(Colour::outline, 0.3));
    if (const std::optional<int> ply = hoverPly())
        paintHoverText(painter, m_describe(*ply));
}

void EvalChart::mousePressEvent(QMouseEvent *event)
{
    // Accepting the left press makes Qt send its release here as well, even from outside the
    // chart, so the release has to check where it happened.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void EvalChart::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit plyClicked(m_data.plyAt(event->position().x(), width()));
}

void EvalChart::mouseMoveEvent(QMouseEvent *event)
{
    m_pointerX = event->position().x();
    update();
}

void EvalChart::leaveEvent(QEvent *)
{
    m_pointerX.reset();
    update();
}

void EvalChart::hideEvent(QHideEvent *)
{
    // Otherwise a chart shown again would start with the rule at the old pointer position.
    m_pointerX.reset();
}

std::optional<int> EvalChart::hoverPly() const
{
    if (!m_describe || !m_pointerX)
        return {};
    return m_data.plyAt(*m_pointerX, width());
}

void EvalChart::paintPlot(QPainter &painter) const
{
    const QColor background = QColor::fromRgbF(0.17F, 0.17F, 0.17F);
    const QList<QPointF> points = pointsOf(m_data.whiteShares);
    painter.fillRect(rect(), background);

    ChartPainter chart(painter, rect(), QPointF(m_data.scale(), 1));
    chart.area(points, colour(Colour::white, 0.88));

    QPen level(Tint(Colour::grey, 0.6).vivid(), 1, Qt::CustomDashLine, Qt::FlatCap);
    level.setDashPattern({3, 3});
    chart.horizontalRule(0.5, level);

    for (const QPointF point : points) {
        // A ply without a grade counts as good and gets no dot. The comparison needs worse grades
        // to rank higher in MoveGrade.
        const MoveGrade grade = m_data.grades.value(int(point.x()), MoveGrade::good);
        if (grade >= MoveGrade::inaccuracy)
            chart.dot(point, gradeDotSize, Tint(lookOf(grade).colour).vivid());
    }
    // The ply under the pointer takes precedence; once the pointer leaves, the rule returns to the
    // marked ply.
    if (const std::optional<int> ply = hoverPly() ? hoverPly() : m_data.markedPly)
        chart.verticalRule(*ply, QPen(Tint(Colour::accent).vivid(), 2));

    if (points.isEmpty() && !m_placeholder.isEmpty()) {
        const int textWidth = Text::caption.width(m_placeholder) + 12;
        // Interrupts the dashed middle line behind the text, with 6 pixels to spare on either
        // side: in a chart 100 high the strip runs from 46 to 54.
        painter.fillRect((width() - textWidth) / 2, height() / 2 - 4, textWidth, 8, background);
        paintText(painter, rect(), m_placeholder, Text::caption, Tint(Colour::secondary).vivid(), Qt::AlignCenter);
    }
}

void EvalChart::paintHoverText(QPainter &painter, const QString &text) const
{
    constexpr TextStyle style = Text::caption.semibold();
    const QRectF pill(6, 6, std::min(style.width(text) + 16, width() - 12), style.lineHeight() + 8);
    fillRounded(painter, pill, capsule, colour(Colour::popover, 0.88));
    paintText(painter, pill.adjusted(8, 0, -8, 0), text, style, colour(Colour::primary));
}
