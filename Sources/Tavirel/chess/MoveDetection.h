#pragma once

#include "chess/Chess.h"

#include <chrono>

/// The legal move after which `position` looks exactly like `board`.
std::optional<ChessMove> moveLeadingTo(const ChessPosition &position, const BoardGrid &board);

/// Like moveLeadingTo(), but a pawn left standing on the last rank counts as a queen.
std::optional<ChessMove> detectMove(const ChessPosition &position, const BoardGrid &board);

/// The castling of which `rookMove` is the rook's half: a player may set the rook down first.
std::optional<ChessMove> castlingBegunBy(const ChessPosition &position, ChessMove rookMove);

/// How long the king may take to follow its rook, before the rook's move counts as a move of its own.
inline constexpr std::chrono::seconds kingFollowsRook{2};

/// The square whose piece is in the player's hand, if that is all that sets `board` apart from `expected`.
std::optional<Square> liftedSquare(const BoardGrid &expected, const BoardGrid &board);

/// Holding a piece this long before putting it back asks for the move to make, in a game as in a course.
inline constexpr std::chrono::seconds longLift{1};
