#pragma once

#include "platform/Result.h"

#include <QObject>

#include <chrono>
#include <memory>

/// Runs writes one after another on a thread of its own, so that a slow or full disk never holds up the window. The
/// result of each comes back on the thread that made the queue, in the order of the writes.
class WriteQueue : public QObject
{
public:
    /// Runs on the writer's thread, so it must share nothing with the caller.
    using Job = std::function<Result<void>()>;
    using Done = std::function<void(const Result<void> &)>;

    WriteQueue();
    /// Gives the writes already queued a few seconds to finish, and reports none of them.
    ~WriteQueue() override;
    Q_DISABLE_COPY_MOVE(WriteQueue)

    void add(Job job, Done done);

    /// Waits until every write queued so far is done, or `limit` has passed, and reports those that are done before it
    /// returns. Whether all were.
    bool finish(std::chrono::milliseconds limit = std::chrono::seconds(5));

private:
    struct State;

    void report();

    std::shared_ptr<State> m_state; ///< shared with the writer's thread, which may outlast the queue at the end
};
