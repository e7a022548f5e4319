#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUuid>

#include <optional>

struct BluetoothPeripheral
{
    QUuid id;     ///< stays the same across runs
    QString name; ///< empty when it has none

    bool operator==(const BluetoothPeripheral &) const = default;
};

struct BluetoothCharacteristic
{
    enum Capability { read = 1, write = 2, writeWithoutResponse = 4, notify = 8, indicate = 16 };
    Q_DECLARE_FLAGS(Capabilities, Capability)

    QUuid uuid;
    Capabilities capabilities;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(BluetoothCharacteristic::Capabilities)

/// A Bluetooth LE central that holds a link to one peripheral at a time. Centrals are independent of each other.
/// No call blocks, and every signal comes on the main thread, after the call that caused it has returned.
class BluetoothCentral : public QObject
{
    Q_OBJECT

public:
    enum class State { unknown, resetting, unsupported, unauthorized, poweredOff, poweredOn };
    enum class WriteMode { withResponse, withoutResponse };

    /// `unknown` until the first stateChanged(), which always comes.
    virtual State state() const = 0;

    /// Looks for all peripherals and reports each once per scan, and again if its name changes. A scan ends when the
    /// power goes.
    virtual void startScan() = 0;
    virtual void stopScan() = 0;

    /// The peripheral, if it can be connected without a scan.
    virtual std::optional<BluetoothPeripheral> knownPeripheral(const QUuid &id) const = 0;

    /// Replaces any earlier request or link, without a signal for it. The request stays pending until the peripheral
    /// is in reach, however long that takes; it also outlasts the adapter being off.
    virtual void connectTo(const BluetoothPeripheral &peripheral) = 0;

    /// Withdraws a pending request silently, or closes the link, which disconnected() then reports.
    virtual void cancelConnection() = 0;

    // These act on the standing link and do nothing without one.
    virtual void discoverServices(const QList<QUuid> &services) = 0;
    virtual void discoverCharacteristics(const QUuid &service) = 0;
    virtual void enableNotifications(const QUuid &characteristic) = 0;
    virtual void write(const QUuid &characteristic, const QByteArray &value, WriteMode mode) = 0;

    /// The longest write without response on the standing link, in bytes.
    virtual int maximumWriteLength() const = 0;

signals:
    /// When the power goes, a standing link is reported as disconnected() right after this.
    void stateChanged(BluetoothCentral::State state);

    /// `localName` comes from the advertisement and is empty when that has none.
    void discovered(const BluetoothPeripheral &peripheral, const QString &localName, int rssi);

    void connected(const BluetoothPeripheral &peripheral);
    void connectFailed(const std::optional<Error> &error);
    void disconnected(const std::optional<Error> &error);

    void servicesDiscovered(const Result<QList<QUuid>> &services);
    void characteristicsDiscovered(const QUuid &service, const Result<QList<BluetoothCharacteristic>> &characteristics);
    void notificationStateChanged(const QUuid &characteristic, const Result<bool> &notifying);
    void valueUpdated(const QUuid &characteristic, const Result<QByteArray> &value);
    void writeFailed(const QUuid &characteristic, const Error &error);
};
