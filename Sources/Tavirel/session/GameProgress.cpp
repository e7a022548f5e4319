/*
 * Derives a game's positions, notation and result from its moves and status. setMoves() replays
 * the list and refreshes position, SAN and the clock's side to move together; the ply queries and
 * takebackPly() then read the replayed moves, so they reach only as far as those were legal. The
 * result texts rest on status and winner instead.
 */
#include "session/GameProgress.h"

#include "chess/MoveDetection.h"
#include "platform/Tr.h"

#include <QHash>

namespace {

QString headline(const std::optional<QString> &winner)
{
    if (winner == "white")
        return Tr::tr("Weiß gewinnt");
    return winner == "black" ? Tr::tr("Schwarz gewinnt") : Tr::tr("Remis");
}

QString reason(const QString &status)
{
    const QHash<QString, QString> reasons{
        {"mate", Tr::tr("Matt")},
        {"resign", Tr::tr("Aufgabe")},
        {"stalemate", Tr::tr("Patt")},
        {"timeout", Tr::tr("Zeitüberschreitung")},
        {"outoftime", Tr::tr("Zeit abgelaufen")},
        {"draw", Tr::tr("Einigung")},
        {"noStart", Tr::tr("nicht begonnen")},
        {"insufficientMaterialClaim", Tr::tr("ungenügendes Material")},
        {"ended", {}},
    };
    // An unlisted status is shown as it came; "ended" gives an empty reason, for which
    // resultText() drops the brackets.
    return reasons.value(status, status);
}

} // namespace

void GameProgress::setMoves(const QStringList &uci)
{
    moves = uci;
    played = replay(uci, initial);
    position = played.isEmpty() ? initial : played.last().after();
    clock.whiteToMove = position.whiteToMove;

    sanMoves.clear();
    // Bounded by `played`: moves from the first illegal one on keep their reported form and get no
    // SAN.
    for (qsizetype index = 0; index < played.size(); ++index) {
        sanMoves << played[index].san();
        // Castling may arrive as "e1h1", which Stockfish does not understand.
        moves[index] = played[index].move.uci();
    }
}

void GameProgress::setOpponentName(const QString &name)
{
    whiteName = myWhite ? Tr::tr("Du") : name;
    blackName = myWhite ? name : Tr::tr("Du");
}

std::optional<ChessPosition> GameProgress::positionAtPly(int ply) const
{
    if (ply < 0 || ply > played.size())
        return std::nullopt;
    // A played move holds the position before it, so the one after the last move can only come
    // from `position`.
    return ply == played.size() ? position : played[ply].before;
}

Squares GameProgress::moveSquaresAtPly(int ply) const
{
    if (ply < 1 || ply > played.size())
        return {};
    return played[ply - 1].move.fromAndTo();
}

std::optional<int> GameProgress::takebackPly(const BoardGrid &board, int floor) const
{
    // After a triangulation, playing on brings the pieces back to where they once stood. That is no takeback.
    const bool playsOn =
        board == position.grid()
        || (pendingOpponent ? board == pendingOpponent->before.grid() : isMyTurn() && moveLeadingTo(position, board));
    if (playsOn)
        return std::nullopt;

    // Going backwards finds the latest of repeated positions. After e4 e5 Nf3 Nc6 with the user as
    // White, ply 3 is Black's turn and is skipped, and a board as before Nf3 gives 2. `floor` must
    // not be negative, since ply indexes `played`.
    for (int ply = int(played.size()) - 1; ply >= floor; --ply) {
        const ChessPosition &earlier = played[ply].before;
        if (earlier.whiteToMove == myWhite && earlier.grid() == board)
            return ply;
    }
    return std::nullopt;
}

QString GameProgress::result() const
{
    if (!finished)
        return "*";
    if (winner == "white")
        return "1-0";
    if (winner == "black")
        return "0-1";
    return status == "aborted" ? "*" : "1/2-1/2";
}

QString GameProgress::resultText() const
{
    if (status == "aborted")
        return isLocal() ? Tr::tr("Partie beendet") : Tr::tr("Partie abgebrochen");
    const QString why = reason(status);
    return why.isEmpty() ? headline(winner) : QString("%1 (%2)").arg(headline(winner), why);
}
