/*
 * Lights squares for one user of a shared board, and compares the board's LEDs with its own last
 * grid so that clearing leaves another user's lights alone.
 */
#include "board/LEDOutput.h"

#include "board/BoardManager.h"

namespace {

constexpr auto blinkInterval = 450ms;

} // namespace

LEDOutput::LEDOutput(BoardManager &board, Scheduler &scheduler) : m_board(board), m_scheduler(scheduler) {}

void LEDOutput::setLEDs(const Squares &squares)
{
    if (squares.isEmpty()) {
        clearLEDs();
        return;
    }

    LEDGrid grid;
    for (const Square square : squares)
        grid[square] = true;
    if (ownsLEDs() && grid == m_lit)
        return;
    m_ownsLEDs = true;
    m_lit = grid;
    m_board.showLEDs(grid);
}

void LEDOutput::clearLEDs()
{
    if (ownsLEDs())
        m_board.showLEDs({});
    m_ownsLEDs = false;
}

bool LEDOutput::ownsLEDs() const
{
    return m_ownsLEDs && m_board.leds() == m_lit;
}

void LEDOutput::startBlink(const Squares &base, const Squares &blink)
{
    Squares steady = base;
    // A square in both sets blinks: base e2 and e4 with blink e4 keeps only e2 steady.
    steady.removeIf([&blink](Square square) { return blink.contains(square); });
    alternate(steady + blink, steady);
}

void LEDOutput::switchOff()
{
    stopBlink();
    clearLEDs();
}

void LEDOutput::alternate(const Squares &now, const Squares &next)
{
    setLEDs(now);
    // Each turn schedules the next with the sets swapped, so cancelling m_blink ends the chain.
    m_blink = m_scheduler.after(blinkInterval, [this, now, next] { alternate(next, now); });
}
