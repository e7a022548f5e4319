#include "platform/linux/SystemProcessLauncher.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

using namespace std::chrono_literals;

namespace {

/// How long a child gets to end by itself once its input is closed, after the last lines it was given (an engine's
/// "quit"), before it is told to terminate.
constexpr auto quitMoment = 300ms;

/// How long a child told to terminate gets before it is killed.
constexpr auto gracePeriod = 500ms;

/// Far more than any line of a chess engine. A longer one is passed over, so that it cannot fill the memory.
constexpr qint64 longestLine = 64 * 1024;

void dieWithParent(pid_t parent)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(EXIT_FAILURE);
}

// ~QProcess waits for a running child, so the object is deleted only once the child is gone.
void retire(QProcess *process)
{
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    QObject::connect(process, &QProcess::stateChanged, process, [process](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            process->deleteLater();
    });
    // The input is closed once the event loop has written the lines that are still buffered.
    process->closeWriteChannel();
    QTimer::singleShot(quitMoment, process, &QProcess::terminate);
    QTimer::singleShot(quitMoment + gracePeriod, process, &QProcess::kill);
}

// The same steps for the children that are still ending when the event loop is over, all in the same moment.
void endNow(const QList<QProcess *> &processes)
{
    const auto waitAll = [&](std::chrono::milliseconds limit) {
        const QDeadlineTimer deadline(limit);
        for (auto *process : processes)
            process->waitForFinished(int(deadline.remainingTime()));
    };
    for (auto *process : processes)
        process->waitForBytesWritten(int(quitMoment.count()));
    waitAll(quitMoment);
    for (auto *process : processes)
        process->terminate();
    waitAll(gracePeriod);
    for (auto *process : processes) {
        process->kill();
        process->waitForFinished();
    }
}

class SystemProcess final : public ChildProcess
{
public:
    explicit SystemProcess(QProcess *process) : m_process(process)
    {
        // Queued, so that no signal comes from within launch(), and no receiver runs inside QProcess.
        connect(process, &QProcess::readyRead, this, &SystemProcess::readLines, Qt::QueuedConnection);
        connect(process, &QProcess::readChannelFinished, this, &SystemProcess::finish, Qt::QueuedConnection);
        connect(process, &QProcess::errorOccurred, this, &SystemProcess::handleError, Qt::QueuedConnection);
    }

    ~SystemProcess() override
    {
        if (m_process)
            retire(m_process);
    }

    void writeLine(const QString &line) override
    {
        if (m_process && m_process->state() != QProcess::NotRunning)
            m_process->write(line.toUtf8() + '\n');
    }

private:
    void readLines()
    {
        const QPointer alive(this);
        while (alive && m_process && (m_process->canReadLine() || m_process->bytesAvailable() >= longestLine)) {
            const QByteArray line = m_process->readLine(longestLine);
            const bool complete = line.endsWith('\n');
            if (!std::exchange(m_passingOver, !complete) && complete)
                emit lineReceived(QString::fromUtf8(line).remove('\n').remove('\r'));
        }
    }

    void finish()
    {
        if (!std::exchange(m_over, true))
            emit ended();
    }

    void handleError(QProcess::ProcessError error)
    {
        if (error == QProcess::FailedToStart && m_process && !std::exchange(m_over, true))
            emit launchFailed(m_process->errorString());
    }

    QPointer<QProcess> m_process;
    bool m_over = false;
    bool m_passingOver = false; ///< the rest of a line that is too long
};

} // namespace

SystemProcessLauncher::~SystemProcessLauncher()
{
    endNow(m_processes.findChildren<QProcess *>());
}

std::unique_ptr<ChildProcess> SystemProcessLauncher::launch(const QString &program, const QStringList &arguments)
{
    auto *process = new QProcess(&m_processes);
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setChildProcessModifier([parent = getpid()] { dieWithParent(parent); });

    auto child = std::make_unique<SystemProcess>(process);
    process->start(program, arguments);
    return child;
}
