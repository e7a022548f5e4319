/*
 * Passes calls from D-Bus on to the adapter, the board and the clock. It keeps no state, so
 * answers reflect the devices at the moment of the call. What it adds is translation between their
 * types and ones that travel easily: bytes for positions, and numbers for squares, sides and
 * modes.
 */
#include "RemoteControl.h"

#include "BlueZAdapter.h"
#include "Control.h"
#include "SimulatedBoard.h"
#include "SimulatedClock.h"

void RemoteControl::setAdapterPlugged(bool plugged)
{
    m_adapter.setPlugged(plugged);
}

void RemoteControl::setAdapterPower(bool on)
{
    m_adapter.setPowered(on);
}

void RemoteControl::setLinkDelay(int milliseconds)
{
    m_adapter.setLinkDelay(std::chrono::milliseconds(milliseconds));
}

void RemoteControl::refuseNextScan()
{
    m_adapter.refuseNextScan();
}

bool RemoteControl::scanning() const
{
    return m_adapter.discovering();
}

int RemoteControl::deviceLookups() const
{
    return m_adapter.deviceLookups();
}

void RemoteControl::setBoardPower(bool on)
{
    m_board.setPowered(on);
}

bool RemoteControl::boardConnected() const
{
    return m_board.connected();
}

bool RemoteControl::boardReporting() const
{
    return m_board.reporting();
}

void RemoteControl::setPieces(const QByteArray &letters)
{
    // Missing letters leave their squares as a new grid has them, and surplus ones are ignored.
    m_board.setPieces(Control::gridOf(letters));
}

QByteArray RemoteControl::pieces() const
{
    return Control::lettersOf(m_board.pieces());
}

QList<int> RemoteControl::lit() const
{
    // The comparison is with a default grid, which is also what a reset leaves on the board.
    return differingSquares(m_board.leds(), LEDGrid());
}

void RemoteControl::notifyFromBoard(const QByteArray &frame)
{
    m_board.notifyRaw(frame);
}

void RemoteControl::setClockPower(bool on)
{
    m_clock.setPowered(on);
}

bool RemoteControl::clockConnected() const
{
    return m_clock.connected();
}

void RemoteControl::pressLever(int side)
{
    // Any number other than left counts as right, so no invalid side reaches the clock, which uses
    // it as an index.
    m_clock.pressLever(side == SimulatedClock::left ? SimulatedClock::left : SimulatedClock::right);
}

QList<int> RemoteControl::clockDisplay() const
{
    QList<int> display;
    // A left side counting down at 90 seconds and a right side stopped at 60 give 90, 1, 60, 0.
    for (const auto side : {SimulatedClock::left, SimulatedClock::right})
        display << static_cast<int>(m_clock.shown(side).count()) << m_clock.mode(side);
    return display;
}

void RemoteControl::notifyFromClock(const QByteArray &message)
{
    m_clock.notifyRaw(message);
}
