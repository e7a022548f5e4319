#pragma once

#include "chess/Chess.h"

/// What the board views draw over the pieces.
struct BoardOverlay
{
    Squares lastMove;
    Squares pending; ///< of the opponent's move that is still to be made on the board
    Squares hints;
    std::optional<ChessMove> bestArrow;
    std::optional<ChessMove> arrow;    ///< the move to be made on the board
    std::optional<BoardGrid> expected; ///< what the physical board should show, while it does not

    bool operator==(const BoardOverlay &) const = default;
};
