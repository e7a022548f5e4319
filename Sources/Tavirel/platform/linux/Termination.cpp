#include "platform/linux/Termination.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <sys/eventfd.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};

/// All that a signal handler may do is to wake the event loop through this descriptor.
int wakeUp = -1;

void handleEndingSignals(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (const int number : endingSignals)
        sigaction(number, &action, nullptr);
}

// Qt calls exit() when the X server goes away, which is how some desktops log out. The first thing that exit() does
// is to destroy the thread-local objects, while everything needed to write a file is still there.
struct ExitWatch
{
    Termination *termination = nullptr;

    ~ExitWatch()
    {
        if (termination)
            emit termination->willTerminate();
    }
};
thread_local ExitWatch exitWatch;

} // namespace

Termination::Termination() : m_signalNotifier(eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read)
{
    wakeUp = int(m_signalNotifier.socket());
    handleEndingSignals([](int) { eventfd_write(wakeUp, 1); });
    connect(&m_signalNotifier, &QSocketNotifier::activated, this, [this] {
        m_signalNotifier.setEnabled(false);
        // Unlike quit(), this cannot be held up by an open dialog.
        QCoreApplication::exit();
    });

    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &Termination::willTerminate);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Termination::willTerminate);
    exitWatch.termination = this;
}

Termination::~Termination()
{
    exitWatch.termination = nullptr;
    handleEndingSignals(SIG_DFL);
    m_signalNotifier.setEnabled(false);
    close(wakeUp);
}
