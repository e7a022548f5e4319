#pragma once

#include "chess/PlayedMove.h"

/// Not every player has a spare queen at hand. A pawn left on the square where it promoted, by either side, stands for
/// the piece it became, until another piece is put on that square or a takeback goes back behind the promotion.
class StandIns
{
public:
    /// Takes note of the promotions among the moves from `fromPly` on; those after `fromPly` are forgotten first.
    void follow(const QList<PlayedMove> &played, int fromPly);

    /// Takes note of a new board: a pawn that has come to its square, or another piece that has taken it.
    void follow(const BoardGrid &physical);

    /// The board as the game reads it, with the pieces that the pawns stand for.
    BoardGrid read(BoardGrid physical) const;

    /// `target` as the board is to show it, with the pawns that stand in where they have been put.
    BoardGrid expected(BoardGrid target) const;

private:
    struct StandIn
    {
        Square square;
        int ply;        ///< of the promotion
        Piece piece;    ///< that the pawn became
        Piece captured; ///< stands on the square until the pawn comes
        bool hasCome = false;

        Piece pawn() const { return coloured('p', isWhite(piece)); }
    };

    QList<StandIn> m_standIns;
};
