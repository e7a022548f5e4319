#pragma once

#include "platform/BluetoothCentral.h"

#include <QSet>

#include <deque>

struct FakePeripheral
{
    struct Service
    {
        QUuid uuid;
        QList<BluetoothCharacteristic> characteristics;
    };

    BluetoothPeripheral identity;
    QString localName;
    int rssi = -60;
    QList<Service> services;
};

/// A central with at most one peripheral in reach. Its answers to the program's calls wait for deliver(); what the
/// test makes happen is delivered at once, with all that follows from it. For errors, emit the signal.
class FakeCentral final : public BluetoothCentral
{
public:
    struct Write
    {
        QUuid characteristic;
        QByteArray value;
        WriteMode mode;
    };

    QList<Write> writes;
    QList<BluetoothPeripheral> known; ///< those that can be connected without a scan

    void deliver();

    void setState(State state);
    void bringInReach(const FakePeripheral &peripheral);
    void takeOutOfReach();

    /// Lost unless the program has subscribed to the characteristic on the standing link.
    void notify(const QUuid &characteristic, const QByteArray &value);

    bool isScanning() const { return m_scanning; }
    bool isLinked() const { return m_linked; }

    State state() const override { return m_state; }
    void startScan() override;
    void stopScan() override { m_scanning = false; }
    std::optional<BluetoothPeripheral> knownPeripheral(const QUuid &id) const override;
    void connectTo(const BluetoothPeripheral &peripheral) override;
    void cancelConnection() override;
    void discoverServices(const QList<QUuid> &services) override;
    void discoverCharacteristics(const QUuid &service) override;
    void enableNotifications(const QUuid &characteristic) override;
    void write(const QUuid &characteristic, const QByteArray &value, WriteMode mode) override;
    int maximumWriteLength() const override { return 182; }

private:
    /// Lets the scan and the pending request find the peripheral.
    void listen();
    void closeLink(const std::optional<Error> &error);

    State m_state = State::unknown;
    std::optional<FakePeripheral> m_inReach;
    bool m_scanning = false;
    bool m_reported = false; ///< in this scan
    std::optional<QUuid> m_requested;
    bool m_linked = false;
    QSet<QUuid> m_subscribed;
    std::deque<std::function<void()>> m_answers;
};
