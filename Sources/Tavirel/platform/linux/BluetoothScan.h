#pragma once

#include <QBluetoothAddress>
#include <QMap>
#include <QObject>

class BluetoothRadio;
class QBluetoothDeviceDiscoveryAgent;
class QBluetoothDeviceInfo;

/// One scan, on the worker thread, from start() until it is destroyed. The adapter listens while any scan lives.
class BluetoothScan : public QObject
{
    Q_OBJECT

public:
    explicit BluetoothScan(BluetoothRadio &radio) : m_radio(radio) {}
    ~BluetoothScan() override;

    void start();

signals:
    /// Once for each device, and again if its name changes: the name may come after the first advertisement.
    void found(const QBluetoothAddress &device, const QString &name, int rssi);

    /// For every advertisement that BlueZ passes on.
    void heard(const QBluetoothAddress &device);

private:
    void listen();
    void insist();
    void report(const QBluetoothDeviceInfo &device);

    BluetoothRadio &m_radio;
    QBluetoothDeviceDiscoveryAgent *m_agent = nullptr;
    QList<QBluetoothAddress> m_alreadyConnected;
    QMap<QBluetoothAddress, QString> m_reportedNames;
};
