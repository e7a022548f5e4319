#include "app/play/EvalBar.h"

#include "platform/Tr.h"
#include "ui/Painting.h"
#include "ui/Text.h"

#include <cmath>

namespace {

constexpr int cornerRadius = 4;
constexpr int labelMargin = 4;
constexpr int movementMilliseconds = 400;

QPointF restingAt(double whiteShare)
{
    return {whiteShare, whiteShare >= 0.5 ? 1.0 : 0.0};
}

} // namespace

EvalBar::EvalBar()
{
    setAccessibleName(Tr::tr("Stellungsbewertung"));
    m_movement.setDuration(movementMilliseconds);
    m_movement.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_movement, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void EvalBar::setEvaluation(double whiteShare, const QString &label)
{
    if (std::exchange(m_label, label) != label) {
        setAccessibleDescription(label);
        update();
    }

    const double share = std::isnan(whiteShare) ? 0 : std::clamp(whiteShare, 0.0, 1.0);
    const QPointF from = shown();
    if (std::exchange(m_whiteShare, share) == share)
        return;
    m_movement.stop();
    if (isVisible()) {
        m_movement.setKeyValues({{0, from}, {1, restingAt(share)}});
        m_movement.start();
    }
}

void EvalBar::setFlipped(bool flipped)
{
    if (std::exchange(m_flipped, flipped) != flipped)
        update();
}

void EvalBar::paintEvent(QPaintEvent *)
{
    const QPointF now = shown();
    const int lightHeight = qRound(now.x() * height());
    const QRect light(0, m_flipped ? 0 : height() - lightHeight, width(), lightHeight);

    QPainter painter(this);
    painter.setClipRegion(QRegion(rect()) - light);
    fillRounded(painter, rect(), cornerRadius, QColor::fromRgbF(0.18F, 0.18F, 0.18F));
    painter.setClipRect(light);
    fillRounded(painter, rect(), cornerRadius, QColor::fromRgbF(0.95F, 0.95F, 0.95F));
    painter.setClipping(false);
    strokeRounded(painter, rect(), cornerRadius, colour(Colour::outline, 0.4));

    const TextStyle style = Text::caption2.bold().fitted(m_label, width() - 2, 0.6);
    const int labelHeight = style.size + 2 * labelMargin;
    const qreal down = m_flipped ? 1 - now.y() : now.y();
    paintText(painter, QRectF(0, down * (height() - labelHeight), width(), labelHeight), m_label, style,
              mixed(Qt::white, Qt::black, float(now.y())), Qt::AlignCenter);
}

QPointF EvalBar::shown() const
{
    const bool moving = m_movement.state() == QAbstractAnimation::Running;
    return moving ? m_movement.currentValue().toPointF() : restingAt(m_whiteShare);
}
