#pragma once

#include "platform/Result.h"
#include "platform/Scheduler.h"
#include "platform/Task.h"

#include <QJsonObject>

class QNetworkReply;

/// After an answer "429 Too Many Requests" the server wants to hear nothing for a full minute. It counts what comes
/// from this program, whatever token it carries, so one pause is shared by every client of the program.
class ServerPause
{
public:
    explicit ServerPause(Scheduler &scheduler) : m_scheduler(scheduler) {}
    Q_DISABLE_COPY_MOVE(ServerPause)

    Scheduler &scheduler() const { return m_scheduler; }

    /// Zero unless the server has asked to be left alone.
    Scheduler::Duration left() const { return std::max(m_until - m_scheduler.now(), Scheduler::Duration(0)); }

    void noteAnswer(const QNetworkReply &reply);

private:
    Scheduler &m_scheduler;
    Scheduler::TimePoint m_until;
};

namespace LichessAnswers {

/// A successful answer that is no JSON object counts as an empty one.
Result<QJsonObject> whole(QNetworkReply &reply, ServerPause &pause, const QString &token);

/// Reads `reply` as newline-delimited JSON: hands each line that holds a JSON object to `onEvent`, in order, skips all
/// others, and tells `ended` how the stream ended. `opened`, if given, hears of a successful status before any line.
/// Goes with the reply.
void readStream(QNetworkReply *reply, ServerPause &pause, const QString &token,
                std::function<void(const QJsonObject &)> onEvent, const Reply<void> &ended,
                std::function<void()> opened = {});

/// Aborts and deletes the reply, if it is still there.
void discard(QNetworkReply *reply);

} // namespace LichessAnswers
