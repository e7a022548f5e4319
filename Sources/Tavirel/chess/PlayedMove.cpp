/*
 * Replays UCI texts into moves paired with their positions, and numbers moves for display.
 */
#include "chess/PlayedMove.h"

QList<PlayedMove> replay(const QStringList &moves, const ChessPosition &from)
{
    QList<PlayedMove> played;
    played.reserve(moves.size());
    ChessPosition position = from;
    for (const QString &uci : moves) {
        const auto move = position.moveFromUCI(uci);
        if (!move)
            break;
        // Stored before the position advances, as san() and after() work from the position the
        // move was played in.
        played.append({position, *move});
        position = position.applying(*move);
    }
    return played;
}

QList<ChessPosition> positionsOf(const QStringList &moves, const ChessPosition &from)
{
    QList<ChessPosition> positions{from};
    for (const PlayedMove &played : replay(moves, from))
        positions.append(played.after());
    return positions;
}

QString numberedMove(int ply, const QString &san)
{
    // Plies 23 and 24 both give 12, and the even one, Black's, gets the dots.
    return QString::number((ply + 1) / 2) + (ply % 2 == 0 ? ". … " : ". ") + san;
}
