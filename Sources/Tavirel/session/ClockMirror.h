#pragma once

#include "board/DGTClock.h"
#include "session/GameProgress.h"

class SessionLog;

/// Shows a game's times on the DGT clock, and knows how its lever stands and which side is the user's.
class ClockMirror
{
public:
    using Side = DGTClock::Side;

    ClockMirror(DGTClock &clock, Property<std::optional<Side>> &mySide, const Scheduler &scheduler,
                const SessionLog &log);

    bool isConnected() const { return m_clock.isConnected(); }

    /// Unless forced, does nothing while the clock can follow the game by itself.
    void syncClock(const GameProgress &game, bool force);

    /// The game is cleared away.
    void stop();

    void noteLever(Side down) { m_leverDown = down; }

    /// Presses go unheard for now, so no move waits for one until the lever is heard of again.
    void forgetLever() { m_leverDown.reset(); }

    /// The user's time is running on the clock, so a move counts only when the lever is pressed.
    bool leverNeeded() const { return m_mySide() && m_leverDown == opposite(*m_mySide()); }

    void learnSide(Side mine, const GameProgress &game);

    static Side opposite(Side side) { return side == Side::left ? Side::right : Side::left; }

private:
    /// All that decides what the clock does, apart from the passing of time.
    struct SyncKey
    {
        int ply;
        QString status;
        bool finished;
        Side whiteSide;
        bool hasTime;
        bool running;
        bool waitsForBoard;

        bool operator==(const SyncKey &) const = default;
    };

    DGTClock &m_clock;
    Property<std::optional<Side>> &m_mySide;
    const Scheduler &m_scheduler;
    const SessionLog &m_log;
    std::optional<Side> m_leverDown;
    std::optional<SyncKey> m_shown;
};
