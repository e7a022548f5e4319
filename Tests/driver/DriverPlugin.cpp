#include "driver/Commands.h"

#include <QGenericPlugin>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QTimer>

namespace {

/// Answers each line of JSON that the test sends with one line of JSON.
class Driver final : public QObject
{
public:
    explicit Driver(const QString &socketPath)
    {
        // Through a timer, so that the views, which also refresh on timers, have caught up with the last command.
        connect(&m_socket, &QLocalSocket::readyRead, this, [this] { QTimer::singleShot(0, this, &Driver::serve); });
        QTimer::singleShot(0, this, [this, socketPath] { m_socket.connectToServer(socketPath); });
    }

private:
    void serve()
    {
        if (!m_socket.canReadLine())
            return;
        const Outcome outcome = prepare(QJsonDocument::fromJson(m_socket.readLine()).object());

        // The answer comes first, because an action that opens a dialog or ends the program does not return. The next
        // command still finds the action done: it is read only when the event loop runs again.
        const QJsonObject answer{{"obstacle", outcome.obstacle}, {"value", outcome.value}};
        m_socket.write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
        m_socket.flush();
        if (outcome.action)
            outcome.action();
    }

    QLocalSocket m_socket;
};

} // namespace

class DriverPlugin final : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "DriverPlugin.json")

public:
    QObject *create(const QString &, const QString &socketPath) override { return new Driver(socketPath); }
};

#include "DriverPlugin.moc"
