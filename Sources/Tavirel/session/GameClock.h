#pragma once

#include "platform/Scheduler.h"

/// Both players' times as they stood at `stamp`. While the clock runs, the side to move has lost the time since.
struct GameClock
{
    using Duration = Scheduler::Duration;
    using TimePoint = Scheduler::TimePoint;

    Duration wtime{};
    Duration btime{};
    TimePoint stamp{};
    bool running = false;
    bool whiteToMove = true;

    /// Zero on both sides means a game without a clock.
    bool hasTime() const { return wtime > 0ms || btime > 0ms; }

    /// Negative once the flag has fallen.
    Duration timeLeft(bool white, TimePoint now) const
    {
        const Duration spent = running && white == whiteToMove ? now - stamp : 0ms;
        return (white ? wtime : btime) - spent;
    }

    /// Books the time that the side to move has used, and gives it `increment`.
    void charge(TimePoint now, Duration increment = 0ms)
    {
        if (!running || !hasTime())
            return;
        (whiteToMove ? wtime : btime) = std::max(0ms, timeLeft(whiteToMove, now) + increment);
        stamp = now;
    }
};
