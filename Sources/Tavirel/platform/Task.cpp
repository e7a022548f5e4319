#include "platform/Task.h"

Task &Task::operator=(Task &&other) noexcept
{
    // The old work is cancelled last, when `replaced` goes, so its cancellation already sees the new state.
    Task replaced(std::move(other));
    std::swap(m_work, replaced.m_work);
    return *this;
}

Task::~Task()
{
    cancel();
}

void Task::cancel()
{
    const auto work = std::exchange(m_work, nullptr);
    if (!work || !std::exchange(work->pending, false))
        return;
    if (const auto onCancel = std::exchange(work->onCancel, nullptr))
        onCancel();
}

void TaskGroup::add(Task task)
{
    std::erase_if(m_tasks, [](const Task &kept) { return !kept.isPending(); });
    m_tasks.push_back(std::move(task));
}
