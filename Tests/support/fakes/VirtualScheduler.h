#pragma once

#include "platform/Scheduler.h"

#include <map>

/// Time that passes only when the test says so.
class VirtualScheduler final : public Scheduler
{
public:
    TimePoint now() const override { return m_now; }
    QDateTime date() const override { return m_dateAtZero.addMSecs(m_now.time_since_epoch().count()); }
    Task after(Duration delay, std::function<void()> work) override;

    /// Runs everything that falls due on the way, each at its own time. With no duration: what is due already.
    void advance(Duration duration = 0ms);

    /// Sets the calendar clock, as a user might; monotonic time does not notice.
    void setDate(const QDateTime &date) { m_dateAtZero = date.addMSecs(-m_now.time_since_epoch().count()); }

    /// Whether any delayed work is still waiting.
    bool hasPendingWork() const;

private:
    TimePoint m_now;
    QDateTime m_dateAtZero{QDate(2026, 3, 14), QTime(12, 0), Qt::UTC};
    std::multimap<TimePoint, Completion<>> m_due;
};
