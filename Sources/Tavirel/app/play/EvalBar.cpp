/*
 * Paints White's share of the winning chances as a bar and slides to each new value.
 * setEvaluation() stores the target and starts the movement, each step of which asks for a
 * repaint. paintEvent() reads both the split and the label's place from shown(), so they travel
 * together.
 */
#include "app/play/EvalBar.h"

#include "platform/Tr.h"
#include "ui/Painting.h"
#include "ui/Text.h"

#include <QRegularExpression>

#include <cmath>

namespace {

constexpr int cornerRadius = 4;
constexpr int labelMargin = 4;
constexpr int movementMilliseconds = 400;
/// Smaller than this, the label's strokes get too thin to keep the contrast of its ink.
constexpr qreal smallestLabelScale = 0.8;

/// The label, then the same without its tenths for a bar too narrow for it: "+12.4" becomes "+12".
QStringList labelForms(const QString &label)
{
    static const QRegularExpression tenths("\\.\\d+$");
    QString whole = label;
    whole.remove(tenths);
    return whole == label ? QStringList{label} : QStringList{label, whole};
}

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

    // NaN must go, since it never equals itself and would restart the movement on every call.
    const double share = std::isnan(whiteShare) ? 0 : std::clamp(whiteShare, 0.0, 1.0);
    // Taken before m_whiteShare changes and the movement stops, because shown() depends on both. A
    // new value in mid-movement thus continues from where the bar stands.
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
    // Both fills use the full rounded rectangle and differ only in their clip, so the corners
    // match and the split stays straight. At a share of 0.75 and a height of 200, the light part
    // covers 150.
    painter.setClipRegion(QRegion(rect()) - light);
    fillRounded(painter, rect(), cornerRadius, QColor::fromRgbF(0.18F, 0.18F, 0.18F));
    painter.setClipRect(light);
    fillRounded(painter, rect(), cornerRadius, QColor::fromRgbF(0.95F, 0.95F, 0.95F));
    painter.setClipping(false);
    strokeRounded(painter, rect(), cornerRadius, colour(Colour::outline, 0.4));

    const int room = width() - 2;
    const QString label = fittingForm(labelForms(m_label), Text::caption2.bold(), room, smallestLabelScale);
    const TextStyle style = Text::caption2.bold().fitted(label, room, smallestLabelScale);
    const int labelHeight = style.size + 2 * labelMargin;
    const qreal down = m_flipped ? 1 - now.y() : now.y();
    paintText(painter, QRectF(0, down * (height() - labelHeight), width(), labelHeight), label, style,
              mixed(Qt::white, Qt::black, float(now.y())), Qt::AlignCenter);
}

QPointF EvalBar::shown() const
{
    const bool moving = m_movement.state() == QAbstractAnimation::Running;
    return moving ? m_movement.currentValue().toPointF() : restingAt(m_whiteShare);
}
