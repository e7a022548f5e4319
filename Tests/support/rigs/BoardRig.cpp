/*
 * Plays the physical board for a BoardManager over a FakeCentral: the pieces go out as position
 * frames through report(), and lit() reads back the LED frames that the manager writes. Both ways
 * of connecting ask for the link first and then bring the board in reach, but only connect() also
 * reports the pieces at once.
 */
#include "support/rigs/BoardRig.h"

#include "board/ChessnutProtocol.h"
#include "support/Testing.h"

namespace {

bool isLEDFrame(const FakeCentral::Write &write)
{
    // Two header bytes and one byte for each of eight ranks, so lit() can index up to byte 9.
    return write.value.size() >= 10 && write.value.startsWith("\x0A\x08");
}

int pieceCode(Piece piece)
{
    // The code is the place in this string: 'q' is 1, 'R' is 6, 'N' is 10.
    return piece == noPiece ? 0 : static_cast<int>(std::string_view("-qkbpnRPrBNQK?").find(piece));
}

} // namespace

BoardRig::BoardRig(VirtualScheduler &scheduler)
    : m_scheduler(scheduler)
    , prefs(m_folder.filePath("Tavirel.conf"))
    , manager(central, scheduler, prefs)
{}

FakePeripheral BoardRig::peripheral()
{
    using enum BluetoothCharacteristic::Capability;
    using namespace ChessnutUUID;
    return {
        .identity = {QUuid("00000000-0000-0000-0000-c0ffee000001"), "Chessnut Air"},
        .services = {{fenService, {{fenNotify, notify}}},
                     {opService, {{opWrite, write | writeWithoutResponse}, {opNotify, notify}}}},
    };
}

QByteArray BoardRig::positionFrame(const BoardGrid &grid)
{
    QByteArray frame("\x01\x24");
    // Two squares share a byte, the first in the low half: 'R' followed by 'N' gives 6 | 10 << 4,
    // which is 0xA6.
    for (Square square = 0; square < squareCount; square += 2)
        frame.append(static_cast<char>(pieceCode(grid[square]) | pieceCode(grid[square + 1]) << 4));
    return frame.append(4, '\0');
}

void BoardRig::connect()
{
    requestLink();
    switchOn();
    m_scheduler.advance(2s);
}

void BoardRig::connectUnreported()
{
    requestLink();
    central.bringInReach(peripheral());
    m_scheduler.advance(2s);
}

void BoardRig::requestLink()
{
    const FakePeripheral board = peripheral();
    if (!manager.bluetoothOn())
        central.setState(BluetoothCentral::State::poweredOn);
    manager.connectBoard({board.identity.id, board.identity.name, board.rssi, board.identity});
}

void BoardRig::switchOff()
{
    // lit() ignores the frames written up to here, while ledFrameCount() still counts them.
    m_writesAtSwitchOff = central.writes.size();
    central.takeOutOfReach();
}

void BoardRig::switchOn()
{
    central.bringInReach(peripheral());
    report();
}

Squares BoardRig::lit() const
{
    for (qsizetype index = central.writes.size() - 1; index >= m_writesAtSwitchOff; --index) {
        const FakeCentral::Write &write = central.writes[index];
        if (!isLEDFrame(write))
            continue;
        Squares squares;
        for (Square square = 0; square < squareCount; ++square) {
            // The square on rank 1 and file 4, counted from 0, is bit 0x10 of byte 3.
            if (write.value[2 + rankOf(square)] & (1 << fileOf(square)))
                squares.append(square);
        }
        return squares;
    }
    return {};
}

int BoardRig::ledFrameCount() const
{
    return static_cast<int>(std::ranges::count_if(central.writes, isLEDFrame));
}

QStringList BoardRig::logTexts() const
{
    QStringList texts;
    for (const LogEntry &entry : manager.log().entries())
        texts.append(entry.text);
    return texts;
}

void BoardRig::report()
{
    central.notify(ChessnutUUID::fenNotify, positionFrame(pieces()));
}
