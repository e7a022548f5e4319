#include "platform/linux/SystemSpeech.h"

#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Utterances of the priority "message" wait for each other; with the default, each would cut off the one before.
constexpr char greeting[] = "SET self CLIENT_NAME user:tavirel:main\r\n"
                            "SET self PRIORITY message\r\n"
                            "SET self NOTIFICATION end on\r\n"
                            "SET self NOTIFICATION cancel on\r\n";
constexpr char farewell[] = "CANCEL self\r\nQUIT\r\n";
constexpr char endEvent[] = "702 ";
constexpr char cancelEvent[] = "703 ";

/// A service that has been started takes a moment to open its socket; one that has not after this long never will.
constexpr auto serviceTryInterval = std::chrono::milliseconds(100);
constexpr int serviceTries = 50;

// SPEECHD_ADDRESS and SPEECHD_CMD mean here what they mean to every other client of the service.
QString socketPath()
{
    const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
    if (address.startsWith("unix_socket:"))
        return address.section(':', 1);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/speech-dispatcher/speechd.sock";
}

QString serviceProgram()
{
    return qEnvironmentVariable("SPEECHD_CMD", "speech-dispatcher");
}

QByteArray oneLine(QString text)
{
    static const QRegularExpression controlCharacters("\\p{Cc}");
    return text.replace(controlCharacters, " ").simplified().toUtf8();
}

// A line that holds a single dot ends the text, so a leading dot is doubled.
QByteArray speakCommands(const QByteArray &line, const QByteArray &language)
{
    return "SET self LANGUAGE " + language + "\r\nSPEAK\r\n" + (line.startsWith('.') ? "." : "") + line + "\r\n.\r\n";
}

} // namespace

SystemSpeech::~SystemSpeech()
{
    stop();
}

void SystemSpeech::speak(const QString &text, const QString &language)
{
    const QByteArray line = oneLine(text);
    if (line.isEmpty())
        return;
    if (!m_connection)
        openConnection();
    m_unsent += speakCommands(line, oneLine(language));
    ++m_unfinished;
    sendCommands();
}

void SystemSpeech::stop()
{
    if (isSpeaking())
        hangUp();
}

void SystemSpeech::openConnection()
{
    m_unsent = greeting;
    m_connection = new QLocalSocket(this);
    connect(m_connection, &QLocalSocket::connected, this, &SystemSpeech::sendCommands);
    connect(m_connection, &QLocalSocket::readyRead, this, &SystemSpeech::readEvents);
    // Queued, because a refused connection is reported from within connectToServer().
    connect(m_connection, &QLocalSocket::errorOccurred, this, &SystemSpeech::handleError, Qt::QueuedConnection);
    m_connection->connectToServer(socketPath());
}

void SystemSpeech::sendCommands()
{
    if (m_connection->state() == QLocalSocket::ConnectedState)
        m_connection->write(std::exchange(m_unsent, {}));
}

void SystemSpeech::readEvents()
{
    while (m_connection->canReadLine()) {
        const QByteArray line = m_connection->readLine();
        if (isSpeaking() && (line.startsWith(endEvent) || line.startsWith(cancelEvent)))
            --m_unfinished;
    }
}

void SystemSpeech::handleError()
{
    if (!m_connection || m_connection->state() != QLocalSocket::UnconnectedState
        || (m_serviceWait && m_serviceWait->isActive()))
        return;
    if (m_unsent.isEmpty() || m_service)
        hangUp();
    else
        startService();
}

// Run as a child of its own rather than spawned into the background, so that it cannot outlive the program.
void SystemSpeech::startService()
{
    m_service = m_launcher.launch(
        serviceProgram(), {"--run-single", "--communication-method", "unix_socket", "--socket-path", socketPath()});
    // It may have left because another voice had just started one: that one is tried once more.
    const auto gone = [this] {
        m_service.reset();
        if (m_serviceWait->isActive()) {
            m_serviceTries = serviceTries - 1;
            connectToService();
        }
    };
    connect(m_service.get(), &ChildProcess::ended, this, gone);
    connect(m_service.get(), &ChildProcess::launchFailed, this, gone);

    if (!m_serviceWait) {
        m_serviceWait = new QTimer(this);
        m_serviceWait->setInterval(serviceTryInterval);
        connect(m_serviceWait, &QTimer::timeout, this, &SystemSpeech::connectToService);
    }
    m_serviceTries = 0;
    m_serviceWait->start();
}

void SystemSpeech::connectToService()
{
    if (!m_connection || m_connection->state() != QLocalSocket::UnconnectedState) {
        m_serviceWait->stop();
        return;
    }
    m_connection->connectToServer(socketPath());
    if (m_connection->state() != QLocalSocket::UnconnectedState) {
        m_serviceWait->stop();
    } else if (++m_serviceTries >= serviceTries) {
        m_serviceWait->stop();
        hangUp();
    }
}

void SystemSpeech::hangUp()
{
    m_unsent.clear();
    m_unfinished = 0;
    QLocalSocket *connection = std::exchange(m_connection, nullptr);
    connection->disconnect(this);
    if (connection->state() != QLocalSocket::ConnectedState) {
        connection->deleteLater();
        return;
    }
    // The service closes the line. Were it closed from here, the commands not yet read would be thrown away.
    connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
    connection->write(farewell);
    connection->flush();
}
