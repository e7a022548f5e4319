/*
 * Turns short move and square strings into chess values for the tests, and adds random games, a
 * move-tree count and a check of PGN text by an external program. The printers at the end let
 * GoogleTest show moves and positions as readable text when a check fails.
 */
#include "support/ChessHelpers.h"

#include "chess/LocalEngine.h"
#include "chess/PlayedMove.h"

#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

Square sq(const QString &name)
{
    // An invalid name has no value, so this throws instead of returning a wrong square.
    return ChessPosition::square(name).value();
}

Squares squares(const QString &names)
{
    Squares list;
    // Skipping empty parts makes an empty string an empty list.
    for (const QString &name : names.split(' ', Qt::SkipEmptyParts))
        list << sq(name);
    return list;
}

QStringList uciList(const QString &moves)
{
    return moves.split(' ', Qt::SkipEmptyParts);
}

ChessPosition positionAfter(const QString &moves)
{
    const QList<ChessPosition> positions = positionsOf(uciList(moves));
    // There is one position more than there are moves, the start included; a shorter list means a
    // move was refused.
    EXPECT_EQ(positions.size(), uciList(moves).size() + 1) << "not legal: " << moves.toStdString();
    return positions.last();
}

QStringList randomGame(QRandomGenerator &random, int plies)
{
    QStringList game;
    ChessPosition position = ChessPosition::start();
    // Ends early at mate or stalemate, so the game can be shorter than asked.
    for (MoveList moves = position.legalMoves(); game.size() < plies && !moves.isEmpty();
         moves = position.legalMoves()) {
        const ChessMove move = moves[random.bounded(int(moves.size()))];
        game << move.uci();
        position = position.applying(move);
    }
    return game;
}

// Counts the move sequences of the given length, which must be at least 1. From the start
// position, depth 1 gives 20 and depth 2 gives 400.
qint64 perft(const ChessPosition &position, int depth)
{
    const MoveList moves = position.legalMoves();
    if (depth == 1)
        return moves.size();
    qint64 nodes = 0;
    for (const ChessMove move : moves)
        nodes += perft(position.applying(move), depth - 1);
    return nodes;
}

QString judgedByPgnExtract(const QString &pgn)
{
    QProcess judge;
    judge.start(LocalEngine::findBinary("pgn-extract").value(), {"-s", "--notags", "-w", "100000"});
    judge.write(pgn.toUtf8() + '\n');
    // Closing the input tells the program that the text is complete; otherwise the wait below
    // would not end.
    judge.closeWriteChannel();
    EXPECT_TRUE(judge.waitForFinished(-1));
    // Complaints come first, so the result equals the bare move text only if there are none.
    return QString::fromUtf8(judge.readAllStandardError() + judge.readAllStandardOutput()).trimmed();
}

void PrintTo(const ChessMove &move, std::ostream *out)
{
    *out << move.uci().toStdString();
}

void PrintTo(const ChessPosition &position, std::ostream *out)
{
    *out << position.fen().toStdString();
}

void PrintTo(const BoardGrid &grid, std::ostream *out)
{
    *out << fenPlacement(grid).toStdString();
}
