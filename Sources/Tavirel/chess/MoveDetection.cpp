/*
 * Recognises what a player did on a board by trying the legal moves of the known position and
 * comparing the resulting grids or touched squares.
 */
#include "chess/MoveDetection.h"

std::optional<ChessMove> moveLeadingTo(const ChessPosition &position, const BoardGrid &board)
{
    for (const ChessMove move : position.legalMoves()) {
        if (position.applying(move).grid() == board)
            return move;
    }
    return std::nullopt;
}

std::optional<ChessMove> detectMove(const ChessPosition &position, const BoardGrid &board)
{
    // An exact match goes first, so a promotion piece already set down is taken as it stands.
    if (const auto move = moveLeadingTo(position, board))
        return move;
    for (const ChessMove move : position.legalMoves()) {
        // Applied without its promotion letter, the move is compared as a bare pawn move; asking
        // for 'q' picks one of the promotions that share these squares.
        if (move.promotion == 'q' && position.applying({move.from, move.to}).grid() == board)
            return move;
    }
    return std::nullopt;
}

std::optional<ChessMove> castlingBegunBy(const ChessPosition &position, ChessMove rookMove)
{
    constexpr qsizetype castlingTouches = 4;
    for (const ChessMove move : position.legalMoves()) {
        const Squares touched = position.touchedSquares(move);
        if (touched.size() == castlingTouches && touched[2] == rookMove.from && touched[3] == rookMove.to)
            return move;
    }
    return std::nullopt;
}

std::optional<Square> liftedSquare(const BoardGrid &expected, const BoardGrid &board)
{
    const Squares differing = differingSquares(expected, board);
    // A piece still on the one differing square means it was exchanged, not lifted.
    if (differing.size() != 1 || board[differing.first()])
        return std::nullopt;
    return differing.first();
}
