#include "platform/linux/SingleInstance.h"

#include "platform/Folders.h"
#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/file.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto retryInterval = 50ms;
constexpr auto patience = 10s;

QString socketPath(const QString &profile)
{
    // A socket's path must be short, so the profile goes into it as a digest.
    constexpr int digestBytes = 8;
    const QByteArray digest = QCryptographicHash::hash(profile.toUtf8(), QCryptographicHash::Sha256);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/tavirel-"
           + digest.first(digestBytes).toHex();
}

} // namespace

QString SingleInstance::profile()
{
    const QString folder = Folders::ownData();
    QDir().mkpath(folder);
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

SingleInstance::SingleInstance() : m_socketPath(socketPath(profile())), m_lockFile(profile() + "/instance.lock")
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
    if (!m_lockFile.open(QIODevice::ReadWrite))
        return true;

    const QDeadlineTimer deadline(patience);
    while (isLockedByAnother()) {
        if (notifyOwner()) {
            systemLog("Das Programm lief bereits; sein Fenster ist jetzt vorn.");
            return false;
        }
        if (deadline.hasExpired()) {
            systemLog("Das Programm läuft bereits, antwortet aber nicht.");
            return false;
        }
        std::this_thread::sleep_for(retryInterval);
    }
    listen();
    announce();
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

void SingleInstance::announce()
{
    // A start from another runtime folder would not find the socket by itself.
    m_lockFile.resize(0);
    m_lockFile.write(QFile::encodeName(m_socketPath));
    m_lockFile.flush();
}

bool SingleInstance::notifyOwner() const
{
    QFile lock(m_lockFile.fileName());
    const QString ownersSocket = lock.open(QIODevice::ReadOnly) ? QFile::decodeName(lock.readAll()) : QString();
    if (ownersSocket.isEmpty())
        return false; // the owner is just starting
    QLocalSocket socket;
    socket.connectToServer(ownersSocket);
    return socket.waitForConnected(retryInterval.count());
}
