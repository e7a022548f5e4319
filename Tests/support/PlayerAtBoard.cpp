/*
 * Plays moves the way a hand does, so that a subclass sees each position in between. Apart from
 * setUp(), all changes go through place(), which reports once per square.
 */
#include "support/PlayerAtBoard.h"

#include "support/Testing.h"

void PlayerAtBoard::setUp(const BoardGrid &grid)
{
    m_grid = grid;
    report();
}

void PlayerAtBoard::lift(Square square)
{
    m_hand = m_grid[square];
    EXPECT_NE(m_hand, noPiece) << "nothing to lift on " << qPrintable(ChessPosition::name(square));
    remove(square);
}

void PlayerAtBoard::put(Square square)
{
    EXPECT_NE(m_hand, noPiece) << "nothing to put on " << qPrintable(ChessPosition::name(square));
    // The hand is emptied before place() reports.
    place(square, std::exchange(m_hand, noPiece));
}

void PlayerAtBoard::remove(Square square)
{
    place(square, noPiece);
}

void PlayerAtBoard::place(Square square, Piece piece)
{
    m_grid[square] = piece;
    report();
}

void PlayerAtBoard::play(const ChessPosition &position, const QString &uci)
{
    const std::optional<ChessMove> move = position.moveFromUCI(uci);
    // FAIL() returns from here, so an illegal move leaves the board untouched.
    if (!move)
        FAIL() << qPrintable(uci) << " is not legal in " << qPrintable(position.fen());

    // From and to come first; a third square is the pawn taken en passant, while a third and
    // fourth are the rook's way.
    const Squares touched = position.touchedSquares(*move);
    const bool enPassant = touched.size() == 3;
    const bool castling = touched.size() == 4;

    if (const Square captured = enPassant ? touched[2] : move->to; m_grid[captured] != noPiece)
        remove(captured);
    lift(move->from);
    // Swapped in the hand, so no pawn is ever reported on the last rank.
    if (move->promotion != noPiece)
        m_hand = coloured(move->promotion, position.whiteToMove);
    put(move->to);
    if (castling) {
        lift(touched[2]);
        put(touched[3]);
    }
}
