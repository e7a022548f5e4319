#pragma once

// What every test file needs.

#include "platform/Result.h"

#include <QStringList>

#include <gmock/gmock.h>

#include <chrono>
#include <ostream>

QT_BEGIN_NAMESPACE
class QProcess;
void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
QT_END_NAMESPACE

/// Runs the real event loop until `condition` holds. The limit only ends a test that has already failed.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(60));

/// Set before the start: the program ends with the test, and runs in a session of its own. A test may freeze it with
/// SIGSTOP, and job control acts on stopped processes: the kernel hangs up and continues those of a process group
/// that is orphaned when the shell that started the tests exits, and a shell that tidies up its jobs may end them.
/// Outside the test's session, it is nobody's job.
void tieToTest(QProcess &process);

/// Catches the result of one asynchronous call: pass `answer.callback()`, then look at `answer.result`.
template <typename T>
struct Answer
{
    std::optional<Result<T>> result;

    Callback<T> callback()
    {
        return [this](Result<T> arrived) { result = std::move(arrived); };
    }

    [[nodiscard]] bool wait() const
    {
        return waitUntil([this] { return result.has_value(); });
    }

    /// The value; a test failure if there is none.
    T value() const
    {
        if (result && *result)
            return **result;
        ADD_FAILURE() << (result ? "failed: " + result->error().message.toStdString() : "no answer");
        return {};
    }

    /// Empty unless the call has failed.
    QString error() const { return result && !*result ? result->error().message : QString(); }
};

/// Gives the file a time before the test began, as a leftover of an earlier run has. Qt sets it through an open file.
[[nodiscard]] bool backdate(const QString &path);

/// Bytes of the heap in use, also under the sanitizers.
qint64 heapInUse();

/// Collects what reaches the system log while it lives.
class SystemLogSpy
{
public:
    SystemLogSpy();
    ~SystemLogSpy();
    Q_DISABLE_COPY_MOVE(SystemLogSpy)

    QStringList lines;

private:
    QtMessageHandler m_previous;
};

/// Tests run in German, except while one of these lives.
struct InEnglish
{
    InEnglish();
    ~InEnglish();
    Q_DISABLE_COPY_MOVE(InEnglish)
};

/// Writes a shell script into the helpers folder, where it is found before any installed engine of that name.
class HelperScript
{
public:
    HelperScript(const QString &name, const QByteArray &script);
    ~HelperScript();
    Q_DISABLE_COPY_MOVE(HelperScript)

    const QString path;
};

/// Makes the Maia opponents available while it lives: `script` as lc0, the networks that the folder `networks` has,
/// and empty files for the others.
class MaiaInstallation
{
public:
    explicit MaiaInstallation(const QByteArray &script = {}, const QString &networks = {});
    ~MaiaInstallation();
    Q_DISABLE_COPY_MOVE(MaiaInstallation)

private:
    HelperScript m_lc0;
};
