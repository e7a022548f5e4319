/*
 * Plays the moves out in the constructor and answers questions by ply from the result: ply 0 is
 * the start, and ply n belongs to entry n - 1 of the lists.
 */
#include "history/views/GameReplay.h"

// The moves and their texts are computed from m_record, so it must stay declared before them.
GameReplay::GameReplay(GameRecord record)
    : m_record(std::move(record))
    , m_moves(replay(m_record.moves))
    , m_sans(m_record.sanMoves())
{}

ChessPosition GameReplay::position(int ply) const
{
    // With 40 legal moves, ply 50 gives the position after the 40th; ply 0 has no move and gives
    // the start.
    const auto played = move(std::min(ply, lastPly()));
    return played ? played->after() : ChessPosition::start();
}

std::optional<PlayedMove> GameReplay::move(int ply) const
{
    if (ply < 1 || ply > lastPly())
        return std::nullopt;
    return m_moves[ply - 1];
}

std::optional<PlayedMove> GameReplay::betterMove(int ply) const
{
    const auto played = move(ply);
    const auto uci = m_record.better(ply);
    if (!played || !uci)
        return std::nullopt;
    const auto better = played->before.moveFromUCI(*uci);
    return better ? std::optional(PlayedMove{played->before, *better}) : std::nullopt;
}

QString GameReplay::moveText(int ply) const
{
    return move(ply) ? numberedMove(ply, m_sans[ply - 1]) : QString();
}
