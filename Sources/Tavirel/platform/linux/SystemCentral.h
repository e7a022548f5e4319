#pragma once

#include "platform/BluetoothCentral.h"

#include <QTimer>

#include <memory>

class BluetoothLink;
class BluetoothRadio;
class BluetoothScan;

/// The main thread's side of a central. It keeps what was asked for, and has a scan and a link at work on the
/// radio's thread for as long as they are wanted and the power is on.
class SystemCentral final : public BluetoothCentral
{
public:
    explicit SystemCentral(BluetoothRadio &radio);
    ~SystemCentral() override;

    State state() const override { return m_state; }

    void startScan() override;
    void stopScan() override;

    std::optional<BluetoothPeripheral> knownPeripheral(const QUuid &id) const override;
    void connectTo(const BluetoothPeripheral &peripheral) override;
    void cancelConnection() override;

    void discoverServices(const QList<QUuid> &services) override;
    void discoverCharacteristics(const QUuid &service) override;
    void enableNotifications(const QUuid &characteristic) override;
    void write(const QUuid &characteristic, const QByteArray &value, WriteMode mode) override;
    int maximumWriteLength() const override { return m_maximumWriteLength; }

private:
    template <typename Worker>
    class Remote;

    void setState(State state);
    void pursueRequest();
    void handleEstablished(int maximumWriteLength);
    bool dropLink();

    template <typename Call, typename... Arguments>
    void callGatt(Call call, const Arguments &...arguments);

    BluetoothRadio &m_radio;
    State m_state = State::unknown;
    std::unique_ptr<Remote<BluetoothScan>> m_scan;

    std::optional<BluetoothPeripheral> m_request; ///< until it is connected or withdrawn
    std::unique_ptr<Remote<BluetoothLink>> m_link;
    int m_maximumWriteLength = 0;
    QTimer m_closeReport;
};
