#pragma once

#include <QProcess>
#include <QTemporaryDir>

/// An empty bus, which becomes the session bus of this process and of those it starts.
class PrivateSessionBus
{
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    Q_DISABLE_COPY_MOVE(PrivateSessionBus)

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
};

/// A real, empty and unlocked gnome-keyring on a private bus, which becomes the session bus of this process and of
/// those it starts.
class PrivateKeyring
{
public:
    PrivateKeyring();
    ~PrivateKeyring();
    Q_DISABLE_COPY_MOVE(PrivateKeyring)

    bool holdsItems() const;

    /// Nobody is there to answer the prompt that would unlock it again.
    void lock();

    /// The daemon stays on the bus and answers nothing until it thaws.
    void freeze();
    void thaw();

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
};
