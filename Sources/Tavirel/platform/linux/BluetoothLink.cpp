/*
 * Drives one connection by signals. attempt() creates a controller, handleConnected() hands it to
 * the GATT client, and handleEnd() takes it back. An end before the link was established starts
 * both a pause and a scan, each of which leads back to attempt(). After that, `m_established`
 * stays true, so an end only emits lost() and no further attempt is made.
 */
#include "platform/linux/BluetoothLink.h"

#include "platform/linux/BlueZObjects.h"
#include "platform/linux/BluetoothRadio.h"

#include <QBluetoothDeviceInfo>
#include <QLowEnergyController>

using namespace std::chrono_literals;

namespace {

constexpr auto retryPause = 3s;

/// An unanswered attempt fails by itself after 25 s, but one whose services never resolve would wait for ever.
constexpr auto attemptLimit = 45s;

} // namespace

BluetoothLink::BluetoothLink(BluetoothRadio &radio, const QBluetoothAddress &device) : m_radio(radio), m_device(device)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryPause);
    connect(&m_retry, &QTimer::timeout, this, &BluetoothLink::attempt);

    m_attemptLimit.setSingleShot(true);
    m_attemptLimit.setInterval(attemptLimit);
    connect(&m_attemptLimit, &QTimer::timeout, this, &BluetoothLink::handleEnd);
}

BluetoothLink::~BluetoothLink()
{
    releaseController();
}

void BluetoothLink::start()
{
    const auto attemptUnlessPausing = [this] {
        if (!m_retry.isActive())
            attempt();
    };
    // attempt() gives up while an old link to the device is closing, so closed() has to set it off
    // again. During a pause the timer will do that anyway.
    connect(&m_radio, &BluetoothRadio::closed, this, attemptUnlessPausing, Qt::QueuedConnection);
    attempt();
}

void BluetoothLink::attempt()
{
    // The timer, the scan and the radio can all call this; a controller that is set means an
    // attempt is already running.
    if (m_established || m_controller || m_radio.adapter().isNull() || m_radio.isClosing(m_device))
        return;

    m_retry.stop();
    m_attemptLimit.start();
    // The radio is the parent, since the controller may have to outlive this object while its link
    // closes.
    m_controller = QLowEnergyController::createCentral({m_device, {}, 0}, m_radio.adapter(), &m_radio);
    connect(m_controller, &QLowEnergyController::connected, this, &BluetoothLink::handleConnected);
    connect(m_controller, &QLowEnergyController::disconnected, this, &BluetoothLink::handleEnd);
    connect(m_controller, &QLowEnergyController::errorOccurred, this, &BluetoothLink::handleEnd);
    m_controller->connectToDevice();
}

void BluetoothLink::handleConnected()
{
    m_established = true;
    m_attemptLimit.stop();
    m_scan.reset();
    m_gatt.attach(m_controller);
    emit established(BlueZ::maximumWriteLength(m_device));
}

void BluetoothLink::handleEnd()
{
    m_attemptLimit.stop();
    releaseController();
    if (m_established) {
        emit lost();
    } else {
        m_retry.start();
        listenForDevice();
    }
}

void BluetoothLink::releaseController()
{
    if (!m_controller)
        return;
    m_gatt.detach();
    // Must precede close(), or the disconnection asked for there would come back to handleEnd().
    m_controller->disconnect(this);
    m_radio.close(std::exchange(m_controller, nullptr));
}

// BlueZ connects only to a device that it has heard of, and it forgets them.
void BluetoothLink::listenForDevice()
{
    // One scan serves all further attempts, until handleConnected() drops it.
    if (m_scan)
        return;
    m_scan = std::make_unique<BluetoothScan>(m_radio);
    const auto attemptIfOurs = [this](const QBluetoothAddress &device) {
        if (device == m_device)
            attempt();
    };
    connect(m_scan.get(), &BluetoothScan::heard, this, attemptIfOurs, Qt::QueuedConnection);
    m_scan->start();
}
