/*
 * Reads BlueZ's state over the system bus. objectsWith() fetches the whole object tree in one
 * blocking call and keeps the objects that have one interface; the other queries pick properties
 * out of such a fresh snapshot. Nothing is cached, so each query costs a round trip of up to five
 * seconds.
 */
#include "platform/linux/BlueZObjects.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>

namespace {

constexpr int answerTimeoutMs = 5000;
constexpr int smallestMTU = 23;
// An ATT write spends one byte on the opcode and two on the attribute handle.
constexpr int writeHeaderSize = 3;

} // namespace

BlueZ::Objects BlueZ::objectsWith(const QString &interface)
{
    auto call = QDBusMessage::createMethodCall(service, "/", objectManagerInterface, "GetManagedObjects");
    // BlueZ refuses to start on a machine without an adapter, and the bus would wait long for it.
    call.setAutoStartService(false);
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, answerTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {.error = QDBusError(reply).type()};

    Objects objects;
    const auto all = qdbus_cast<QMap<QDBusObjectPath, Interfaces>>(reply.arguments().value(0));
    for (const auto &[path, interfaces] : all.asKeyValueRange()) {
        if (interfaces.contains(interface))
            objects.byPath.insert(path.path(), interfaces[interface]);
    }
    return objects;
}

QList<QBluetoothAddress> BlueZ::connectedDevices()
{
    QList<QBluetoothAddress> addresses;
    const Objects devices = objectsWith("org.bluez.Device1");
    for (const QVariantMap &device : devices.byPath) {
        if (device["Connected"].toBool())
            addresses.append(QBluetoothAddress(device["Address"].toString()));
    }
    return addresses;
}

bool BlueZ::isDiscovering(const QString &adapterPath)
{
    // A failed call or an unknown path ends in an empty map, which reads as false.
    return objectsWith(adapterInterface).byPath.value(adapterPath).value("Discovering").toBool();
}

void BlueZ::startDiscovery(const QString &adapterPath)
{
    QDBusConnection::systemBus().send(
        QDBusMessage::createMethodCall(service, adapterPath, adapterInterface, "StartDiscovery"));
}

int BlueZ::maximumWriteLength(const QBluetoothAddress &device)
{
    // AA:BB:CC:DD:EE:FF becomes "/dev_AA_BB_CC_DD_EE_FF/", which occurs in the path of each object
    // below that device.
    const QString devicePart = "/dev_" + device.toString().replace(':', '_') + '/';
    const Objects characteristics = objectsWith("org.bluez.GattCharacteristic1");
    int mtu = smallestMTU;
    for (const auto &[path, characteristic] : characteristics.byPath.asKeyValueRange()) {
        if (path.contains(devicePart))
            mtu = std::max(mtu, characteristic["MTU"].toInt());
    }
    // With no MTU reported, 23 - 3 leaves 20 bytes; a reported 247 gives 244.
    return mtu - writeHeaderSize;
}
