#pragma once

#include "platform/Scheduler.h"

#include <QObject>

/// Real time, on the event loop of the thread that creates it.
class SystemScheduler final : public Scheduler
{
public:
    TimePoint now() const override;
    QDateTime date() const override;
    Task after(Duration delay, std::function<void()> work) override;

private:
    QObject m_timers;
};
