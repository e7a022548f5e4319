/*
 * Links to a chess clock through a chain of Bluetooth events: a scan hit leads to a connection,
 * then to the service, then to its characteristics, and the gateway's own status message finally
 * makes the state connected. A lost or failed connection starts the scan again. Commands leave
 * through send(), which drops them unless the clock is connected and the command characteristic
 * has been found. m_lastShown holds the display last asked for, so that a repeated request costs
 * no traffic; it is forgotten wherever the clock may show something else.
 */
#include "board/DGTClock.h"

#include "platform/Tr.h"

#include <QJsonDocument>

#include <algorithm>

namespace {

/// 9:59:59, as the display has one digit for the hours.
constexpr qint64 longestTimeInSeconds = 10 * 3600 - 1;

// `side` is the prefix of the three keys: "left" with 3725 seconds gives leftHours 1, leftMinutes
// 2 and leftSeconds 5.
void addTime(QJsonObject &params, const QString &side, qint64 seconds)
{
    // A negative time shows as 0:00:00, and 36000 seconds or more as 9:59:59.
    const qint64 shown = std::clamp<qint64>(seconds, 0, longestTimeInSeconds);
    params[side + "Hours"] = shown / 3600;
    params[side + "Minutes"] = shown / 60 % 60;
    params[side + "Seconds"] = shown % 60;
}

} // namespace

DGTClock::DGTClock(BluetoothCentral &central) : m_central(central)
{
    connect(&central, &BluetoothCentral::stateChanged, this, &DGTClock::onStateChanged);
    connect(&central, &BluetoothCentral::discovered, this, &DGTClock::onDiscovered);
    connect(&central, &BluetoothCentral::connected, this, [this] { m_central.discoverServices({service}); });
    connect(&central, &BluetoothCentral::servicesDiscovered, this, &DGTClock::onServices);
    connect(&central, &BluetoothCentral::characteristicsDiscovered, this, &DGTClock::onCharacteristics);
    connect(&central, &BluetoothCentral::valueUpdated, this, [this](const QUuid &, const Result<QByteArray> &value) {
        if (value)
            handle(*value);
    });
    connect(&central, &BluetoothCentral::connectFailed, this, [this] {
        logError(Tr::tr("Schachuhr: Verbindung fehlgeschlagen"));
        searchAgain();
    });
    connect(&central, &BluetoothCentral::disconnected, this, [this] {
        logInfo(Tr::tr("Schachuhr getrennt"));
        searchAgain();
    });
}

QString DGTClock::statusText() const
{
    switch (m_state) {
    case State::off:
        return Tr::tr("Bluetooth aus");
    case State::searching:
        return Tr::tr("Nicht verbunden");
    case State::connecting:
        return Tr::tr("Verbinde …");
    case State::connected:
        return Tr::tr("Verbunden");
    }
    Q_UNREACHABLE();
}

void DGTClock::show(qint64 leftMs, qint64 rightMs, std::optional<Side> running)
{
    // Division drops the milliseconds, so 61999 and 61000 both become 61 and the second request
    // ends at the comparison.
    const Display display{Mode::down, running, leftMs / 1000, rightMs / 1000};
    if (display == m_lastShown)
        return;

    beginDisplay(display);
    setTime(display.leftSeconds, display.rightSeconds);
    // setTime() leaves both sides stopped, so with nobody running there is nothing more to send.
    if (running)
        run(*running, Mode::down);
}

void DGTClock::countUp(std::optional<Side> running, bool reset)
{
    // The seconds stay zero here, so two such displays differ only in the running side.
    const Display display{Mode::up, running};
    if (display == m_lastShown && !reset)
        return;

    beginDisplay(display);
    if (reset)
        setTime(0, 0);
    // Without `reset` no setTime has halted the sides, so a pause needs a stop of its own.
    if (running)
        run(*running, Mode::up);
    else
        send("stop");
}

void DGTClock::stop()
{
    // Makes the next show() or countUp() send again, even for the same display.
    m_lastShown.reset();
    send("stop");
}

void DGTClock::onStateChanged(BluetoothCentral::State state)
{
    if (state == BluetoothCentral::State::poweredOn) {
        // A repeated report of power must not start a second search over one that runs or over a
        // live link.
        if (m_state == State::off)
            searchAgain();
        return;
    }

    // Left pending, the request would later connect the gateway behind the new scan's back, and so hide it from it.
    if (m_state == State::connecting)
        m_central.cancelConnection();
    // The state alone now closes send(); m_takesCommands is cleared by searchAgain() when power
    // returns.
    setState(State::off);
}

void DGTClock::onDiscovered(const BluetoothPeripheral &peripheral, const QString &localName)
{
    const QString &name = localName.isEmpty() ? peripheral.name : localName;
    // Further hits may arrive after the first match; the state check ignores them.
    if (m_state != State::searching || !name.startsWith("DGT3000"))
        return;

    m_central.stopScan();
    setState(State::connecting);
    logInfo(Tr::tr("Schachuhr gefunden: %1").arg(peripheral.name.isEmpty() ? "DGT3000-Gateway" : peripheral.name));
    m_central.connectTo(peripheral);
}

void DGTClock::onServices(const Result<QList<QUuid>> &services)
{
    if (services && services->contains(service))
        m_central.discoverCharacteristics(service);
}

void DGTClock::onCharacteristics(const QUuid &, const Result<QList<BluetoothCharacteristic>> &characteristics)
{
    if (!characteristics)
        return;
    for (const BluetoothCharacteristic &characteristic : *characteristics) {
        if (characteristic.uuid == commandChar)
            m_takesCommands = true;
        else if (characteristic.uuid == eventChar)
            m_central.enableNotifications(eventChar);
    }
}

void DGTClock::searchAgain()
{
    // A new link has to find the command characteristic again before anything is written to it.
    m_takesCommands = false;
    const bool poweredOn = m_central.state() == BluetoothCentral::State::poweredOn;
    if (poweredOn)
        m_central.startScan();
    setState(poweredOn ? State::searching : State::off);
}

void DGTClock::handle(const QByteArray &notification)
{
    // Text that is not a JSON object gives an empty one, whose type matches no branch, so it is
    // ignored.
    const QJsonObject event = QJsonDocument::fromJson(notification).object();
    const QString type = event["type"].toString();
    const QJsonObject data = event["data"].toObject();

    if (type == "buttonEvent") {
        handleButton(data);
    } else if (type == "connectionStatus") {
        handleStatus(data);
    } else if (type == "command_response" && event["status"] == "error") {
        logError(Tr::tr("Schachuhr: Befehl abgelehnt (%1)").arg(data["errorMessage"].toString("?")));
        // The clock may not show what was asked for, so the next request must not be taken for a
        // repeat.
        m_lastShown.reset();
    } else if (type == "error") {
        logError(Tr::tr("Schachuhr: %1")
                     .arg(data["errorMessage"].toString(Tr::tr("Fehler", "an error that the clock reports"))));
    }
}

void DGTClock::handleButton(const QJsonObject &data) const
{
    // A held lever counts once. An event without isRepeat reads as false and so counts as a first
    // press.
    if (data["isRepeat"].toBool() || !onLever)
        return;
    if (data["button"] == "lever_left")
        onLever(Side::left);
    else if (data["button"] == "lever_right")
        onLever(Side::right);
}

void DGTClock::handleStatus(const QJsonObject &data)
{
    if (!data["configured"].toBool()) {
        logError(Tr::tr("Schachuhr: Gateway hat keine Verbindung zur Uhr"));
        if (onClockLost)
            onClockLost();
        return;
    }
    if (!isConnected())
        logInfo(Tr::tr("Schachuhr bereit"));
    // Both steps come before onReady: a display requested there would otherwise be taken for a
    // repeat, or be dropped by send() as not connected.
    m_lastShown.reset();
    setState(State::connected);
    if (onReady)
        onReady();
}

void DGTClock::beginDisplay(const Display &display)
{
    // A text on the display would cover the times.
    if (!m_lastShown)
        send("endDisplay");
    // Recorded even when send() drops the commands for want of a connection; handleStatus()
    // forgets it once the clock is reached.
    m_lastShown = display;
}

void DGTClock::setTime(qint64 leftSeconds, qint64 rightSeconds)
{
    constexpr int stopped = qToUnderlying(Mode::stopped);
    QJsonObject params{{"leftMode", stopped}, {"rightMode", stopped}};
    addTime(params, "left", leftSeconds);
    addTime(params, "right", rightSeconds);
    send("setTime", params);
}

void DGTClock::run(Side side, Mode mode)
{
    // The other side is always stopped: right with Mode::down gives leftMode 0 and rightMode 1.
    const auto modeOf = [&](Side which) { return qToUnderlying(which == side ? mode : Mode::stopped); };
    send("run", {{"leftMode", modeOf(Side::left)}, {"rightMode", modeOf(Side::right)}});
}

void DGTClock::send(const QString &command, const QJsonObject &params)
{
    if (!isConnected() || !m_takesCommands)
        return;

    // Only commands that are really written use up a number: u1, u2 and so on.
    QJsonObject message{{"command", command}, {"id", "u" + QString::number(++m_lastID)}};
    if (!params.isEmpty())
        message["params"] = params;
    m_central.write(commandChar, QJsonDocument(message).toJson(QJsonDocument::Compact),
                    BluetoothCentral::WriteMode::withResponse);
}

void DGTClock::setState(State state)
{
    if (std::exchange(m_state, state) != state)
        emit changed();
}

void DGTClock::logInfo(const QString &text) const
{
    if (log)
        log(text, false);
}

void DGTClock::logError(const QString &text) const
{
    if (log)
        log(text, true);
}
