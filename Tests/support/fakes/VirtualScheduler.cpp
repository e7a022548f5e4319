/*
 * Runs delayed work in the order of its due times while advance() moves a virtual clock.
 */
#include "support/fakes/VirtualScheduler.h"

#include <algorithm>

Task VirtualScheduler::after(Duration delay, std::function<void()> work)
{
    // A negative delay counts as none. Work due at the same time runs in the order it was
    // scheduled.
    return m_due.emplace(m_now + std::max(delay, 0ms), std::move(work))->second.task();
}

void VirtualScheduler::advance(Duration duration)
{
    const TimePoint end = m_now + duration;
    while (!m_due.empty() && m_due.begin()->first <= end) {
        // Extracted before it runs, because work may schedule more; whatever that makes due by
        // `end` still runs in this call.
        const auto next = m_due.extract(m_due.begin());
        m_now = next.key();
        next.mapped()();
    }
    m_now = end;
}

bool VirtualScheduler::hasPendingWork() const
{
    // Cancelled work stays in the map until its time comes, so a map that is not empty proves
    // nothing.
    return std::ranges::any_of(m_due, [](const auto &due) { return due.second.isWanted(); });
}
