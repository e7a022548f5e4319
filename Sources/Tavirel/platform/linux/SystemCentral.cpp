/*
 * Turns calls made on the main thread into work for objects on the radio's thread, and passes
 * their signals on as the central's own. connectTo() stores a request, pursueRequest() builds a
 * link for it while the power is on, and handleEstablished() clears the request, so a link without
 * a request is one that stands. Only then do GATT calls go through. A change of the radio's state
 * drops scan and link, but a pending request is pursued again.
 */
#include "platform/linux/SystemCentral.h"

#include "platform/Tr.h"
#include "platform/linux/BluetoothLink.h"
#include "platform/linux/BluetoothRadio.h"

namespace {

// BlueZ knows a device by its address. The identifier is the UUID that ends in it and is zero otherwise.
QUuid identifierOf(const QBluetoothAddress &address)
{
    return QUuid::fromString("00000000-0000-0000-0000-" + address.toString().remove(':'));
}

QBluetoothAddress addressOf(const QUuid &id)
{
    // Id128 is the form without braces and dashes, 32 hex digits, so the last 12 are the 48 bits
    // of the address.
    constexpr int addressDigits = 12;
    return QBluetoothAddress(id.toString(QUuid::Id128).right(addressDigits).toULongLong(nullptr, 16));
}

} // namespace

/// Owns an object on the radio's thread. Its signals are connected to this one, so those that are still on their way
/// when it is dropped are never delivered.
template <typename Worker>
class SystemCentral::Remote : public QObject
{
public:
    Remote(BluetoothRadio &radio, Worker *worker) : worker(worker), m_radio(radio)
    {
        worker->moveToThread(radio.thread());
    }

    // Not deleteLater(): the end has to keep its place among the calls.
    ~Remote() override
    {
        // The pointer is copied, since this object is gone by the time the call runs. The radio
        // receives it and so has to outlive its centrals.
        QMetaObject::invokeMethod(&m_radio, [worker = worker] { delete worker; });
    }

    void start() { QMetaObject::invokeMethod(worker, &Worker::start); }

    Worker *const worker;

private:
    BluetoothRadio &m_radio;
};

SystemCentral::SystemCentral(BluetoothRadio &radio) : m_radio(radio)
{
    m_closeReport.setSingleShot(true);
    connect(&m_closeReport, &QTimer::timeout, this, [this] { emit disconnected(std::nullopt); });

    connect(&radio, &BluetoothRadio::stateChanged, this, &SystemCentral::setState);
    QMetaObject::invokeMethod(&radio, &BluetoothRadio::repeatState);
}

// Defaulted here because the header only declares Remote and the workers, and deleting them needs
// the complete types.
SystemCentral::~SystemCentral() = default;

void SystemCentral::startScan()
{
    // Nothing is remembered: a scan asked for without power has to be asked for again, unlike a
    // connection.
    if (m_state != State::poweredOn)
        return;

    auto scan = std::make_unique<Remote<BluetoothScan>>(m_radio, new BluetoothScan(m_radio));
    connect(scan->worker, &BluetoothScan::found, scan.get(),
            [this](const QBluetoothAddress &device, const QString &name, int rssi) {
                emit discovered({identifierOf(device), name}, name, rssi);
            });
    scan->start();
    m_scan = std::move(scan);
}

void SystemCentral::stopScan()
{
    m_scan.reset();
}

// Any address will do, whether BlueZ remembers it or not: a pending request listens for its device by itself.
std::optional<BluetoothPeripheral> SystemCentral::knownPeripheral(const QUuid &id) const
{
    // The round trip turns away identifiers whose first 20 digits are not all zero. A null one
    // would survive it, hence the check of its own.
    if (id.isNull() || identifierOf(addressOf(id)) != id)
        return std::nullopt;
    return BluetoothPeripheral{.id = id};
}

void SystemCentral::connectTo(const BluetoothPeripheral &peripheral)
{
    // A report still due for the link before would otherwise look like the end of the new one.
    m_closeReport.stop();
    m_link.reset();
    m_request = peripheral;
    pursueRequest();
}

void SystemCentral::cancelConnection()
{
    // Before the request is cleared, because dropLink() reads it: the other way round, a link
    // still being set up would be reported as disconnected.
    if (dropLink())
        m_closeReport.start();
    m_request.reset();
}

template <typename Call, typename... Arguments>
void SystemCentral::callGatt(Call call, const Arguments &...arguments)
{
    if (!m_link || m_request)
        return;
    GattClient *gatt = &m_link->worker->gatt();
    // Captured by value, as the caller's arguments may be gone when the radio's thread gets to the
    // call.
    QMetaObject::invokeMethod(gatt, [=] { std::invoke(call, gatt, arguments...); });
}

void SystemCentral::discoverServices(const QList<QUuid> &services)
{
    callGatt(&GattClient::discoverServices, services);
}

void SystemCentral::discoverCharacteristics(const QUuid &service)
{
    callGatt(&GattClient::discoverCharacteristics, service);
}

void SystemCentral::enableNotifications(const QUuid &characteristic)
{
    callGatt(&GattClient::enableNotifications, characteristic);
}

void SystemCentral::write(const QUuid &characteristic, const QByteArray &value, WriteMode mode)
{
    callGatt(&GattClient::write, characteristic, value, mode);
}

void SystemCentral::setState(State state)
{
    if (std::exchange(m_state, state) == state)
        return;

    m_scan.reset();
    // A link that stood has no request left, so pursueRequest() does not reopen it; its loss is
    // reported after the new state.
    const bool linkStood = dropLink();
    pursueRequest();
    emit stateChanged(state);
    if (linkStood)
        emit disconnected(Error{Tr::tr("Bluetooth ist nicht mehr verfügbar")});
}

void SystemCentral::pursueRequest()
{
    if (!m_request || m_state != State::poweredOn)
        return;

    auto *link = new BluetoothLink(m_radio, addressOf(m_request->id));
    m_link = std::make_unique<Remote<BluetoothLink>>(m_radio, link);
    connect(link, &BluetoothLink::established, m_link.get(), [this](int length) { handleEstablished(length); });
    connect(link, &BluetoothLink::lost, m_link.get(), [this] {
        dropLink();
        emit disconnected(Error{Tr::tr("Das Gerät ist nicht mehr erreichbar")});
    });

    const auto relay = [&](auto from, auto to) {
        // With m_link as the context, the signal is emitted on this thread and falls silent with
        // the link.
        connect(&link->gatt(), from, m_link.get(), std::bind_front(to, this));
    };
    relay(&GattClient::servicesDiscovered, &SystemCentral::servicesDiscovered);
    relay(&GattClient::characteristicsDiscovered, &SystemCentral::characteristicsDiscovered);
    relay(&GattClient::notificationStateChanged, &SystemCentral::notificationStateChanged);
    relay(&GattClient::valueUpdated, &SystemCentral::valueUpdated);
    relay(&GattClient::writeFailed, &SystemCentral::writeFailed);
    m_link->start();
}

void SystemCentral::handleEstablished(int maximumWriteLength)
{
    m_maximumWriteLength = maximumWriteLength;
    // The request is cleared before the signal, or callGatt() would ignore what a receiver of
    // connected() asks for at once.
    if (const auto peripheral = std::exchange(m_request, std::nullopt))
        emit connected(*peripheral);
}

/// Returns whether the link stood. A request that is still pending is kept.
bool SystemCentral::dropLink()
{
    return std::exchange(m_link, nullptr) && !m_request;
}
