#include "platform/linux/SystemBluetooth.h"

#include "platform/linux/BluetoothRadio.h"
#include "platform/linux/SystemCentral.h"

#include <QLoggingCategory>
#include <QThread>

#include <cstdio>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {

constexpr auto shutdownLimit = 1s;

/// Qt warns at every attempt to connect, for as long as a board is switched off. A filter, because the next one to
/// set rules would replace ours. QT_LOGGING_RULES="qt.bluetooth*=true" brings everything back.
void silenceQtBluetooth()
{
    static const QLoggingCategory::CategoryFilter applyRules = QLoggingCategory::installFilter(nullptr);
    QLoggingCategory::installFilter([](QLoggingCategory *category) {
        applyRules(category);
        if (QByteArrayView(category->categoryName()).startsWith("qt.bluetooth") && !category->isDebugEnabled()) {
            category->setEnabled(QtInfoMsg, false);
            category->setEnabled(QtWarningMsg, false);
        }
    });
}

/// The thread is stuck in a call to BlueZ. The static destructors of Qt D-Bus would wake it into a half-destroyed
/// library, so the process will end without running them.
void abandonWorker()
{
    const auto leave = [](int status, void *) {
        std::fflush(nullptr);
        std::_Exit(status);
    };
    on_exit(leave, nullptr);
}

} // namespace

SystemBluetooth::SystemBluetooth() : m_radio(new BluetoothRadio)
{
    silenceQtBluetooth();

    auto *thread = new QThread;
    thread->setObjectName("Bluetooth");
    m_radio->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, m_radio, &QObject::deleteLater);
    QMetaObject::invokeMethod(m_radio, &BluetoothRadio::watchAdapter);
    thread->start();
}

SystemBluetooth::~SystemBluetooth()
{
    // Queued, so that the scans and links of the centrals are ended first.
    QThread *thread = m_radio->thread();
    QMetaObject::invokeMethod(m_radio, [thread] { thread->quit(); });
    if (thread->wait(shutdownLimit))
        delete thread;
    else
        abandonWorker();
}

std::unique_ptr<BluetoothCentral> SystemBluetooth::createCentral()
{
    return std::make_unique<SystemCentral>(*m_radio);
}
