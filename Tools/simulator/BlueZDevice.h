#pragma once

#include "ObjectTree.h"
#include "Peripheral.h"

#include <QHash>
#include <QSet>

/// One peripheral as BlueZ shows it: unknown until it has been heard, and with its services while it is connected.
class BlueZDevice : public QObject
{
public:
    BlueZDevice(ObjectTree &tree, const QString &adapterPath, Peripheral &peripheral);

    /// Passes on an advertisement, if the peripheral is sending any and the adapter is listening.
    void listen();

    void forgetSignalStrength();
    void closeLink();

private:
    void addDevice(qint16 rssi);
    void addServices();
    void addCharacteristic(const QString &path, const Peripheral::Characteristic &characteristic);
    QString openLink();
    QString subscribe(const QString &characteristic);
    void notify(const QString &characteristic, const QByteArray &value);

    ObjectTree &m_tree;
    Peripheral &m_peripheral;
    const QString m_adapterPath;
    const QString m_path;
    QHash<QString, QString> m_characteristicPaths;
    QSet<QString> m_subscriptions; ///< these outlast the link
};
