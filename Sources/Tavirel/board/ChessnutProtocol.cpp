/*
 * Translates between the byte frames of the board and the program's grids. The functions keep no
 * state; the parsers return an empty result for a frame that is too short or, for the battery,
 * begins with another byte.
 */
#include "board/ChessnutProtocol.h"

#include "board/Hex.h"

namespace {

constexpr int headerSize = 2;
// Two squares share a byte: 2 + 64 / 2 = 34 bytes.
constexpr int fullFrameSize = headerSize + squareCount / 2;

constexpr char batteryMark = 0x2A;
constexpr quint8 chargingBit = 0x80;

/// By the four-bit code of a square.
constexpr std::array<Piece, 16> pieceMap{noPiece, 'q', 'k', 'b', 'p', 'n', 'R', 'P',
                                         'r',     'B', 'N', 'Q', 'K', '?', '?', '?'};

} // namespace

QString ChessnutUUID::name(const QUuid &characteristic)
{
    if (characteristic == fenNotify)
        return "FEN";
    if (characteristic == opWrite)
        return "OP-Write";
    if (characteristic == opNotify)
        return "OP-Resp";
    return Hex::string(characteristic);
}

QByteArray ChessnutCommand::leds(const LEDGrid &grid, bool mirror, bool padTo34)
{
    QByteArray frame("\x0A\x08");
    for (int row = 0; row < 8; ++row) {
        int bits = 0;
        for (int file = 0; file < 8; ++file) {
            // File 2 sets 0x20, or 0x04 when mirrored.
            if (grid.at(row, file))
                bits |= mirror ? 1 << file : 0x80 >> file;
        }
        frame.append(static_cast<char>(bits));
    }
    return padTo34 ? frame.leftJustified(fullFrameSize, '\0') : frame;
}

QByteArrayView ChessnutParser::squareBytes(const QByteArray &frame)
{
    if (frame.size() < fullFrameSize)
        return {};
    // Bytes beyond the full frame are cut off, so a longer frame is accepted.
    return QByteArrayView(frame).first(fullFrameSize).sliced(headerSize);
}

std::optional<BoardGrid> ChessnutParser::board(const QByteArray &frame)
{
    const QByteArrayView bytes = squareBytes(frame);
    if (bytes.isEmpty())
        return std::nullopt;

    BoardGrid grid;
    // Squares are filled from the last to the first, the low half of each byte before the high
    // one: a first byte of 0x58 puts 'r' on square 63 and 'n' on square 62.
    Square square = squareCount;
    for (const quint8 pair : bytes) {
        grid[--square] = pieceMap[pair & 0x0F];
        grid[--square] = pieceMap[pair >> 4];
    }
    return grid;
}

std::optional<ChessnutParser::Battery> ChessnutParser::battery(const QByteArray &frame)
{
    if (frame.size() <= headerSize || frame.front() != batteryMark)
        return std::nullopt;
    const quint8 value = frame[headerSize];
    // For example, 0xD0 means 80 percent and charging.
    return Battery{.percent = value & ~chargingBit, .charging = (value & chargingBit) != 0};
}
