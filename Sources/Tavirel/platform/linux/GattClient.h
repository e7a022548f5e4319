#pragma once

#include "platform/BluetoothCentral.h"

#include <QLowEnergyService>
#include <QQueue>

class QLowEnergyController;

/// The services and characteristics of a standing link, on the worker thread. Calls and signals mean what they do in
/// BluetoothCentral.
class GattClient : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void attach(QLowEnergyController *controller);
    void detach();

    void discoverServices(const QList<QUuid> &services);
    void discoverCharacteristics(const QUuid &service);
    void enableNotifications(const QUuid &characteristic);
    void write(const QUuid &characteristic, const QByteArray &value, BluetoothCentral::WriteMode mode);

signals:
    void servicesDiscovered(const Result<QList<QUuid>> &services);
    void characteristicsDiscovered(const QUuid &service, const Result<QList<BluetoothCharacteristic>> &characteristics);
    void notificationStateChanged(const QUuid &characteristic, const Result<bool> &notifying);
    void valueUpdated(const QUuid &characteristic, const Result<QByteArray> &value);
    void writeFailed(const QUuid &characteristic, const Error &error);

private:
    struct Switch
    {
        QUuid characteristic;
        bool on = false;
    };

    void reportServices();
    void reportCharacteristics(const QLowEnergyService *service);
    void watch(QLowEnergyService *service);
    void handleError(const QLowEnergyService *service, QLowEnergyService::ServiceError error);
    void finishSwitch(bool succeeded);
    QLowEnergyService *serviceWith(const QUuid &characteristic) const;

    QLowEnergyController *m_controller = nullptr;
    QList<QUuid> m_wantedServices;
    QHash<QUuid, QLowEnergyService *> m_services; ///< children of the controller

    // Qt reports a failure without saying what it was that failed.
    QQueue<Switch> m_switches;
    QHash<const QLowEnergyService *, QUuid> m_lastWritten;
};
