#include "platform/SystemScheduler.h"

#include <QPointer>
#include <QTimer>

Scheduler::TimePoint SystemScheduler::now() const
{
    return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
}

QDateTime SystemScheduler::date() const
{
    // UTC needs no time zone look-up, which is the costly part of reading the date.
    return QDateTime::currentDateTimeUtc();
}

Task SystemScheduler::after(Duration delay, std::function<void()> work)
{
    const Completion<> done(std::move(work));

    auto *timer = new QTimer(&m_timers);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout(timer, [timer, done] {
        timer->deleteLater();
        done();
    });
    timer->start(std::max(delay, 0ms));

    return done.task([timer = QPointer(timer)] { delete timer; });
}
