#pragma once

#include <QLocalServer>
#include <QLockFile>

/// Keeps the program to one process per profile: two would fight over the board and overwrite each other's files.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    SingleInstance();

    /// False if another process runs on this profile, which has then been told of this start.
    /// Meant for the time before the event loop: it waits for a process that is just starting or ending.
    [[nodiscard]] bool claim();

signals:
    void startedAgain();

private:
    void listen();
    bool notifyOwner() const;

    const QString m_socketPath;
    QLockFile m_lock;
    QLocalServer m_server;
};
