#pragma once

#include "chess/PlayedMove.h"
#include "session/GameClock.h"
#include "session/SessionTypes.h"

/// Where a game stands: what every platform has in common and the views show. The default value is "no game".
struct GameProgress
{
    GamePlatform platform = GamePlatform::local;
    std::optional<QString> id; ///< the Lichess id, "offline" or "chess.com"
    bool myWhite = true;
    QString whiteName;
    QString blackName;

    ChessPosition initial = ChessPosition::start();
    ChessPosition position = ChessPosition::start();
    QStringList moves;        ///< UCI, as reported
    QList<PlayedMove> played; ///< the leading legal ones of `moves`
    QStringList sanMoves;     ///< `played` in the app language

    GameClock clock;
    QString status;
    std::optional<QString> winner;
    bool finished = false;
    bool opponentOffersDraw = false;
    bool linkLost = false; ///< the server's news of the game has stopped coming for a while, and is being sought again

    std::optional<PlayedMove> pendingOpponent; ///< played in the game, but not yet on the board
    BoardSync sync;
    std::optional<int> previewPly; ///< an earlier position on the screen; the board and the game do not care

    /// Replays `uci` from `initial`.
    void setMoves(const QStringList &uci);

    /// Gives the user's side the name "Du".
    void setOpponentName(const QString &name);
    QString opponentName() const { return myWhite ? blackName : whiteName; }

    int ply() const { return int(moves.size()); }
    bool isLocal() const { return id && platform == GamePlatform::local; }
    bool isMyTurn() const { return position.whiteToMove == myWhite; }

    /// The position after `ply` half-moves.
    std::optional<ChessPosition> positionAtPly(int ply) const;

    /// From and to of the half-move that leads to `ply`.
    Squares moveSquaresAtPly(int ply) const;

    /// The ply of the latest earlier position, down to `floor`, that `board` shows with the user to move.
    std::optional<int> takebackPly(const BoardGrid &board, int floor) const;

    /// "1-0", "0-1", "1/2-1/2", or "*" for a game that is unfinished or aborted.
    QString result() const;

    /// The outcome of a finished game in words, such as "Weiß gewinnt (Matt)".
    QString resultText() const;
};
