#pragma once

// Reading a snapshot of the chess.com page as a game.

#include "chess/Chess.h"
#include "online/ChessComState.h"
#include "session/GameState.h"

/// Whether the user plays White; nothing for a user who plays neither side.
std::optional<bool> playsWhite(const ChessComState &page);

/// The page shows a game of the user's, though perhaps one that is over.
bool isLive(const ChessComState &page);

/// "Name (rating)", as far as the page knows them.
QString playerName(const ChessComState &page, bool white);

/// Fails with the first move that is not understood.
Result<GameState> gameStateOf(const ChessComState &page);

/// The legal move that the page writes as `san`.
std::optional<ChessMove> moveFromSAN(const QString &san, const ChessPosition &position);

/// The status word for the page's sentence on how the game ended.
QString chessComStatus(const QString &termination);
