#pragma once

#include "chess/PlayedMove.h"
#include "history/GameRecord.h"

/// A record with its moves played out once, as far as they are legal. Any ply may be asked for.
class GameReplay
{
public:
    explicit GameReplay(GameRecord record);

    const GameRecord &record() const { return m_record; }
    const QStringList &sans() const { return m_sans; }
    int lastPly() const { return int(m_moves.size()); }

    /// Beyond the last ply, the last position.
    ChessPosition position(int ply) const;

    /// The move that leads to that position.
    std::optional<PlayedMove> move(int ply) const;

    /// What the user should have played instead of it.
    std::optional<PlayedMove> betterMove(int ply) const;

    /// "4. Sf3" or "4. … Sf6"; empty where there is no such move.
    QString moveText(int ply) const;

private:
    GameRecord m_record;
    QList<PlayedMove> m_moves;
    QStringList m_sans;
};
