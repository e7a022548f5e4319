/*
 * Gives tests their common tools: readable failure output, waiting with a running event loop, a
 * count of the heap, and objects that change the log, language or installed helpers until they are
 * destroyed.
 */
#include "support/Testing.h"

#include "chess/LocalEngine.h"
#include "platform/AppLanguage.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime, which keeps the heap itself.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// The message handler is a plain function that can capture nothing, so it finds the spy here. Only
// one spy may live at a time.
SystemLogSpy *activeSpy = nullptr;

} // namespace

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void tieToTest(QProcess &process)
{
    // Runs in the child between fork and exec. The kernel then kills the child when the thread
    // that started it ends, even if the test crashes, and the new session detaches it from the
    // terminal.
    process.setChildProcessModifier([] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setsid();
    });
}

// The condition is tested first, so one that already holds returns without running any events.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
        QCoreApplication::processEvents();
        // processEvents() can leave deleteLater() objects alive here, so their deletion is forced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped separately and missing from the first number.
    return qint64(heap.uordblks) + qint64(heap.hblkhd);
#endif
}

SystemLogSpy::SystemLogSpy()
    : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        // Other messages are dropped, not passed on to the previous handler.
        if (message.startsWith("Tavirel: "))
            activeSpy->lines.append(message);
    }))
{
    activeSpy = this;
}

SystemLogSpy::~SystemLogSpy()
{
    // Must come first: a message handled after the pointer is cleared would dereference null.
    qInstallMessageHandler(m_previous);
    activeSpy = nullptr;
}

InEnglish::InEnglish()
{
    AppLanguage::select({"en"});
}

InEnglish::~InEnglish()
{
    // Selects German whatever was set before.
    AppLanguage::select({"de"});
}

HelperScript::HelperScript(const QString &name, const QByteArray &script)
    : path(Folders::executables().first() + '/' + name)
{
    EXPECT_TRUE(Files::write(path, "#!/bin/sh\n" + script));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

HelperScript::~HelperScript()
{
    QFile::remove(path);
}

MaiaInstallation::MaiaInstallation(const QByteArray &script, const QString &networks) : m_lc0("lc0", script)
{
    for (const int level : LocalEngine::maiaLevels) {
        const QString network = LocalEngine::maiaWeights(level);
        // Networks already in place are kept. Otherwise one is copied from `networks`, or an empty
        // file takes its place.
        if (QFile::exists(network))
            continue;
        const QString given = networks + '/' + QFileInfo(network).fileName();
        if (!networks.isEmpty() && QFile::exists(given)) {
            // QFile::copy() does not create missing folders.
            EXPECT_TRUE(QDir().mkpath(QFileInfo(network).path()));
            EXPECT_TRUE(QFile::copy(given, network));
        } else {
            EXPECT_TRUE(Files::write(network, {}));
        }
    }
}

MaiaInstallation::~MaiaInstallation()
{
    QDir(Folders::applicationSupport() + "/Morvane").removeRecursively();
}

bool backdate(const QString &path)
{
    QFile file(path);
    // Append gives the write access that setting the time needs, without emptying the file.
    return file.open(QIODevice::Append)
           && file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
}
