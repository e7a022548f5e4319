#pragma once

// What tests need to know to reach the simulator. The calls themselves are the slots of RemoteControl.

#include "chess/Grid.h"

#include <QByteArray>

namespace Control {

constexpr char service[] = "local.tavirel.Simulator";
constexpr char path[] = "/table";

constexpr char boardAddress[] = "C0:FF:EE:00:00:01";
constexpr char boardName[] = "Chessnut Air";

/// A position travels as one byte to a square, a1 first.
inline QByteArray lettersOf(const BoardGrid &grid)
{
    return {std::to_address(grid.begin()), squareCount};
}

inline BoardGrid gridOf(const QByteArray &letters)
{
    BoardGrid grid;
    for (Square square = 0; square < std::min<qsizetype>(squareCount, letters.size()); ++square)
        grid[square] = letters[square];
    return grid;
}

} // namespace Control
