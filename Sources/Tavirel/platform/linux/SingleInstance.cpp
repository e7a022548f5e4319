#include "platform/linux/SingleInstance.h"

#include "platform/Folders.h"
#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/file.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto retryInterval = 50ms;
constexpr auto patience = 10s;

QString socketPath()
{
    // A socket's path must be short, so the profile goes into it as a digest.
    constexpr int digestBytes = 8;
    const QByteArray digest = QCryptographicHash::hash(Folders::settingsFile().toUtf8(), QCryptographicHash::Sha256);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/tavirel-"
           + digest.first(digestBytes).toHex();
}

} // namespace

SingleInstance::SingleInstance() : m_socketPath(socketPath()), m_lockFile(m_socketPath + ".lock")
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        delete m_server.nextPendingConnection();
        emit startedAgain();
    });
    // A start that comes while this process is ending must wait for the lock, not count on a window from here.
    connect(qApp, &QCoreApplication::aboutToQuit, &m_server, &QLocalServer::close);
}

bool SingleInstance::claim()
{
    // A folder that takes no lock file is no reason to keep the user from playing.
    if (!m_lockFile.open(QIODevice::WriteOnly))
        return true;

    const QDeadlineTimer deadline(patience);
    while (isLockedByAnother()) {
        if (notifyOwner())
            return false;
        if (deadline.hasExpired()) {
            systemLog("Das Programm läuft bereits, antwortet aber nicht.");
            return false;
        }
        std::this_thread::sleep_for(retryInterval);
    }
    listen();
    return true;
}

bool SingleInstance::isLockedByAnother() const
{
    return flock(m_lockFile.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

void SingleInstance::listen()
{
    QLocalServer::removeServer(m_socketPath); // left behind by a killed process
    if (!m_server.listen(m_socketPath))
        systemLog("Ein zweiter Start wird nicht bemerkt: " + m_server.errorString());
}

bool SingleInstance::notifyOwner() const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    return socket.waitForConnected(retryInterval.count());
}
