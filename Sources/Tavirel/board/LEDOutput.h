#pragma once

#include "chess/Grid.h"
#include "platform/Scheduler.h"

class BoardManager;

/// One user's hold on the board's LEDs, such as a game's or a course's. It switches off only what it has lit itself.
class LEDOutput
{
public:
    LEDOutput(BoardManager &board, Scheduler &scheduler);
    Q_DISABLE_COPY_MOVE(LEDOutput)

    /// Lights exactly these squares; none at all is clearLEDs(). Neither of the two ends a blinking.
    void setLEDs(const Squares &squares);
    void clearLEDs();

    /// Lights both at once. From then on `blink` goes off and on, while the rest of `base` stays lit.
    void startBlink(const Squares &base, const Squares &blink);

    /// Leaves the LEDs as they are.
    void stopBlink() { m_blink.cancel(); }
    bool isBlinking() const { return m_blink.isPending(); }

    /// Ends a blinking and clears the LEDs.
    void switchOff();

    /// What is lit is still what this output lit last: nobody else has taken the LEDs since.
    bool ownsLEDs() const;

private:
    void alternate(const Squares &now, const Squares &next);

    BoardManager &m_board;
    Scheduler &m_scheduler;
    bool m_ownsLEDs = false;
    LEDGrid m_lit;
    Task m_blink;
};
