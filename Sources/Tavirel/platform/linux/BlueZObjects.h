#pragma once

// What Qt Bluetooth does not tell, asked of BlueZ directly. These calls block, so they belong on the worker thread.

#include <QBluetoothAddress>
#include <QDBusError>
#include <QMap>
#include <QVariantMap>

namespace BlueZ {

constexpr QLatin1StringView service("org.bluez");
constexpr QLatin1StringView adapterInterface("org.bluez.Adapter1");
constexpr QLatin1StringView objectManagerInterface("org.freedesktop.DBus.ObjectManager");

/// The properties of each interface of one object.
using Interfaces = QMap<QString, QVariantMap>;

struct Objects
{
    QMap<QString, QVariantMap> byPath;
    QDBusError::ErrorType error = QDBusError::NoError;
};

/// Every object that has `interface`, with its properties there.
Objects objectsWith(const QString &interface);

QList<QBluetoothAddress> connectedDevices();

bool isDiscovering(const QString &adapterPath);

/// Does not wait for the answer.
void startDiscovery(const QString &adapterPath);

/// The longest write without response on the link to `device`, in bytes.
int maximumWriteLength(const QBluetoothAddress &device);

} // namespace BlueZ
