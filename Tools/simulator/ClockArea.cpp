/*
 * Draws the clock's lever and display and turns clicks into lever presses. Nothing about the clock
 * is stored here: each paint asks it for its lever, power and times, so a repaint is enough to
 * catch up. A change signalled by the clock leads to refresh, which also starts or stops the timer
 * that repaints a running display between signals.
 */
#include "ClockArea.h"

#include "ui/Painting.h"
#include "ui/Text.h"

#include <QMouseEvent>
#include <QTime>

using namespace std::chrono_literals;

namespace {

constexpr auto tickInterval = 100ms;
constexpr int leverRoom = 28;
constexpr qreal leverTiltInDegrees = 4.5;

constexpr QColor casing(0x7A, 0x1F, 0x24);
constexpr QColor lever(0xE8, 0xE4, 0xDA);
constexpr QColor litDisplay(0xC4, 0xCF, 0xB4);
constexpr QColor darkDisplay(0x7C, 0x84, 0x72);
constexpr QColor digits(0x1E, 0x24, 0x1A);

} // namespace

ClockArea::ClockArea(SimulatedClock &clock) : m_clock(clock)
{
    setAccessibleName("Chess clock");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    m_tick.setInterval(tickInterval);
    // Time going by emits no signal, so without this timer the digits would stand still until the
    // next command.
    m_tick.callOnTimeout([this] { update(); });
    connect(&clock, &Peripheral::changed, this, &ClockArea::refresh);
}

void ClockArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The lever goes first because its bar reaches below leverRoom, and the casing painted
    // afterwards covers that part.
    paintLever(painter);

    const QRectF body = QRectF(rect()).adjusted(0, leverRoom, 0, 0);
    const QRectF display = body.adjusted(10, 10, -10, -10);
    fillRounded(painter, body, 10, casing);
    fillRounded(painter, display, 5, m_clock.powered() ? litDisplay : darkDisplay);
    if (m_clock.powered()) {
        const qreal half = display.width() / 2;
        paintTime(painter, display.adjusted(0, 0, -half, 0), SimulatedClock::left);
        paintTime(painter, display.adjusted(half, 0, 0, 0), SimulatedClock::right);
    }
}

void ClockArea::mousePressEvent(QMouseEvent *event)
{
    // At a width of 240, x = 119 presses the left side and x = 120 the right.
    m_clock.pressLever(event->position().x() < width() / 2.0 ? SimulatedClock::left : SimulatedClock::right);
}

void ClockArea::refresh()
{
    if (m_clock.running(SimulatedClock::left) || m_clock.running(SimulatedClock::right))
        m_tick.start();
    else
        m_tick.stop();
    update();
}

void ClockArea::paintLever(QPainter &painter) const
{
    painter.save();
    // The pivot is the middle of the casing's top edge. A negative angle turns anticlockwise,
    // which lowers the left end.
    painter.translate(width() / 2.0, leverRoom);
    if (const auto down = m_clock.leverDown())
        painter.rotate(down == SimulatedClock::left ? -leverTiltInDegrees : leverTiltInDegrees);
    const QRectF bar(-width() * 0.42, -leverRoom * 0.55, width() * 0.84, leverRoom * 1.2);
    fillRounded(painter, bar, 6, lever);
    strokeRounded(painter, bar, 6, lever.darker(150));
    painter.restore();
}

void ClockArea::paintTime(QPainter &painter, const QRectF &rect, SimulatedClock::Side side) const
{
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(m_clock.shown(side).count()));
    // 3599 seconds read 59:59, and 3600 read 1:00:00.
    const QString text = time.toString(time.hour() > 0 ? "H:mm:ss" : "m:ss");
    paintText(painter, rect, text, TextStyle{24}.semibold().tabular(), digits, Qt::AlignHCenter);
    if (m_clock.running(side))
        fillRounded(painter, {rect.center().x() - 20, rect.bottom() - 7, 40, 3}, capsule, digits);
}
