/*
 * Turns the frames that arrive on the link into a position and a battery level, and the wanted LED
 * pattern into commands. Frames enter through handle(); a position passes on through
 * takePosition() and setBoard() to the signals. The last frame is kept as it came, so that a
 * change of rotateBoardData can be applied without a new report. The end of the greeting and the
 * battery polls are scheduled tasks, which linkLost() cancels.
 */
#include "board/BoardManager.h"

#include "board/ChessnutProtocol.h"
#include "board/Hex.h"
#include "platform/Tr.h"

namespace {

constexpr auto greetingTime = 2s;
constexpr auto firstBatteryPoll = 1s;
constexpr auto batteryPollInterval = 120s;

constexpr LEDGrid heartPattern = [] {
    constexpr std::string_view picture = "........"
                                         ".XX..XX."
                                         "XXXXXXXX"
                                         "XXXXXXXX"
                                         ".XXXXXX."
                                         "..XXXX.."
                                         "...XX..."
                                         "........";
    LEDGrid grid;
    // The literals above join into one string, row after row: cell 9 is row 1, file 1, the first X
    // of the picture.
    for (int cell = 0; cell < squareCount; ++cell)
        grid.at(cell / 8, cell % 8) = picture[cell] == 'X';
    return grid;
}();

} // namespace

// Only rotateBoardData needs a callback, as it changes how the last frame reads. The LED settings
// are looked up whenever a pattern is sent.
BoardManager::BoardManager(BluetoothCentral &central, Scheduler &scheduler, Prefs &prefs)
    : BoardLink(central, scheduler, prefs)
    , rotateBoardData(prefs.flag(this, "rotateBoardData", true, [this](bool) { reparse(); }))
    , ledRotate180(prefs.flag(this, "ledRotate180", true))
    , ledMirror(prefs.flag(this, "ledMirror", false))
    , ledPad34(prefs.flag(this, "ledPad34", false))
    , autoEnableFen(prefs.flag(this, "autoEnableFen", true))
    , greetingOnConnect(prefs.flag(this, "greetingOnConnect", true))
{}

const BoardGrid &BoardManager::shownBoard() const
{
    return m_fenRaw.isEmpty() ? ChessPosition::start().grid() : m_board;
}

void BoardManager::enableRealtimeFen()
{
    send(ChessnutCommand::enableRealtimeFen, Tr::tr("Echtzeit-Stellung an"));
}

void BoardManager::readBattery()
{
    send(ChessnutCommand::readBattery, Tr::tr("Akku abfragen"));
}

void BoardManager::sendLEDGrid(const LEDGrid &grid, const QString &note)
{
    // Rotation, mirroring and padding affect only the bytes sent, so `leds` stays in the program's
    // own orientation.
    send(ChessnutCommand::leds(ledRotate180() ? grid.rotated() : grid, ledMirror(), ledPad34()), note);
}

void BoardManager::sendLEDs()
{
    sendLEDGrid(leds(), "LEDs");
}

void BoardManager::showLEDs(const LEDGrid &grid)
{
    // Set without a link too, so that linkReady() can light the pattern once a board is there.
    leds.set(grid);
    if (isConnected())
        sendLEDs();
}

void BoardManager::showGreeting()
{
    if (!isConnected())
        return;
    sendLEDGrid(heartPattern, Tr::tr("Herz"));
    // The pattern is read when the time is up, so one that was set during the two seconds of the
    // heart is the one that follows it.
    m_greeting = scheduler().after(greetingTime, [this] { sendLEDs(); });
}

void BoardManager::toggleLED(int row, int file)
{
    LEDGrid grid = leds();
    grid.at(row, file) = !grid.at(row, file);
    editLEDs(grid);
}

void BoardManager::setAllLEDs(bool on)
{
    editLEDs(LEDGrid::filled(on));
}

void BoardManager::ledsFromPieces()
{
    LEDGrid grid;
    for (Square square = 0; square < squareCount; ++square)
        grid[square] = m_board[square] != noPiece;
    editLEDs(grid);
}

// Runs for every new link, a regained one included. The greeting ends by sending `leds`, so only
// the branch without it has to send them itself, and it skips an empty pattern.
void BoardManager::linkReady()
{
    if (autoEnableFen())
        enableRealtimeFen();

    // A board that returns in the middle of a game is dark, though a move may be waiting to be shown.
    if (greetingOnConnect())
        showGreeting();
    else if (leds() != LEDGrid())
        sendLEDs();

    pollBatteryAfter(firstBatteryPoll);
}

// The position is kept on purpose of its readers, but both tasks end in send(), which without a
// link would only log errors.
void BoardManager::linkLost()
{
    m_battery.reset();
    m_batteryPoll.cancel();
    m_greeting.cancel();
}

void BoardManager::handle(const QByteArray &bytes, const QUuid &characteristic)
{
    // Only a frame from fenNotify is tried as a position. One that is too short for that is still
    // tried as a battery report and otherwise logged as plain bytes.
    if (const auto grid = characteristic == ChessnutUUID::fenNotify ? parseBoard(bytes) : std::nullopt) {
        takePosition(bytes, *grid);
    } else if (const auto battery = ChessnutParser::battery(bytes)) {
        m_battery = battery->percent;
        m_charging = battery->charging;
        // In the text, %%2 is a percent sign followed by the second placeholder: 80 while charging
        // gives "(Akku 80 %, lädt)".
        logReceived(
            bytes, characteristic,
            Tr::tr("   (Akku %1 %%2)").arg(QString::number(battery->percent), m_charging ? Tr::tr(", lädt") : ""));
        emit changed();
    } else {
        logReceived(bytes, characteristic, Tr::tr("   [%1 Byte]").arg(bytes.size()));
    }
}

std::optional<BoardGrid> BoardManager::parseBoard(const QByteArray &frame) const
{
    const std::optional<BoardGrid> grid = ChessnutParser::board(frame);
    return grid && rotateBoardData() ? grid->rotated() : grid;
}

void BoardManager::takePosition(const QByteArray &frame, const BoardGrid &grid)
{
    // Only the bytes of the squares count, so frames that differ elsewhere are repeats. Before the
    // first report m_fenRaw yields an empty view, which equals no complete frame.
    const bool repeated = ChessnutParser::squareBytes(frame) == ChessnutParser::squareBytes(m_fenRaw);
    // Before the first report the grid is empty, and so is a board that has no pieces on it yet: that report must
    // reach the readers all the same.
    const bool first = m_fenRaw.isEmpty();
    m_fenRaw = frame;
    if (repeated)
        return;

    // Has to be compared before setBoard() replaces m_board. Different bytes can still decode to
    // the same grid, since the codes 13, 14 and 15 all give '?'.
    const bool moved = grid != m_board;
    setBoard(grid);
    if (logFenUpdates())
        logReceived(frame, ChessnutUUID::fenNotify, "\n    FEN: " + m_fen);
    if (moved || first)
        emit boardChanged(grid);
}

void BoardManager::reparse()
{
    // Before the first report the empty frame parses to nothing, and no signal is sent.
    if (const std::optional<BoardGrid> grid = parseBoard(m_fenRaw)) {
        setBoard(*grid);
        emit boardChanged(*grid);
    }
}

void BoardManager::setBoard(const BoardGrid &grid)
{
    m_board = grid;
    // Position and text are both renewed before changed() goes out, so that readers find them in
    // agreement.
    m_fen = fenPlacement(grid);
    emit changed();
}

void BoardManager::editLEDs(const LEDGrid &grid)
{
    if (ledLive())
        showLEDs(grid);
    else
        leds.set(grid);
}

void BoardManager::pollBatteryAfter(Scheduler::Duration delay)
{
    // Each poll schedules the next: the first comes 1 second after the link is ready, the others
    // at intervals of 120 seconds.
    m_batteryPoll = scheduler().after(delay, [this] {
        readBattery();
        pollBatteryAfter(batteryPollInterval);
    });
}

void BoardManager::logReceived(const QByteArray &bytes, const QUuid &characteristic, const QString &remark)
{
    addLog(LogEntry::Kind::rx, ChessnutUUID::name(characteristic), Hex::string(bytes) + remark);
}
