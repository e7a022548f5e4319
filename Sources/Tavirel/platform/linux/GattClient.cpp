/*
 * Turns requests about a connected device's services into calls on Qt's Low Energy classes, and
 * their answers into signals. Between attach and detach the controller is set; outside that span,
 * requests return without a signal. Services are discovered first, since a service object can be
 * created only for one the controller has found. Characteristics come next: that step creates and
 * watches the service object that subscribing and writing later search for. Qt's answers do not
 * say which request they belong to, so a queue of switches and the last written characteristic of
 * each service supply it.
 */
#include "platform/linux/GattClient.h"

#include "platform/Tr.h"

#include <QLowEnergyController>

namespace {

BluetoothCharacteristic describe(const QLowEnergyCharacteristic &characteristic)
{
    // Pairs Qt's property bits with the capabilities used here. A characteristic with Read and
    // Notify, for instance, gets these two flags set and the other three cleared.
    constexpr std::pair<QLowEnergyCharacteristic::PropertyType, BluetoothCharacteristic::Capability> counterparts[] = {
        {QLowEnergyCharacteristic::Read, BluetoothCharacteristic::read},
        {QLowEnergyCharacteristic::Write, BluetoothCharacteristic::write},
        {QLowEnergyCharacteristic::WriteNoResponse, BluetoothCharacteristic::writeWithoutResponse},
        {QLowEnergyCharacteristic::Notify, BluetoothCharacteristic::notify},
        {QLowEnergyCharacteristic::Indicate, BluetoothCharacteristic::indicate},
    };
    BluetoothCharacteristic description{.uuid = characteristic.uuid()};
    for (const auto &[property, capability] : counterparts)
        description.capabilities.setFlag(capability, characteristic.properties().testFlag(property));
    return description;
}

Error notOffered()
{
    return {Tr::tr("Das Gerät bietet diese Funktion nicht an")};
}

Error refused()
{
    return {Tr::tr("Das Gerät hat die Anfrage nicht angenommen")};
}

} // namespace

void GattClient::attach(QLowEnergyController *controller)
{
    m_controller = controller;
    connect(controller, &QLowEnergyController::discoveryFinished, this, &GattClient::reportServices);
}

// The service objects belong to the controller, so they are only disconnected and forgotten here,
// not deleted. Without the disconnecting, a late answer from the old link would still raise
// signals.
void GattClient::detach()
{
    for (QLowEnergyService *service : std::exchange(m_services, {}))
        service->disconnect(this);
    if (m_controller)
        std::exchange(m_controller, nullptr)->disconnect(this);
}

void GattClient::discoverServices(const QList<QUuid> &services)
{
    if (!m_controller)
        return;
    // Kept because the answer may come only with discoveryFinished, when reportServices filters by
    // this list.
    m_wantedServices = services;
    if (m_controller->state() == QLowEnergyController::DiscoveredState)
        reportServices();
    else
        m_controller->discoverServices();
}

void GattClient::discoverCharacteristics(const QUuid &service)
{
    if (!m_controller)
        return;
    if (const QLowEnergyService *known = m_services.value(service)) {
        reportCharacteristics(known);
    } else if (QLowEnergyService *created = m_controller->createServiceObject(service, m_controller)) {
        // Stored and watched before the discovery starts, so that no change of state is missed.
        m_services.insert(service, created);
        watch(created);
        // A full discovery never finishes if its last read fails.
        created->discoverDetails(QLowEnergyService::SkipValueDiscovery);
    } else {
        emit characteristicsDiscovered(service, notOffered());
    }
}

void GattClient::enableNotifications(const QUuid &characteristic)
{
    if (!m_controller)
        return;
    QLowEnergyService *service = serviceWith(characteristic);
    // A missing service gives an invalid descriptor too, so the one check below covers both an
    // unknown characteristic and one that cannot be subscribed to.
    const auto configuration =
        service ? service->characteristic(characteristic).clientCharacteristicConfiguration() : QLowEnergyDescriptor();
    if (!configuration.isValid()) {
        emit notificationStateChanged(characteristic, notOffered());
        return;
    }
    // On reconnecting, BlueZ renews an old subscription before anyone listens, and what a device says to a new
    // subscriber is lost. Off and on again makes it say so once more.
    m_switches << Switch{characteristic, false} << Switch{characteristic, true};
    // The answers take the queued entries in the order of these writes. If switching off fails,
    // its entry is dropped silently; if switching on then succeeds, the second entry reports true.
    service->writeDescriptor(configuration, QLowEnergyCharacteristic::CCCDDisable);
    service->writeDescriptor(configuration, QLowEnergyCharacteristic::CCCDEnableNotification);
}

void GattClient::write(const QUuid &characteristic, const QByteArray &value, BluetoothCentral::WriteMode mode)
{
    if (!m_controller)
        return;
    QLowEnergyService *service = serviceWith(characteristic);
    if (!service) {
        emit writeFailed(characteristic, notOffered());
        return;
    }
    // Noted before writing, because the error signal names only the service.
    m_lastWritten.insert(service, characteristic);
    service->writeCharacteristic(service->characteristic(characteristic), value,
                                 mode == BluetoothCentral::WriteMode::withResponse
                                     ? QLowEnergyService::WriteWithResponse
                                     : QLowEnergyService::WriteWithoutResponse);
}

void GattClient::reportServices()
{
    const QList<QBluetoothUuid> offered = m_controller->services();
    QList<QUuid> services = m_wantedServices;
    // Keeps the order of the request: for A, B, C wanted and C, A offered, the result is A, C. If
    // none is offered, an empty list is reported, not an error.
    services.removeIf([&](const QUuid &service) { return !offered.contains(QBluetoothUuid(service)); });
    emit servicesDiscovered(services);
}

void GattClient::reportCharacteristics(const QLowEnergyService *service)
{
    QList<BluetoothCharacteristic> characteristics;
    std::ranges::transform(service->characteristics(), std::back_inserter(characteristics), describe);
    emit characteristicsDiscovered(service->serviceUuid(), characteristics);
}

void GattClient::watch(QLowEnergyService *service)
{
    // The characteristics can be listed only once the details asked for in discoverCharacteristics
    // have arrived.
    connect(service, &QLowEnergyService::stateChanged, this, [this, service](auto state) {
        if (state == QLowEnergyService::RemoteServiceDiscovered)
            reportCharacteristics(service);
    });
    connect(service, &QLowEnergyService::characteristicChanged, this,
            [this](const QLowEnergyCharacteristic &characteristic, const QByteArray &value) {
                emit valueUpdated(characteristic.uuid(), value);
            });
    connect(service, &QLowEnergyService::descriptorWritten, this, [this] { finishSwitch(true); });
    connect(service, &QLowEnergyService::errorOccurred, this,
            [this, service](auto error) { handleError(service, error); });
}

void GattClient::handleError(const QLowEnergyService *service, QLowEnergyService::ServiceError error)
{
    if (error == QLowEnergyService::DescriptorWriteError)
        finishSwitch(false);
    else if (error == QLowEnergyService::CharacteristicWriteError)
        emit writeFailed(m_lastWritten.value(service), refused());
}

// Switching off fails whenever there was no old subscription, which is no news.
void GattClient::finishSwitch(bool succeeded)
{
    if (m_switches.isEmpty())
        return;
    // The entry is taken out whatever its kind, to keep the queue in step with the answers, but
    // only switching on is reported.
    if (const Switch finished = m_switches.dequeue(); finished.on)
        emit notificationStateChanged(finished.characteristic, succeeded ? Result<bool>(true) : refused());
}

// Searches only services that discoverCharacteristics has created. Until their details are there,
// their characteristics are invalid and the result is null, which callers report as not offered.
QLowEnergyService *GattClient::serviceWith(const QUuid &characteristic) const
{
    const auto found = std::ranges::find_if(m_services, [&](const QLowEnergyService *service) {
        return service->characteristic(characteristic).isValid();
    });
    return found == m_services.end() ? nullptr : *found;
}
