/*
 * Publishes one adapter in an object tree on D-Bus and passes its state on to the devices in
 * reach. While discovery runs, a timer lets the devices advertise twice a second. Unplugging
 * includes powering off, which in turn stops discovery and closes the links.
 */
#include "BlueZAdapter.h"

using namespace std::chrono_literals;

namespace {

constexpr char adapterPath[] = "/org/bluez/hci0";
constexpr auto advertisingInterval = 500ms;

} // namespace

BlueZAdapter::BlueZAdapter(const QDBusConnection &bus, const QList<Peripheral *> &inReach) : m_tree(bus)
{
    // Built in place in a std::list, because the devices hand out their own address in callbacks
    // and must not move.
    for (Peripheral *peripheral : inReach)
        m_devices.emplace_back(m_tree, adapterPath, *peripheral);
    m_advertisements.setInterval(advertisingInterval);
    m_advertisements.callOnTimeout([this] { listen(); });
    setPlugged(true);
}

void BlueZAdapter::setPlugged(bool plugged)
{
    // The adapter's object in the tree is itself the record of being plugged in.
    if (plugged == m_tree.contains(adapterPath))
        return;
    if (!plugged) {
        // Comes first, while the objects it updates are still in the tree.
        setPowered(false);
        m_tree.removeAll(adapterPath);
        return;
    }
    ObjectTree::Object adapter{"org.bluez.Adapter1",
                               {{"Address", "C0:FF:EE:00:00:00"}, {"Powered", true}, {"Discovering", false}}};
    adapter.properties["Discoverable"] = false;
    adapter.methods["SetDiscoveryFilter"] = [](const QVariantList &) { return QString(); };
    adapter.methods["StartDiscovery"] = [this](const QVariantList &) { return startDiscovery(); };
    adapter.methods["StopDiscovery"] = [this](const QVariantList &) { return stopDiscovery(); };
    m_tree.add(adapterPath, adapter);
}

void BlueZAdapter::setPowered(bool powered)
{
    m_tree.update(adapterPath, "Powered", powered);
    if (powered)
        return;
    stopDiscovery();
    for (BlueZDevice &device : m_devices)
        device.closeLink();
}

bool BlueZAdapter::discovering() const
{
    return m_advertisements.isActive();
}

void BlueZAdapter::setLinkDelay(std::chrono::milliseconds delay)
{
    m_tree.delay("Connect", delay);
    m_tree.delay("Disconnect", delay);
}

void BlueZAdapter::listen()
{
    for (BlueZDevice &device : m_devices)
        device.listen();
}

QString BlueZAdapter::startDiscovery()
{
    if (!m_tree.value(adapterPath, "Powered").toBool())
        return "org.bluez.Error.NotReady";
    // Refuses one scan and clears the flag. A call while unpowered returns earlier and leaves it
    // set.
    if (std::exchange(m_refusesScan, false))
        return "org.bluez.Error.InProgress";
    m_advertisements.start();
    m_tree.update(adapterPath, "Discovering", true);
    // Spares the client the first interval. Devices check "Discovering", so it has to be true by
    // now.
    listen();
    return {};
}

QString BlueZAdapter::stopDiscovery()
{
    m_advertisements.stop();
    m_tree.update(adapterPath, "Discovering", false);
    for (BlueZDevice &device : m_devices)
        device.forgetSignalStrength();
    return {};
}
