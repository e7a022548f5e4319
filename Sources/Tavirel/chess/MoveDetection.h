#pragma once

#include "chess/Chess.h"

/// The legal move after which `position` looks exactly like `board`.
std::optional<ChessMove> moveLeadingTo(const ChessPosition &position, const BoardGrid &board);

/// Like moveLeadingTo(), but a pawn left standing on the last rank counts as a queen.
std::optional<ChessMove> detectMove(const ChessPosition &position, const BoardGrid &board);

/// The square whose piece is in the player's hand, if that is all that sets `board` apart from `expected`.
std::optional<Square> liftedSquare(const BoardGrid &expected, const BoardGrid &board);
