/*
 * A detached thread takes jobs from the front of one deque, runs each with the mutex released and
 * puts the result, with its callback, into a second deque. The owner's thread empties that one in
 * report(), set off by a queued call or by finish(). One mutex guards all of the shared state,
 * which the thread holds by its own pointer and so can use after the queue is destroyed.
 */
#include "platform/WriteQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// A write that takes longer than this at the end is left to the system, which ends the process anyway.
constexpr auto patienceAtTheEnd = std::chrono::seconds(5);

} // namespace

struct WriteQueue::State
{
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::pair<Job, Done>> queued;
    std::deque<std::pair<Done, Result<void>>> done;
    // True while a job has left `queued` but its result is not yet in `done`; without it, an empty
    // deque would pass for idle.
    bool isWriting = false;
    bool isEnding = false;
    WriteQueue *owner = nullptr; ///< to report to; none once the queue is gone

    bool isIdle() const { return queued.empty() && !isWriting; }
};

WriteQueue::WriteQueue() : m_state(std::make_shared<State>())
{
    m_state->owner = this;
    std::thread([state = m_state] {
        std::unique_lock lock(state->mutex);
        for (;;) {
            state->wake.wait(lock, [&state] { return !state->queued.empty() || state->isEnding; });
            // Ending counts only when nothing is left to write, so jobs queued before the end
            // still run.
            if (state->queued.empty())
                return;
            auto [job, done] = std::move(state->queued.front());
            state->queued.pop_front();
            state->isWriting = true;
            lock.unlock();
            Result<void> result = job();
            lock.lock();
            state->isWriting = false;
            state->done.emplace_back(std::move(done), std::move(result));
            // Checked and posted under the mutex, so the destructor cannot clear the owner in
            // between.
            if (state->owner)
                QMetaObject::invokeMethod(state->owner, &WriteQueue::report, Qt::QueuedConnection);
            state->idle.notify_all();
        }
    }).detach();
}

WriteQueue::~WriteQueue()
{
    std::unique_lock lock(m_state->mutex);
    m_state->owner = nullptr;
    m_state->isEnding = true;
    m_state->wake.notify_all();
    m_state->idle.wait_for(lock, patienceAtTheEnd, [this] { return m_state->isIdle(); });
}

void WriteQueue::add(Job job, Done done)
{
    const std::scoped_lock lock(m_state->mutex);
    m_state->queued.emplace_back(std::move(job), std::move(done));
    m_state->wake.notify_all();
}

bool WriteQueue::finish(std::chrono::milliseconds limit)
{
    // A report may queue another write, which is waited for too.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        bool isIdle = false;
        {
            std::unique_lock lock(m_state->mutex);
            isIdle = m_state->idle.wait_until(lock, deadline, [this] { return m_state->isIdle(); });
        }
        report();
        const std::scoped_lock lock(m_state->mutex);
        // If a callback in report() has added a job, the loop goes round again, still against the
        // first deadline.
        if (!isIdle || m_state->isIdle())
            return isIdle;
    }
}

void WriteQueue::report()
{
    for (;;) {
        std::unique_lock lock(m_state->mutex);
        if (m_state->done.empty())
            return;
        auto [done, result] = std::move(m_state->done.front());
        m_state->done.pop_front();
        // Callbacks run unlocked, because add() takes this same mutex.
        lock.unlock();
        // Which may queue another write, or finish the queue.
        if (done)
            done(result);
    }
}
