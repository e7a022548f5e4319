/*
 * Wraps each launched process in another that logs its lines and launch failures and passes them
 * on, so that callers use it like the bare process.
 */
#include "board/LoggedLauncher.h"

#include <QFileInfo>

namespace {

class LoggedProcess final : public ChildProcess
{
public:
    LoggedProcess(std::unique_ptr<ChildProcess> process, BoardLink &log, QString name)
        : m_process(std::move(process))
        , m_log(log)
        , m_name(std::move(name))
    {
        // Logged before it is passed on, so that an answer written by a receiver at once stands
        // after the line it answers.
        connect(m_process.get(), &ChildProcess::lineReceived, this, [this](const QString &line) {
            m_log.addLog(LogEntry::Kind::rx, m_name, line);
            emit lineReceived(line);
        });
        connect(m_process.get(), &ChildProcess::launchFailed, this, [this](const QString &reason) {
            m_log.addLog(LogEntry::Kind::error, m_name, reason);
            emit launchFailed(reason);
        });
        connect(m_process.get(), &ChildProcess::ended, this, &ChildProcess::ended);
    }

    void writeLine(const QString &line) override
    {
        m_log.addLog(LogEntry::Kind::tx, m_name, line);
        m_process->writeLine(line);
    }

private:
    std::unique_ptr<ChildProcess> m_process;
    BoardLink &m_log;
    const QString m_name;
};

} // namespace

std::unique_ptr<ChildProcess> LoggedLauncher::launch(const QString &program, const QStringList &arguments)
{
    // The counter runs across all programs: /opt/first and then /opt/second become "first 1" and
    // "second 2".
    const QString name = QString("%1 %2").arg(QFileInfo(program).fileName()).arg(++m_launched);
    return std::make_unique<LoggedProcess>(m_launcher.launch(program, arguments), m_log, name);
}
