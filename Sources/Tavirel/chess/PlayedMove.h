#pragma once

#include "chess/Chess.h"

#include <QStringList>

/// A legal move together with the position it was played in.
struct PlayedMove
{
    ChessPosition before;
    ChessMove move;

    ChessPosition after() const { return before.applying(move); }
    QString san() const { return before.san(move); }
    QString spoken() const { return before.spoken(move); }
    Squares touchedSquares() const { return before.touchedSquares(move); }
};

/// Plays the UCI texts in order and stops before the first that is not legal.
QList<PlayedMove> replay(const QStringList &moves, const ChessPosition &from = ChessPosition::start());

/// `from`, and then the position after each move of replay().
QList<ChessPosition> positionsOf(const QStringList &moves, const ChessPosition &from = ChessPosition::start());

/// "12. Sf3" for White's move and "12. … Sf3" for Black's. Plies count from 1.
QString numberedMove(int ply, const QString &san);
