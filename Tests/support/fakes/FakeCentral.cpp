/*
 * Simulates a Bluetooth central with a queue of pending signals. Calls from the program change
 * state or append a closure to m_answers, and deliver() emits what has gathered there; only
 * notify() emits directly. The test's setState(), bringInReach() and takeOutOfReach() end with
 * deliver(), so they also flush answers that were already waiting. listen() turns a connection
 * request or a running scan into the next answer, and closeLink() does the same for a lost link.
 */
#include "support/fakes/FakeCentral.h"

#include <algorithm>

void FakeCentral::deliver()
{
    // listen() runs before each look at the queue, because the answer just given may have led the
    // program to start a scan or ask for a connection.
    for (listen(); !m_answers.empty(); listen()) {
        const auto answer = std::move(m_answers.front());
        // Taken off before it runs: its receivers may append answers or call deliver() again.
        m_answers.pop_front();
        answer();
    }
}

void FakeCentral::setState(State state)
{
    m_state = state;
    m_answers.emplace_back([this, state] { emit stateChanged(state); });
    // The disconnection is queued behind the state change, so the program hears of them in that
    // order. A request in m_requested stays pending.
    if (state != State::poweredOn) {
        m_scanning = false;
        closeLink(std::nullopt);
    }
    deliver();
}

void FakeCentral::bringInReach(const FakePeripheral &peripheral)
{
    m_inReach = peripheral;
    // A scan under way reports the newcomer even if it has already reported another peripheral.
    m_reported = false;
    deliver();
}

void FakeCentral::takeOutOfReach()
{
    m_inReach.reset();
    closeLink(Error{"out of reach"});
    deliver();
}

void FakeCentral::notify(const QUuid &characteristic, const QByteArray &value)
{
    if (m_subscribed.contains(characteristic))
        emit valueUpdated(characteristic, value);
}

void FakeCentral::startScan()
{
    // A scan started while the power is off is not remembered; it has to be started again after
    // poweredOn.
    m_scanning = m_state == State::poweredOn;
    m_reported = false;
}

std::optional<BluetoothPeripheral> FakeCentral::knownPeripheral(const QUuid &id) const
{
    const auto found = std::ranges::find(known, id, &BluetoothPeripheral::id);
    return found == known.end() ? std::nullopt : std::optional(*found);
}

void FakeCentral::connectTo(const BluetoothPeripheral &peripheral)
{
    // Drops a standing link without a disconnected signal. The request has no time limit: it waits
    // in m_requested until listen() finds that peripheral in reach.
    m_linked = false;
    m_subscribed.clear();
    m_requested = peripheral.id;
}

void FakeCentral::cancelConnection()
{
    m_requested.reset();
    closeLink(std::nullopt);
}

void FakeCentral::discoverServices(const QList<QUuid> &services)
{
    if (!m_linked || !m_inReach)
        return;
    QList<QUuid> found;
    for (const FakePeripheral::Service &service : m_inReach->services) {
        if (services.contains(service.uuid))
            found.append(service.uuid);
    }
    // Answers even if none of the wanted services is offered, then with an empty list.
    m_answers.emplace_back([this, found] { emit servicesDiscovered(found); });
}

void FakeCentral::discoverCharacteristics(const QUuid &service)
{
    if (!m_linked || !m_inReach)
        return;
    for (const FakePeripheral::Service &offered : m_inReach->services) {
        if (offered.uuid == service)
            m_answers.emplace_back(
                [this, offered] { emit characteristicsDiscovered(offered.uuid, offered.characteristics); });
    }
}

void FakeCentral::enableNotifications(const QUuid &characteristic)
{
    if (!m_linked)
        return;
    m_subscribed.insert(characteristic);
    m_answers.emplace_back([this, characteristic] { emit notificationStateChanged(characteristic, true); });
}

void FakeCentral::write(const QUuid &characteristic, const QByteArray &value, WriteMode mode)
{
    if (m_linked)
        writes.append({characteristic, value, mode});
}

void FakeCentral::listen()
{
    // A connected peripheral does not advertise.
    if (m_state != State::poweredOn || !m_inReach || m_linked || !m_answers.empty())
        return;

    const FakePeripheral heard = *m_inReach;
    // A pending request goes before the scan and needs none. Clearing it keeps the peripheral from
    // reconnecting by itself after the link is lost.
    if (m_requested == heard.identity.id) {
        m_requested.reset();
        m_linked = true;
        m_answers.emplace_back([this, heard] { emit connected(heard.identity); });
    } else if (m_scanning && !std::exchange(m_reported, true)) {
        m_answers.emplace_back([this, heard] { emit discovered(heard.identity, heard.localName, heard.rssi); });
    }
}

void FakeCentral::closeLink(const std::optional<Error> &error)
{
    m_subscribed.clear();
    // The exchange queues one disconnection per link; closing again, or with no link, queues
    // nothing.
    if (std::exchange(m_linked, false))
        m_answers.emplace_back([this, error] { emit disconnected(error); });
}
