#pragma once

#include "platform/Result.h"

#include <functional>
#include <memory>
#include <vector>

/// The handle of work under way. Dropping it, or assigning another, cancels the work: its callback will not run.
/// A callback may therefore capture `this` of whatever holds its task.
class [[nodiscard]] Task
{
public:
    Task() = default;
    Task(Task &&) noexcept = default;
    Task &operator=(Task &&other) noexcept;
    ~Task();

    void cancel();
    bool isPending() const { return m_work && m_work->pending; }

private:
    template <typename...>
    friend class Completion;

    struct Work
    {
        bool pending = true;
        std::function<void()> onCancel;
    };

    explicit Task(std::shared_ptr<Work> work) : m_work(std::move(work)) {}

    std::shared_ptr<Work> m_work;
};

/// Keeps any number of tasks alive, for work that may overlap with itself.
class TaskGroup
{
public:
    void add(Task task);
    void cancel() { m_tasks.clear(); }

private:
    std::vector<Task> m_tasks;
};

/// The worker's end of a Task: calls the callback once, unless the task was dropped first. Copies share that one call.
template <typename... Args>
class Completion
{
public:
    explicit Completion(std::function<void(Args...)> callback) : m_callback(std::move(callback)) {}

    /// The handle to return to the caller; take it once. `onCancel` runs if it is dropped while the work is pending.
    Task task(std::function<void()> onCancel = {}) const
    {
        m_work->onCancel = std::move(onCancel);
        return Task(m_work);
    }

    bool isWanted() const { return m_work->pending; }

    /// The callback may destroy the task, the worker and this object.
    void operator()(Args... args) const
    {
        if (!std::exchange(m_work->pending, false))
            return;
        const auto callback = m_callback;
        m_work->onCancel = {};
        callback(std::move(args)...);
    }

private:
    std::function<void(Args...)> m_callback;
    std::shared_ptr<Task::Work> m_work = std::make_shared<Task::Work>();
};

template <typename T>
using Reply = Completion<Result<T>>;
