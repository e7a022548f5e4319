#pragma once

#include "chess/Chess.h"

/// A person moving the pieces of a physical board, which begin in the start position.
class PlayerAtBoard
{
public:
    virtual ~PlayerAtBoard() = default;

    /// All pieces at once.
    void setUp(const BoardGrid &grid);

    /// Into the hand, and from the hand.
    void lift(Square square);
    void put(Square square);

    /// Off the board, and from beside it.
    void remove(Square square);
    void place(Square square, Piece piece);

    /// As a person does it: a captured piece comes off first, and the king moves before the rook.
    void play(const ChessPosition &position, const QString &uci);

protected:
    const BoardGrid &pieces() const { return m_grid; }

    /// Called after every change of pieces().
    virtual void report() = 0;

private:
    BoardGrid m_grid = ChessPosition::start().grid();
    Piece m_hand = noPiece;
};
