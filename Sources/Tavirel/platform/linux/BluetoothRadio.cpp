/*
 * Follows BlueZ's adapters through D-Bus signals and keeps the path, address and state of one that
 * has power. Signals of loss go through loseAdapter(), which announces the loss and then searches
 * again; signals of gain go straight to findAdapter(). Separately, it owns the controllers handed
 * to close() until their links are down, and links consult isClosing() before they connect anew.
 */
#include "platform/linux/BluetoothRadio.h"

#include "platform/linux/BlueZObjects.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QLowEnergyController>
#include <QTimer>

using namespace std::chrono_literals;
using State = BluetoothCentral::State;

namespace {

constexpr auto frozenRetryPause = 2s;

// Tells why no adapter has power. Errors not listed leave the map empty and so count as
// `unsupported`, as when BlueZ is not running.
State stateWithoutPower(const BlueZ::Objects &adapters)
{
    switch (adapters.error) {
    case QDBusError::AccessDenied:
        return State::unauthorized;
    case QDBusError::NoReply:
    case QDBusError::Timeout:
        return State::resetting;
    default:
        return adapters.byPath.isEmpty() ? State::unsupported : State::poweredOff;
    }
}

} // namespace

BluetoothRadio::~BluetoothRadio()
{
    // BlueZ keeps a link open beyond the end of the program. One round trip to the bus makes sure that the requests
    // to close have left this process.
    if (const QDBusConnectionInterface *bus = QDBusConnection::systemBus().interface())
        bus->isServiceRegistered(BlueZ::service);
}

// QBluetoothLocalDevice would notice neither BlueZ dying nor an adapter being plugged in.
void BluetoothRadio::watchAdapter()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    // The owner changes both when BlueZ goes and when it comes, and loseAdapter() searches again
    // in either case.
    auto *watcher = new QDBusServiceWatcher(BlueZ::service, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { loseAdapter(State::unsupported); });

    bus.connect(BlueZ::service, "/", BlueZ::objectManagerInterface, "InterfacesAdded", this,
                SLOT(handleInterfacesAdded(QDBusMessage)));
    bus.connect(BlueZ::service, "/", BlueZ::objectManagerInterface, "InterfacesRemoved", this,
                SLOT(handleInterfacesRemoved(QDBusMessage)));
    bus.connect(BlueZ::service, {}, "org.freedesktop.DBus.Properties", "PropertiesChanged", {BlueZ::adapterInterface},
                {}, this, SLOT(handleAdapterChange(QDBusMessage)));
    // Comes after the subscriptions, so that no change slips in between the first look and the
    // first signal.
    findAdapter();
}

void BluetoothRadio::repeatState()
{
    emit stateChanged(m_state);
}

void BluetoothRadio::close(QLowEnergyController *controller)
{
    // A controller without a link would never change to this state, so it is deleted here, and
    // closed() is not emitted.
    if (controller->state() == QLowEnergyController::UnconnectedState) {
        controller->deleteLater();
        return;
    }
    m_closing.append(controller);
    connect(controller, &QLowEnergyController::stateChanged, this, [this, controller](auto state) {
        if (state != QLowEnergyController::UnconnectedState)
            return;
        // Removed before closed() is emitted, so that isClosing() no longer counts it when a
        // receiver tries again. The controller is itself emitting here, hence deleteLater().
        m_closing.removeOne(controller);
        controller->deleteLater();
        emit closed();
    });
    controller->disconnectFromDevice();
}

bool BluetoothRadio::isClosing(const QBluetoothAddress &device) const
{
    return std::ranges::any_of(m_closing, [&](const auto *closing) { return closing->remoteAddress() == device; });
}

void BluetoothRadio::handleInterfacesAdded(const QDBusMessage &message)
{
    // The arguments are the object's path and a map of the interfaces added.
    if (qdbus_cast<BlueZ::Interfaces>(message.arguments().value(1)).contains(BlueZ::adapterInterface))
        findAdapter();
}

void BluetoothRadio::handleInterfacesRemoved(const QDBusMessage &message)
{
    // Here the second argument holds only the names of the interfaces.
    if (!message.arguments().value(1).toStringList().contains(BlueZ::adapterInterface))
        return;
    if (qdbus_cast<QDBusObjectPath>(message.arguments().value(0)).path() == m_adapterPath)
        loseAdapter(State::unsupported);
    else
        findAdapter();
}

// The signal is believed rather than BlueZ asked: the power may be back by now, but scans and links are dead.
void BluetoothRadio::handleAdapterChange(const QDBusMessage &message)
{
    // The second argument holds the changed properties. If "Powered" is not among them, the
    // variant is invalid and matches neither branch.
    const QVariant powered = qdbus_cast<QVariantMap>(message.arguments().value(1)).value("Powered");
    if (powered == true)
        findAdapter();
    else if (powered == false && message.path() == m_adapterPath)
        loseAdapter(State::poweredOff);
}

void BluetoothRadio::findAdapter()
{
    // An adapter in use is kept, even if another one gains power.
    if (m_state == State::poweredOn)
        return;

    const BlueZ::Objects adapters = BlueZ::objectsWith(BlueZ::adapterInterface);
    for (const auto &[path, adapter] : adapters.byPath.asKeyValueRange()) {
        if (adapter["Powered"].toBool()) {
            // Path and address are set before the state, because receivers of stateChanged() may
            // read them at once.
            m_adapterPath = path;
            m_adapter = QBluetoothAddress(adapter["Address"].toString());
            setState(State::poweredOn);
            return;
        }
    }
    setState(stateWithoutPower(adapters));
    // The other states wait for a signal from BlueZ; a BlueZ that does not answer is asked again.
    if (m_state == State::resetting)
        QTimer::singleShot(frozenRetryPause, this, &BluetoothRadio::findAdapter);
}

// Setting `state` first gets findAdapter() past its early return. If the power is already back,
// receivers still see `poweredOff` and then `poweredOn`, and learn that their links are gone.
void BluetoothRadio::loseAdapter(State state)
{
    m_adapterPath.clear();
    m_adapter.clear();
    setState(state);
    findAdapter();
}

void BluetoothRadio::setState(State state)
{
    if (std::exchange(m_state, state) != state)
        emit stateChanged(state);
}
