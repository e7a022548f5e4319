#include "platform/linux/SingleInstance.h"

#include "platform/FileStamps.h"
#include "platform/Files.h"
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
// A running process answers at once; one that hangs is connected to by the system all the same, but says nothing.
constexpr auto answerPatience = 3s;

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
        QLocalSocket *caller = m_server.nextPendingConnection();
        connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        caller->write("1"); // that this process is alive
        caller->disconnectFromServer();
        emit startedAgain();
    });
    // A start that comes while this process is ending must wait for the lock, not count on a window from here.
    connect(qApp, &QCoreApplication::aboutToQuit, &m_server, &QLocalServer::close);
}

bool SingleInstance::claim()
{
    // Anything but a file in its place, such as a folder, would take no lock and so let a second process run.
    const QString lockPath = m_lockFile.fileName();
    if (const auto stamp = Files::stampOf(lockPath); stamp && stamp->type != FileStamp::Type::regular)
        std::ignore = Files::setAside(lockPath, "keine gewöhnliche Datei");
    // A folder that takes no lock file is no reason to keep the user from playing.
    if (!m_lockFile.open(QIODevice::ReadWrite))
        return true;

    const QDeadlineTimer deadline(patience);
    while (isLockedByAnother()) {
        const Answer answer = notifyOwner();
        if (answer == Answer::answered) {
            systemLog("Das Programm lief bereits; sein Fenster ist jetzt vorn.");
            return false;
        }
        if (answer == Answer::silent || deadline.hasExpired()) {
            systemLog("Das Programm läuft bereits, antwortet aber nicht.");
            m_isOwnerSilent = true;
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
    // A start from another runtime folder would not find the socket by itself. The path is mostly the one that the
    // last run left, and then the file stays as it is: emptying it would give its block back, which some file
    // systems wipe on the disk before the call returns.
    const QByteArray path = QFile::encodeName(m_socketPath);
    if (m_lockFile.read(path.size() + 1) == path)
        return;
    m_lockFile.seek(0);
    m_lockFile.write(path);
    m_lockFile.flush();
    m_lockFile.resize(path.size());
}

SingleInstance::Answer SingleInstance::notifyOwner() const
{
    QFile lock(m_lockFile.fileName());
    const QString ownersSocket = lock.open(QIODevice::ReadOnly) ? QFile::decodeName(lock.readAll()) : QString();
    if (ownersSocket.isEmpty())
        return Answer::none; // the owner is just starting
    QLocalSocket socket;
    socket.connectToServer(ownersSocket);
    if (!socket.waitForConnected(int(retryInterval.count())))
        return Answer::none;
    const bool answered =
        socket.waitForReadyRead(int(std::chrono::duration_cast<std::chrono::milliseconds>(answerPatience).count()));
    return answered ? Answer::answered : Answer::silent;
}
