#pragma once

#include "chess/Grid.h"

#include <QByteArray>
#include <QUuid>

#include <optional>

/// The board's services and characteristics.
namespace ChessnutUUID {

inline const QUuid fenService("1b7e8261-2877-41c3-b46e-cf057c562023");
inline const QUuid fenNotify("1b7e8262-2877-41c3-b46e-cf057c562023");
inline const QUuid opService("1b7e8271-2877-41c3-b46e-cf057c562023");
inline const QUuid opWrite("1b7e8272-2877-41c3-b46e-cf057c562023");
inline const QUuid opNotify("1b7e8273-2877-41c3-b46e-cf057c562023");

/// What the developer log calls a characteristic.
QString name(const QUuid &characteristic);

} // namespace ChessnutUUID

/// What is written to `opWrite`.
namespace ChessnutCommand {

inline const QByteArray enableRealtimeFen = QByteArray::fromHex("21 01 00");
inline const QByteArray readBattery = QByteArray::fromHex("29 01 00");

/// One byte per row, row 0 first. The a-file is the highest bit, or with `mirror` the lowest.
QByteArray leds(const LEDGrid &grid, bool mirror, bool padTo34);

} // namespace ChessnutCommand

/// What the board notifies. Each function gives nothing for a frame that is not of its kind.
namespace ChessnutParser {

struct Battery
{
    int percent = 0;
    bool charging = false;
};

/// The 32 bytes of a position frame that describe the squares; empty if the frame is too short.
QByteArrayView squareBytes(const QByteArray &frame);

/// The squares in the order sent, from h8 down to a1. An unknown piece code becomes '?'.
std::optional<BoardGrid> board(const QByteArray &frame);

std::optional<Battery> battery(const QByteArray &frame);

} // namespace ChessnutParser
