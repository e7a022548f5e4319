/*
 * Draws a text with a switch at its right-hand end on top of QCheckBox, and ties checkable
 * controls to a Property<bool> in both directions. The check box holds the state; its toggled
 * signal starts the knob's animation, and each step of that repaints the widget. Size hints,
 * wrapping and painting all set aside the same width for the switch, so they have to change
 * together.
 */
#include "ui/Toggle.h"

#include "ui/Layout.h"
#include "ui/Painting.h"

#include <QMenu>

namespace {

constexpr QSize trackSize(32, 18);
// 32 for the track and 10 for the gap: 42 pixels of the row are not available to the text.
constexpr int switchRoom = trackSize.width() + 10;
constexpr int slideMilliseconds = 120;

/// For a checkable button or action.
template <typename Checkable, typename Signal>
void bindChecked(Checkable *control, Signal userToggled, Property<bool> &value)
{
    observe(control, {value.owner()}, [control, &value] { control->setChecked(value()); });
    // The signal also comes when the property itself has changed the control. By then both values
    // agree, and the comparison keeps the property from being set a second time.
    QObject::connect(control, userToggled, control, [&value](bool on) {
        if (on != value())
            value.set(on);
    });
}

} // namespace

Toggle::Toggle(const QString &text, TextStyle style) : QCheckBox(text), m_style(style)
{
    useHeightForWidth(this);
    // Reached with the Tab key, but a click does not take the focus.
    setFocusPolicy(Qt::TabFocus);

    m_knob.setDuration(slideMilliseconds);
    m_knob.setEasingCurve(QEasingCurve::InOutQuad);
    // The overload without arguments drops the animated value; paintEvent reads it from m_knob.
    connect(&m_knob, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QCheckBox::toggled, this, &Toggle::slideKnob);
}

Toggle::Toggle(const QString &text, Property<bool> &value, TextStyle style) : Toggle(text, style)
{
    bindChecked(this, &QCheckBox::toggled, value);
}

QSize Toggle::sizeHint() const
{
    return {m_style.width(text()) + 1 + switchRoom, trackSize.height()};
}

QSize Toggle::minimumSizeHint() const
{
    // 84 pixels, of which 42 are left for the text, which wraps.
    return {2 * switchRoom, trackSize.height()};
}

int Toggle::heightForWidth(int width) const
{
    return std::max(trackSize.height(), paragraphHeight(text(), m_style, width - switchRoom));
}

bool Toggle::hitButton(const QPoint &position) const
{
    // The whole row takes the click, gap included. QCheckBox would ask the style where its own
    // indicator and label are, and those are not what is painted here.
    return rect().contains(position);
}

void Toggle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : disabledOpacity);

    if (showsFocus(this))
        fillRounded(painter, rect(), 4, colour(Colour::accent, 0.14));

    const int textWidth = width() - switchRoom;
    const int textHeight = paragraphHeight(text(), m_style, textWidth);
    paintParagraph(painter, QRect(0, (height() - textHeight) / 2, textWidth, textHeight), text(), m_style,
                   colour(Colour::primary));

    const bool sliding = m_knob.state() == QAbstractAnimation::Running;
    const qreal on = sliding ? m_knob.currentValue().toReal() : qreal(isChecked());
    const QRectF track(QPoint(width() - trackSize.width(), (height() - trackSize.height()) / 2), trackSize);
    // The two fills cross-fade: with `on` at 0.5 the neutral one has an opacity of 0.09 and the
    // accent 0.5.
    fillRounded(painter, track, capsule, colour(Colour::primary, 0.18 * (1 - on)));
    fillRounded(painter, track, capsule, colour(Colour::accent, on));

    // The knob's centre moves by 32 - 18 = 14 pixels, from 7 left of the track's centre to 7 right
    // of it. Being 14 wide, the knob keeps 2 pixels from the edge at both ends.
    const qreal travel = track.width() - track.height();
    const QRectF knob = centredSquare(track.center() + QPointF((on - 0.5) * travel, 0), track.height() - 4);
    fillRounded(painter, knob.translated(0, 0.75), capsule, colour(Colour::black, 0.16));
    fillRounded(painter, knob, capsule, Qt::white);

    if (showsFocus(this))
        paintFocusRing(painter, track, capsule);
}

void Toggle::slideKnob(bool on)
{
    // Without an animation, paintEvent goes by isChecked(), so a hidden toggle is right as soon as
    // it is shown.
    if (!isVisible())
        return;
    // start() does nothing on an animation that is running, so a quick second click needs the
    // stop.
    m_knob.stop();
    m_knob.setStartValue(qreal(!on));
    m_knob.setEndValue(qreal(on));
    m_knob.start();
}

QAction *addToggle(QMenu &menu, const QString &text, Property<bool> &value)
{
    QAction *action = menu.addAction(text);
    action->setCheckable(true);
    // The menu owns the action, and the connection ends with the action.
    bindChecked(action, &QAction::toggled, value);
    return action;
}
