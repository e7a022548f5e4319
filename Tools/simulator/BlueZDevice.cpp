/*
 * Plays one peripheral's part in the object tree. An advertisement heard during discovery adds the
 * device or refreshes its signal strength. Connecting adds the services and characteristics
 * beneath it, and closing the link removes them again. Writes travel from the tree to the
 * peripheral; notifications travel back as changes of "Value", for subscribed characteristics
 * only.
 */
#include "BlueZDevice.h"

#include <QDBusObjectPath>
#include <QRandomGenerator>

namespace {

constexpr char failed[] = "org.bluez.Error.Failed";
constexpr char clientConfiguration[] = "00002902-0000-1000-8000-00805f9b34fb";
constexpr quint16 mtu = 247;
constexpr int weakestSignal = -62;
constexpr int strongestSignal = -48;

} // namespace

BlueZDevice::BlueZDevice(ObjectTree &tree, const QString &adapterPath, Peripheral &peripheral)
    : m_tree(tree)
    , m_peripheral(peripheral)
    , m_adapterPath(adapterPath)
    , m_path(adapterPath + "/dev_" + QString(peripheral.identity.address).replace(':', '_'))
{
    connect(&peripheral, &Peripheral::notified, this, &BlueZDevice::notify);
    // Runs for switching on and off alike. The link is closed first because listen() ignores a
    // connected peripheral; after switching off, listen() does nothing.
    connect(&peripheral, &Peripheral::powerChanged, this, [this] {
        closeLink();
        forgetSignalStrength();
        listen();
    });
}

void BlueZDevice::listen()
{
    if (!m_peripheral.powered() || m_peripheral.connected() || !m_tree.value(m_adapterPath, "Discovering").toBool())
        return;
    // The upper bound is exclusive, so values run from -62 to -49. The 16-bit type is kept in the
    // variant because BlueZ declares RSSI as a D-Bus int16.
    const auto rssi = static_cast<qint16>(QRandomGenerator::global()->bounded(weakestSignal, strongestSignal));
    if (m_tree.contains(m_path))
        m_tree.update(m_path, "RSSI", QVariant::fromValue(rssi));
    else
        addDevice(rssi);
}

void BlueZDevice::forgetSignalStrength()
{
    m_tree.update(m_path, "RSSI", {});
}

void BlueZDevice::closeLink()
{
    if (!m_peripheral.connected())
        return;
    m_peripheral.setConnected(false);
    m_tree.update(m_path, "ServicesResolved", false);
    m_tree.update(m_path, "Connected", false);
    // With the slash the path covers what lies beneath the device but not the device itself, which
    // stays known and can be connected again.
    m_tree.removeAll(m_path + '/');
}

void BlueZDevice::addDevice(qint16 rssi)
{
    const QVariantMap properties{
        {"Address", m_peripheral.identity.address},
        {"Alias", m_peripheral.identity.name},
        {"Adapter", QDBusObjectPath(m_adapterPath)},
        {"RSSI", QVariant::fromValue(rssi)},
        {"Connected", false},
        {"ServicesResolved", false},
    };
    ObjectTree::Object device{"org.bluez.Device1", properties};
    device.methods["Connect"] = [this](const QVariantList &) { return openLink(); };
    device.methods["Disconnect"] = [this](const QVariantList &) {
        closeLink();
        return QString();
    };
    m_tree.add(m_path, device);
}

void BlueZDevice::addServices()
{
    int handle = 0;
    // Services and characteristics share one counter, written as four hex digits: the first
    // service is 0001, its first characteristic 0002, and the tenth object 000a. It starts afresh
    // on each connection, so the same peripheral gets the same paths again.
    const auto nextHandle = [&handle] { return QString("%1").arg(++handle, 4, 16, QChar('0')); };
    for (const Peripheral::Service &service : m_peripheral.identity.services) {
        const QString path = m_path + "/service" + nextHandle();
        m_tree.add(path, {"org.bluez.GattService1", {{"UUID", service.uuid}, {"Primary", true}}});
        for (const Peripheral::Characteristic &characteristic : service.characteristics)
            addCharacteristic(path + "/char" + nextHandle(), characteristic);
    }
}

void BlueZDevice::addCharacteristic(const QString &path, const Peripheral::Characteristic &characteristic)
{
    const QString uuid = characteristic.uuid;
    const bool notifies = characteristic.flags.contains("notify");
    ObjectTree::Object object{"org.bluez.GattCharacteristic1",
                              {{"UUID", uuid}, {"Flags", characteristic.flags}, {"MTU", QVariant::fromValue(mtu)}}};
    // A characteristic either notifies or takes writes here, never both. The callbacks copy the
    // UUID because they outlive this call.
    if (notifies) {
        object.methods["StartNotify"] = [this, uuid](const QVariantList &) { return subscribe(uuid); };
        object.methods["StopNotify"] = [this, uuid](const QVariantList &) {
            // Stopping what was never started is an error, as remove() then finds nothing.
            return m_subscriptions.remove(uuid) ? QString() : failed;
        };
    } else {
        object.methods["WriteValue"] = [this](const QVariantList &arguments) {
            // Only the first argument, the data, is used; the write options are ignored.
            m_peripheral.handleWrite(arguments.value(0).toByteArray());
            return QString();
        };
    }
    m_characteristicPaths.insert(uuid, path);
    m_tree.add(path, object);
    if (notifies)
        m_tree.add(path + "/desc0001", {"org.bluez.GattDescriptor1", {{"UUID", clientConfiguration}}});
}

QString BlueZDevice::openLink()
{
    if (!m_peripheral.powered() || !m_tree.value(m_adapterPath, "Powered").toBool())
        return failed;
    // A second Connect succeeds without adding the services again.
    if (m_peripheral.connected())
        return {};

    m_peripheral.setConnected(true);
    forgetSignalStrength();
    m_tree.update(m_path, "Connected", true);
    // Fills m_characteristicPaths, which notify() needs, so it has to precede the renewed
    // subscriptions: a notification they bring on would otherwise have no path to go to.
    addServices();
    // Like the real one, renew the old subscriptions before any client can be listening.
    for (const QString &characteristic : std::as_const(m_subscriptions))
        m_peripheral.handleSubscription(characteristic);
    // Comes last, since clients take it as the sign that the services are complete.
    m_tree.update(m_path, "ServicesResolved", true);
    return {};
}

QString BlueZDevice::subscribe(const QString &characteristic)
{
    // The peripheral hears of a subscription once, however often StartNotify is called.
    if (!m_subscriptions.contains(characteristic)) {
        m_subscriptions.insert(characteristic);
        m_peripheral.handleSubscription(characteristic);
    }
    return {};
}

void BlueZDevice::notify(const QString &characteristic, const QByteArray &value)
{
    // Values nobody has subscribed to are dropped.
    if (m_subscriptions.contains(characteristic))
        m_tree.publish(m_characteristicPaths.value(characteristic), "Value", value);
}
