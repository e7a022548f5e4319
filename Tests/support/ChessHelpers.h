#pragma once

#include "chess/Chess.h"

#include <QStringList>

#include <ostream>

class QRandomGenerator;

/// "e4" as a square number; "e2 e4" as a list of them.
Square sq(const QString &name);
Squares squares(const QString &names);

/// "e2e4 e7e5" as a list of UCI texts, and the position they lead to. All must be legal.
QStringList uciList(const QString &moves);
ChessPosition positionAfter(const QString &moves);

inline const QString foolsMate = "f2f3 e7e5 g2g4 d8h4";

/// Up to `plies` random legal moves from the start, fewer if the game ends.
QStringList randomGame(QRandomGenerator &random, int plies);

/// The number of move sequences of that length.
qint64 perft(const ChessPosition &position, int depth);

/// What Debian's pgn-extract makes of `pgn`: the games it accepts, rewritten in its own SAN, one line of moves each,
/// after any complaints it has.
QString judgedByPgnExtract(const QString &pgn);

void PrintTo(const ChessMove &move, std::ostream *out);
void PrintTo(const ChessPosition &position, std::ostream *out);
void PrintTo(const BoardGrid &grid, std::ostream *out);
