#include "platform/linux/BluetoothScan.h"

#include "platform/linux/BlueZObjects.h"
#include "platform/linux/BluetoothRadio.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr auto retryPause = 3s;

/// BlueZ calls a nameless device by its address.
QString nameOf(const QBluetoothDeviceInfo &device)
{
    return device.name() == device.address().toString().replace(':', '-') ? QString() : device.name();
}

} // namespace

BluetoothScan::~BluetoothScan()
{
    // Deleting the agent alone would leave the adapter listening.
    if (m_agent)
        m_agent->stop();
}

void BluetoothScan::start()
{
    if (m_radio.adapter().isNull())
        return;

    m_agent = new QBluetoothDeviceDiscoveryAgent(m_radio.adapter(), this);
    m_agent->setLowEnergyDiscoveryTimeout(0);
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &BluetoothScan::report);
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
            [this] { QTimer::singleShot(retryPause, this, &BluetoothScan::listen); });
    listen();
}

void BluetoothScan::listen()
{
    m_alreadyConnected = BlueZ::connectedDevices();
    m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    QTimer::singleShot(retryPause, this, &BluetoothScan::insist);
}

// A busy adapter refuses to listen. Qt does not look at that answer, and asks no more while any scan lives.
void BluetoothScan::insist()
{
    const QString adapter = m_radio.adapterPath();
    if (adapter.isEmpty() || !m_agent->isActive() || BlueZ::isDiscovering(adapter))
        return;
    BlueZ::startDiscovery(adapter);
    QTimer::singleShot(retryPause, this, &BluetoothScan::insist);
}

// BlueZ also lists the devices it merely remembers, without a signal strength. So it does with one that a crashed
// program left connected; that one no longer advertises, but is there to be had.
void BluetoothScan::report(const QBluetoothDeviceInfo &device)
{
    const QBluetoothAddress address = device.address();
    if (device.rssi() == 0 && !m_alreadyConnected.contains(address))
        return;

    emit heard(address);
    const QString name = nameOf(device);
    if (const auto reported = m_reportedNames.constFind(address);
        reported == m_reportedNames.cend() || *reported != name) {
        m_reportedNames.insert(address, name);
        emit found(address, name, device.rssi());
    }
}
