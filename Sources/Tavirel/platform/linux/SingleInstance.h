#pragma once

#include <QFile>
#include <QLocalServer>

/// Keeps the program to one process per profile: two would fight over the board and overwrite each other's files.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    SingleInstance();

    /// The folder of the program's data, as the disk knows it, whatever way the environment leads to it: a profile
    /// is what it holds, and so a second path to it is the same profile.
    static QString profile();

    /// False if another process runs on this profile, which has then been told of this start, or does not answer.
    /// Meant for the time before the event loop: it waits, a few seconds at most, for a process that is just starting
    /// or ending.
    [[nodiscard]] bool claim();

    /// After a refused claim: whether the other process did not answer, as one that hangs does not.
    bool isOwnerSilent() const { return m_isOwnerSilent; }

signals:
    void startedAgain();

private:
    bool isLockedByAnother() const;
    void listen();
    void announce();
    enum class Answer { none, answered, silent };
    Answer notifyOwner() const;

    const QString m_socketPath;
    QFile m_lockFile; ///< locked while it is open, so also a killed process lets go of it; holds the owner's socket
    QLocalServer m_server;
    bool m_isOwnerSilent = false;
};
