/*
 * Runs the Bluetooth link as a chain of requests to the central and signals back from it. A scan
 * or the saved id leads to a connect request, the connection to the discovery of services, these
 * to their characteristics, and the write characteristic at last makes the link ready for
 * commands. m_connection holds the stage that readers see, m_wanted the board to return to after a
 * drop, and m_keptAway bars connecting without the user. Connect requests go through
 * requestLink(), which, like a reported disconnect, first clears the old link with dropLink().
 */
#include "board/BoardLink.h"

#include "board/ChessnutProtocol.h"
#include "board/Hex.h"
#include "platform/Tr.h"

namespace {

constexpr auto boardIDKey = "boardID";
constexpr auto boardNameKey = "boardName";

QString capabilityText(BluetoothCharacteristic::Capabilities capabilities)
{
    using enum BluetoothCharacteristic::Capability;
    // The order of this table is the order in the log, whatever the values of the flags: notify
    // and read together give "read, notify".
    static constexpr std::pair<BluetoothCharacteristic::Capability, const char *> names[] = {
        {read, "read"},     {write, "write"},       {writeWithoutResponse, "writeNoResp"},
        {notify, "notify"}, {indicate, "indicate"},
    };

    QStringList present;
    for (const auto &[capability, name] : names) {
        if (capabilities.testFlag(capability))
            present.append(name);
    }
    return present.join(", ");
}

/// A confirmed write wherever the board offers one.
BluetoothCentral::WriteMode writeModeFor(BluetoothCharacteristic::Capabilities capabilities)
{
    // Only writeWithoutResponse without write gives the unconfirmed mode. Both flags together,
    // write alone or neither of them give the confirmed one.
    const bool onlyUnconfirmed = capabilities.testFlag(BluetoothCharacteristic::writeWithoutResponse)
                                 && !capabilities.testFlag(BluetoothCharacteristic::write);
    return onlyUnconfirmed ? BluetoothCentral::WriteMode::withoutResponse : BluetoothCentral::WriteMode::withResponse;
}

QString nameOr(const BluetoothPeripheral &peripheral, const QString &fallback)
{
    return peripheral.name.isEmpty() ? fallback : peripheral.name;
}

} // namespace

BoardLink::BoardLink(BluetoothCentral &central, Scheduler &scheduler, Prefs &prefs)
    : autoConnect(prefs.flag(this, "autoConnect", true))
    , m_central(central)
    , m_scheduler(scheduler)
    , m_prefs(prefs)
{
    // Construction only subscribes. Scanning and connecting start when the central reports a state
    // or when a caller asks.
    connect(&central, &BluetoothCentral::stateChanged, this, &BoardLink::onStateChanged);
    connect(&central, &BluetoothCentral::discovered, this, &BoardLink::onDiscovered);
    connect(&central, &BluetoothCentral::connected, this, &BoardLink::onConnected);
    connect(&central, &BluetoothCentral::connectFailed, this, &BoardLink::onConnectFailed);
    connect(&central, &BluetoothCentral::disconnected, this, &BoardLink::onDisconnected);
    connect(&central, &BluetoothCentral::servicesDiscovered, this, &BoardLink::onServices);
    connect(&central, &BluetoothCentral::characteristicsDiscovered, this, &BoardLink::onCharacteristics);
    connect(&central, &BluetoothCentral::notificationStateChanged, this, &BoardLink::onNotificationState);
    connect(&central, &BluetoothCentral::valueUpdated, this, &BoardLink::onValue);
    connect(&central, &BluetoothCentral::writeFailed, this, &BoardLink::onWriteFailed);
}

QString BoardLink::bluetoothState() const
{
    using enum BluetoothCentral::State;
    switch (m_central.state()) {
    case resetting:
        return Tr::tr("Wird zurückgesetzt");
    case unsupported:
        return Tr::tr("Nicht unterstützt");
    case unauthorized:
        return Tr::tr("Keine Berechtigung (Gruppe „bluetooth“ nötig, dann neu anmelden)");
    case poweredOff:
        return Tr::tr("Ausgeschaltet");
    case poweredOn:
        return Tr::tr("Eingeschaltet");
    case unknown:
        break;
    }
    return Tr::tr("Unbekannt");
}

std::optional<QString> BoardLink::bluetoothRemedy() const
{
    using enum BluetoothCentral::State;
    switch (m_central.state()) {
    case unauthorized:
        return Tr::tr("Keine Bluetooth-Berechtigung: Gruppe „bluetooth“ nötig, dann neu anmelden");
    case unsupported:
        return Tr::tr("Kein Bluetooth gefunden: Adapter anschließen, Paket „bluez“ installieren");
    case poweredOff:
        return Tr::tr("Bluetooth ist aus: in den Einstellungen des Systems einschalten");
    case resetting:
    case poweredOn:
    case unknown:
        break;
    }
    return std::nullopt;
}

std::optional<QUuid> BoardLink::savedBoardID() const
{
    // Missing and malformed text both parse to a null id and so count as no saved board.
    const QUuid id = QUuid::fromString(m_prefs.text(boardIDKey).value_or(QString()));
    return id.isNull() ? std::nullopt : std::optional(id);
}

std::optional<QString> BoardLink::savedBoardName() const
{
    return m_prefs.text(boardNameKey);
}

void BoardLink::startScan()
{
    // When Bluetooth is not on, the connection state and the list of found boards stay as they
    // were.
    if (!bluetoothOn()) {
        logError(Tr::tr("Bluetooth ist nicht eingeschaltet (%1)").arg(bluetoothState()));
        return;
    }
    // The list starts afresh, so a board from an earlier scan is gone until it is heard again.
    m_discovered.clear();
    m_central.startScan();
    setConnection({ConnectionState::scanning});
    logInfo(Tr::tr("Suche gestartet"));
}

void BoardLink::stopScanning()
{
    m_central.stopScan();
    // The check leaves a connecting or connected state alone, since stopping a scan says nothing
    // about the link.
    if (m_connection.kind == ConnectionState::scanning)
        setConnection({ConnectionState::idle});
}

void BoardLink::connectBoard(const DiscoveredBoard &board)
{
    m_central.stopScan();
    logInfo(Tr::tr("Verbinde mit %1 (%2)").arg(board.name, Hex::string(board.id)));
    requestLink(board.peripheral, board.name);
}

// Whether connecting is wanted is for the caller to decide: neither autoConnect nor m_keptAway is
// looked at here.
void BoardLink::connectSaved()
{
    const std::optional<QUuid> id = savedBoardID();
    if (!bluetoothOn() || !id || m_connection.kind != ConnectionState::idle)
        return;

    if (const std::optional<BluetoothPeripheral> known = m_central.knownPeripheral(*id)) {
        logInfo(Tr::tr("Verbinde mit gespeichertem Brett %1").arg(savedBoardName().value_or(Hex::string(*id))));
        requestLink(*known, rememberedName(*known));
    } else {
        // The scan only looks for the board. Connecting to it is then up to onDiscovered(), under
        // the conditions that it checks.
        logInfo(Tr::tr("Gespeichertes Brett nicht bekannt – Suche gestartet"));
        startScan();
    }
}

void BoardLink::disconnectBoard()
{
    m_keptAway = true;
    // m_wanted is emptied before the cancellation, so that onDisconnected() finds no board to
    // request again, even if it runs within this call.
    if (std::exchange(m_wanted, std::nullopt))
        m_central.cancelConnection();
    // A request that is still waiting is set to idle here. A standing link becomes idle in
    // onDisconnected().
    if (m_connection.kind == ConnectionState::connecting)
        setConnection({ConnectionState::idle});
}

void BoardLink::forgetBoard()
{
    // Only the stored entries go. m_wanted stays, so a board in use is still requested again after
    // a drop.
    m_prefs.set(boardIDKey, {});
    m_prefs.set(boardNameKey, {});
    emit changed();
}

void BoardLink::send(const QByteArray &bytes, const QString &note)
{
    // The write mode decides, not the connection state: after onConnected() the link counts as
    // connected, but it takes no commands until the write characteristic has been found.
    if (!m_writeMode) {
        addLog(LogEntry::Kind::error, "TX", Tr::tr("Nicht verbunden – nichts gesendet"));
        return;
    }
    m_central.write(ChessnutUUID::opWrite, bytes, *m_writeMode);
    // Logged as soon as the bytes are handed over. A failure comes later, as an entry of its own
    // from onWriteFailed().
    addLog(LogEntry::Kind::tx, ChessnutUUID::name(ChessnutUUID::opWrite),
           Hex::string(bytes) + (note.isEmpty() ? QString() : "   (" + note + ")"));
}

void BoardLink::addLog(LogEntry::Kind kind, const QString &source, const QString &text)
{
    m_log.append({m_scheduler.date(), kind, source, text});
}

void BoardLink::onStateChanged()
{
    // Every state is logged and announced, because the texts of bluetoothState() and
    // bluetoothRemedy() depend on it even when nothing is started below.
    logInfo(Tr::tr("Bluetooth: %1").arg(bluetoothState()));
    emit changed();
    if (!bluetoothOn())
        return;

    // A pending connect request outlasts the adapter being off, but a scan does not.
    if (m_connection.kind == ConnectionState::scanning)
        startScan();
    else if (mayConnectByItself())
        connectSaved();
}

void BoardLink::onDiscovered(const BluetoothPeripheral &peripheral, const QString &localName, int rssi)
{
    // localName takes precedence over the name in the peripheral. A device with neither gets a
    // placeholder that fails the test below, so it is listed only with showAllDevices.
    const QString name = localName.isEmpty() ? nameOr(peripheral, Tr::tr("(ohne Namen)")) : localName;
    if (!showAllDevices() && !name.startsWith("chessnut", Qt::CaseInsensitive))
        return;

    const DiscoveredBoard board{peripheral.id, name, rssi, peripheral};
    // A device heard again replaces its entry in place. That refreshes name and signal strength,
    // keeps the order of discovery, and skips the log and the automatic connection further down.
    if (const auto listed = std::ranges::find(m_discovered, board.id, &DiscoveredBoard::id);
        listed != m_discovered.end()) {
        *listed = board;
        emit changed();
        return;
    }

    m_discovered.append(board);
    // The saved id can stand without a name, when onConnected() had none worth keeping. The first
    // sighting then supplies one.
    if (board.id == savedBoardID() && !savedBoardName())
        m_prefs.set(boardNameKey, name);
    emit changed();
    logInfo(Tr::tr("Gefunden: %1  RSSI %2").arg(name, QString::number(rssi)));
    // Without a saved board the empty optional equals no id, so nothing connects by itself. The
    // test for scanning keeps a late sighting from disturbing a request or link that already
    // exists.
    if (mayConnectByItself() && board.id == savedBoardID() && m_connection.kind == ConnectionState::scanning)
        connectBoard(board);
}

void BoardLink::onConnected(const BluetoothPeripheral &peripheral)
{
    const auto listed = std::ranges::find(m_discovered, peripheral.id, &DiscoveredBoard::id);
    // Has to be read before the id is stored below, after which it would be true for any board.
    const bool isSaved = savedBoardID() == peripheral.id;
    const QString name = listed != m_discovered.end() ? listed->name : rememberedName(peripheral);

    m_prefs.set(boardIDKey, Hex::string(peripheral.id));
    // A name that was only made up is not kept: the board's own is learnt when it is heard.
    const bool isHeard = listed != m_discovered.end() || !peripheral.name.isEmpty();
    // A heard name is stored. Without one, a new board clears the entry, which belonged to the
    // board before it, while the saved board keeps the name it has.
    if (isHeard || !isSaved)
        m_prefs.set(boardNameKey, isHeard ? QVariant(name) : QVariant());
    m_maxWriteLength = m_central.maximumWriteLength();
    logInfo(Tr::tr("Verbunden. Max. Schreiblänge: %1 Byte").arg(*m_maxWriteLength));
    setConnection({ConnectionState::connected, name});
    m_central.discoverServices({ChessnutUUID::fenService, ChessnutUUID::opService});
}

void BoardLink::onConnectFailed(const std::optional<Error> &error)
{
    // The request is not repeated here. Being idle, the link can be taken up again by
    // connectSaved(), for instance when the adapter is next switched on.
    setConnection({ConnectionState::idle});
    logError(Tr::tr("Verbindung fehlgeschlagen: %1").arg(error ? error->message : "-"));
}

void BoardLink::onDisconnected(const std::optional<Error> &error)
{
    // Comes before the change of state, so that readers woken by changed() no longer find values
    // of the ended link.
    dropLink();
    setConnection({ConnectionState::idle});
    logInfo(error ? Tr::tr("Getrennt: %1").arg(error->message) : Tr::tr("Getrennt"));
    // After disconnectBoard() m_wanted is empty and the link stays idle. After a drop it still
    // holds the board, and the state goes straight on from idle to connecting.
    if (m_wanted && autoConnect())
        requestLink(*m_wanted, rememberedName(*m_wanted));
}

void BoardLink::onServices(const Result<QList<QUuid>> &services)
{
    if (!services) {
        logError("Services: " + services.error().message);
        return;
    }
    for (const QUuid &service : *services) {
        logInfo("Service " + Hex::string(service));
        m_central.discoverCharacteristics(service);
    }
}

void BoardLink::onCharacteristics(const QUuid &, const Result<QList<BluetoothCharacteristic>> &characteristics)
{
    if (!characteristics) {
        logError("Characteristics: " + characteristics.error().message);
        return;
    }
    for (const auto &[uuid, capabilities] : *characteristics) {
        logInfo("  Characteristic " + ChessnutUUID::name(uuid) + " – " + capabilityText(capabilities));
        if (uuid == ChessnutUUID::fenNotify || uuid == ChessnutUUID::opNotify) {
            m_central.enableNotifications(uuid);
        } else if (uuid == ChessnutUUID::opWrite) {
            // The mode must be known before linkReady(), whose override sends commands that send()
            // would otherwise refuse. Nothing waits for the notifying characteristics: the link is
            // ready as soon as opWrite is met.
            m_writeMode = writeModeFor(capabilities);
            linkReady();
        }
    }
}

void BoardLink::onNotificationState(const QUuid &characteristic, const Result<bool> &notifying)
{
    const QString source = ChessnutUUID::name(characteristic);
    // The result wraps a bool, so there are three outcomes: on, off, and an error. Off is a valid
    // answer and is logged as information.
    if (notifying)
        addLog(LogEntry::Kind::info, source, *notifying ? Tr::tr("Notifications aktiv") : Tr::tr("Notifications aus"));
    else
        addLog(LogEntry::Kind::error, source, Tr::tr("Notify fehlgeschlagen: %1").arg(notifying.error().message));
}

void BoardLink::onValue(const QUuid &characteristic, const Result<QByteArray> &value)
{
    if (value)
        handle(*value, characteristic);
    else
        addLog(LogEntry::Kind::error, ChessnutUUID::name(characteristic), value.error().message);
}

void BoardLink::onWriteFailed(const QUuid &characteristic, const Error &error)
{
    // The failure is only logged. Link and write mode stay, so later commands are still attempted.
    addLog(LogEntry::Kind::error, ChessnutUUID::name(characteristic),
           Tr::tr("Schreiben fehlgeschlagen: %1").arg(error.message));
}

void BoardLink::requestLink(const BluetoothPeripheral &peripheral, const QString &name)
{
    // The request ends a standing link without a signal.
    dropLink();
    // Any new request lifts the bar set by disconnectBoard(), so that the board asked for is also
    // brought back after a drop.
    m_keptAway = false;
    // In onDisconnected() the argument refers to the value inside m_wanted itself. Resetting
    // m_wanted earlier in this function would leave the reference without an object.
    m_wanted = peripheral;
    m_central.connectTo(peripheral);
    setConnection({ConnectionState::connecting, name});
}

// The mode is cleared first, so that a command sent from linkLost() is refused. This also runs
// when no link was standing, and twice when a drop leads to a new request, so linkLost() has to
// bear repeated calls.
void BoardLink::dropLink()
{
    m_writeMode.reset();
    linkLost();
}

// Emits changed() even if the state is the same as before. startScan() needs this, as it empties
// the list of boards without a signal of its own.
void BoardLink::setConnection(ConnectionState connection)
{
    m_connection = std::move(connection);
    emit changed();
}

QString BoardLink::rememberedName(const BluetoothPeripheral &peripheral) const
{
    // Tries the saved name, then that of the peripheral, then a general word. Because of this last
    // step onConnected() checks whether a name was really heard before storing it.
    return savedBoardName().value_or(nameOr(peripheral, Tr::tr("Brett")));
}

void BoardLink::logInfo(const QString &text)
{
    addLog(LogEntry::Kind::info, "BLE", text);
}

void BoardLink::logError(const QString &text)
{
    addLog(LogEntry::Kind::error, "BLE", text);
}
