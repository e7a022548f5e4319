#pragma once

#include "board/DeveloperLog.h"
#include "board/Prefs.h"
#include "platform/BluetoothCentral.h"
#include "platform/Scheduler.h"

struct ConnectionState
{
    enum Kind { connecting, connected, idle, scanning };

    Kind kind = idle;
    QString boardName; ///< while connecting or connected

    bool operator==(const ConnectionState &) const = default;
};

struct DiscoveredBoard
{
    QUuid id;
    QString name;
    int rssi = 0; ///< in dBm
    BluetoothPeripheral peripheral;

    bool operator==(const DiscoveredBoard &) const = default;
};

/// Finds the board, connects to it, remembers it and gets it back after a drop. Every failure ends in the developer
/// log. What the bytes on the link mean is left to BoardManager.
class BoardLink : public Observable
{
    Q_OBJECT

public:
    Property<bool> autoConnect;
    Property<bool> showAllDevices{this, false};

    QString bluetoothState() const;
    /// What the user can do while Bluetooth cannot be used; nothing while it can, or while it is being reset.
    std::optional<QString> bluetoothRemedy() const;
    bool bluetoothOn() const { return m_central.state() == BluetoothCentral::State::poweredOn; }

    const ConnectionState &connection() const { return m_connection; }
    bool isConnected() const { return m_connection.kind == ConnectionState::connected; }
    std::optional<int> maxWriteLength() const { return m_maxWriteLength; }

    /// In the order of their discovery.
    const QList<DiscoveredBoard> &discovered() const { return m_discovered; }

    /// The board that was connected last, in this run or an earlier one.
    std::optional<QUuid> savedBoardID() const;
    std::optional<QString> savedBoardName() const;

    void startScan();
    void stopScanning();

    void connectBoard(const DiscoveredBoard &board);

    /// Does nothing unless the link is idle.
    void connectSaved();

    /// Closes the link, or gives up waiting for one. Nothing connects the board by itself again, until the user asks
    /// for a board.
    void disconnectBoard();

    /// Leaves a standing link as it is.
    void forgetBoard();

    /// Writes a command to the board; `note` explains it in the log.
    void send(const QByteArray &bytes, const QString &note);

    DeveloperLog &log() { return m_log; }
    const DeveloperLog &log() const { return m_log; }
    void addLog(LogEntry::Kind kind, const QString &source, const QString &text);
    QString logAsText() const { return m_log.asText(); }

protected:
    BoardLink(BluetoothCentral &central, Scheduler &scheduler, Prefs &prefs);

    Scheduler &scheduler() const { return m_scheduler; }

    /// From now on the board takes commands.
    virtual void linkReady() = 0;
    virtual void linkLost() = 0;
    virtual void handle(const QByteArray &bytes, const QUuid &characteristic) = 0;

private:
    void onStateChanged();
    void onDiscovered(const BluetoothPeripheral &peripheral, const QString &localName, int rssi);
    void onConnected(const BluetoothPeripheral &peripheral);
    void onConnectFailed(const std::optional<Error> &error);
    void onDisconnected(const std::optional<Error> &error);
    void onServices(const Result<QList<QUuid>> &services);
    void onCharacteristics(const QUuid &service, const Result<QList<BluetoothCharacteristic>> &characteristics);
    void onNotificationState(const QUuid &characteristic, const Result<bool> &notifying);
    void onValue(const QUuid &characteristic, const Result<QByteArray> &value);
    void onWriteFailed(const QUuid &characteristic, const Error &error);

    bool mayConnectByItself() const { return autoConnect() && !m_keptAway; }
    void requestLink(const BluetoothPeripheral &peripheral, const QString &name);
    void dropLink();
    void setConnection(ConnectionState connection);
    QString rememberedName(const BluetoothPeripheral &peripheral) const;
    void logInfo(const QString &text);
    void logError(const QString &text);

    BluetoothCentral &m_central;
    Scheduler &m_scheduler;
    Prefs &m_prefs;
    DeveloperLog m_log;

    ConnectionState m_connection;
    QList<DiscoveredBoard> m_discovered;
    std::optional<int> m_maxWriteLength;
    std::optional<BluetoothPeripheral> m_wanted;            ///< the board asked for last, until the user disconnects
    std::optional<BluetoothCentral::WriteMode> m_writeMode; ///< known while the board takes commands
    bool m_keptAway = false;                                ///< the user has disconnected the board
};
