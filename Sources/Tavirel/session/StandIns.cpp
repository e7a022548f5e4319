/*
 * Lets a pawn on its promotion square count as the promoted piece: read() swaps the piece in for
 * the game, and expected() swaps the pawn back in for the board. The swap is unambiguous, since in
 * chess no pawn stays on the last rank. Both follow() overloads keep the entries up to date, one
 * from the moves and one from the board.
 */
#include "session/StandIns.h"

void StandIns::follow(const QList<PlayedMove> &played, int fromPly)
{
    m_standIns.removeIf([fromPly](const StandIn &standIn) { return standIn.ply > fromPly; });
    for (int ply = fromPly + 1; ply <= played.size(); ++ply) {
        const PlayedMove &promotion = played[ply - 1];
        if (promotion.move.promotion == noPiece)
            continue;
        const Square square = promotion.move.to;
        // A later promotion on the same square replaces the earlier one, so a square has one entry
        // at most.
        m_standIns.removeIf([square](const StandIn &standIn) { return standIn.square == square; });
        m_standIns.append({square, ply, promotion.after().squares[square], promotion.before.squares[square]});
    }
}

void StandIns::follow(const BoardGrid &physical)
{
    for (StandIn &standIn : m_standIns)
        standIn.hasCome = standIn.hasCome || physical[standIn.square] == standIn.pawn();
    // A hand may lift the pawn and put it back. The piece that the promotion took has to go first.
    m_standIns.removeIf([&physical](const StandIn &standIn) {
        // Say a white pawn takes a rook on a8 and promotes. That rook may stand there until the
        // pawn comes; after that, a black rook on a8 is a new capture and ends the entry.
        const Piece piece = physical[standIn.square];
        return piece != noPiece && piece != standIn.pawn() && (standIn.hasCome || piece != standIn.captured);
    });
}

BoardGrid StandIns::read(BoardGrid physical) const
{
    for (const StandIn &standIn : m_standIns) {
        if (physical[standIn.square] == standIn.pawn())
            physical[standIn.square] = standIn.piece;
    }
    return physical;
}

BoardGrid StandIns::expected(BoardGrid target) const
{
    for (const StandIn &standIn : m_standIns) {
        // Until the pawn has come, the target goes on asking for the real piece.
        if (standIn.hasCome && target[standIn.square] == standIn.piece)
            target[standIn.square] = standIn.pawn();
    }
    return target;
}
