#pragma once

#include "platform/linux/BluetoothScan.h"
#include "platform/linux/GattClient.h"

#include <QTimer>

#include <memory>

/// One link, on the worker thread: from start() it tries until the device answers, and it ends with lost() or by
/// being destroyed.
class BluetoothLink : public QObject
{
    Q_OBJECT

public:
    BluetoothLink(BluetoothRadio &radio, const QBluetoothAddress &device);
    ~BluetoothLink() override;

    void start();

    GattClient &gatt() { return m_gatt; }

signals:
    void established(int maximumWriteLength);
    void lost();

private:
    void attempt();
    void handleConnected();
    void handleEnd();
    void releaseController();
    void listenForDevice();

    BluetoothRadio &m_radio;
    const QBluetoothAddress m_device;
    QLowEnergyController *m_controller = nullptr; ///< during an attempt and while the link stands
    bool m_established = false;

    // Children, so that they follow this object to the worker thread.
    GattClient m_gatt{this};
    QTimer m_retry{this};
    QTimer m_attemptLimit{this};

    std::unique_ptr<BluetoothScan> m_scan;
};
