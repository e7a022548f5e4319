/*
 * Small painted widgets for progress, waiting and separation, and the helpers that fade widgets
 * in. The spinner keeps no frame counter: paintSpinner() reads the clock, and the widget's timer
 * merely asks for repaints. fadeIn() first looks at what draws inside the widget: if only labels
 * do, each fades by itself, otherwise an opacity effect from setOpacity() is animated over the
 * whole.
 */
#include "ui/Indicators.h"

#include "platform/Tr.h"
#include "ui/Label.h"
#include "ui/Painting.h"

#include <QDeadlineTimer>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

#include <optional>
#include <typeinfo>

void paintSpinner(QPainter &painter, const QRectF &rect)
{
    constexpr int spokes = 8;
    // The clock alone picks the leading spoke, so spinners painted at the same moment agree. At 80
    // ms a step a turn takes 640 ms: a clock at 1000 gives step 12, hence spoke 4, half a turn
    // round.
    const int head = int(QDeadlineTimer::current().deadline() / Spinner::frameMilliseconds % spokes);
    const qreal side = std::min(rect.width(), rect.height());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    painter.rotate(head * 360.0 / spokes);
    // Goes backwards from the leading spoke, each one fainter than the last, from full strength
    // down to 0.23, which leaves a tail behind the movement.
    for (int spoke = 0; spoke < spokes; ++spoke) {
        painter.setPen(QPen(colour(Colour::secondary, 1 - 0.11 * spoke), side / 8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -side * 0.24), QPointF(0, -side * 0.43));
        painter.rotate(-360.0 / spokes);
    }
    painter.restore();
}

Spinner::Spinner(int size)
{
    setFixedSize(size, size);
    setAccessibleName(Tr::tr("Bitte warten"));
}

void Spinner::showEvent(QShowEvent *)
{
    m_frames.start(frameMilliseconds, this);
}

void Spinner::hideEvent(QHideEvent *)
{
    m_frames.stop();
}

void Spinner::timerEvent(QTimerEvent *)
{
    update();
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSpinner(painter, rect());
}

ProgressBar::ProgressBar(const QString &name)
{
    setAccessibleName(name);
    setFixedHeight(6);
    setProgress(0, 0);
}

void ProgressBar::setProgress(int done, int total)
{
    // A maximum of at least 1 keeps QProgressBar out of its busy state, which a range of 0 to 0
    // means, and paintEvent() from dividing by zero. A `done` of 7 out of 5 is shown as 5.
    setRange(0, std::max(total, 1));
    setValue(std::clamp(done, 0, maximum()));
    update();
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    fillRounded(painter, rect(), capsule, colour(Colour::quaternary));
    if (value() > 0)
        fillRounded(painter, QRectF(0, 0, qreal(width()) * value() / maximum(), height()), capsule,
                    colour(Colour::accent));
}

Divider::Divider(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

void Divider::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), colour(Colour::separator));
}

SideDot::SideDot(int size, bool white) : m_white(white)
{
    setFixedSize(size, size);
}

void SideDot::setWhite(bool white)
{
    if (std::exchange(m_white, white) != white)
        update();
}

void SideDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSideDot(painter, rect(), m_white);
}

namespace {

/// The labels that draw all there is to see of `widget`, or nothing if anything else draws in it.
std::optional<QList<Label *>> onlyLabelsIn(QWidget *widget)
{
    // The search is recursive, and the widget itself is examined along with its descendants.
    QList<QWidget *> parts = widget->findChildren<QWidget *>();
    parts.append(widget);
    QList<Label *> labels;
    for (QWidget *part : parts) {
        if (part != widget && !part->isVisibleTo(widget))
            continue;
        // Apart from labels, only an exact QWidget without a filled background is known to draw
        // nothing; a subclass might paint, so it rules out the cheap way.
        auto *label = dynamic_cast<Label *>(part);
        // QLabel draws a selectable text itself, out of reach of the label's fade.
        if (label && !label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse))
            labels.append(label);
        else if (typeid(*part) != typeid(QWidget) || part->autoFillBackground())
            return std::nullopt;
    }
    return labels;
}

} // namespace

void fadeIn(QWidget *widget, int milliseconds)
{
    if (!widget->isVisible())
        return;

    // A label eases in from a picture of itself, which costs less than drawing the whole widget offscreen in every
    // frame; the labels side by side look as the whole would.
    if (const std::optional<QList<Label *>> labels = onlyLabelsIn(widget)) {
        setOpacity(widget, 1); // whatever an earlier fade of the whole left
        for (Label *label : *labels)
            label->fadeIn(milliseconds);
        return;
    }

    // Setting a new effect deletes the old one together with its animation, which is its child, so
    // a repeated call starts over cleanly.
    setOpacity(widget, fadeInStartOpacity);
    QGraphicsEffect *effect = widget->graphicsEffect();
    auto *animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setDuration(milliseconds);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    // Without a start value the animation begins at the effect's current opacity, the one just
    // set.
    animation->setEndValue(1.0);
    // A disabled effect lets the widget paint directly again instead of offscreen.
    QObject::connect(animation, &QAbstractAnimation::finished, effect, [effect] { effect->setEnabled(false); });
    animation->start();
}

void setOpacity(QWidget *widget, qreal opacity)
{
    // A null effect removes and deletes the one in place.
    QGraphicsOpacityEffect *effect = nullptr;
    if (opacity < 1) {
        effect = new QGraphicsOpacityEffect(widget);
        effect->setOpacity(opacity);
    }
    widget->setGraphicsEffect(effect);
}
