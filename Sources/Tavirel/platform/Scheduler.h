#pragma once

#include "platform/Task.h"

#include <QDateTime>

#include <chrono>

using namespace std::chrono_literals;

/// The only source of time for the logic, so that tests can run it in virtual time.
class Scheduler
{
public:
    using Duration = std::chrono::milliseconds;
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, Duration>;

    virtual ~Scheduler() = default;

    /// Monotonic time, for measuring. Setting the system clock does not move it.
    virtual TimePoint now() const = 0;

    /// Calendar time, for stamping records and log entries.
    virtual QDateTime date() const = 0;

    /// Runs `work` on the main thread after `delay`; with no delay, in a later turn of the event loop.
    virtual Task after(Duration delay, std::function<void()> work) = 0;
};
