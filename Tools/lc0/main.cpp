// Speaks lc0's side of the UCI dialogue where lc0 and the Maia networks cannot be had. It does not play like Maia: its
// move probabilities come from a shallow Stockfish search. It does have lc0's quirks.

#include "chess/LocalEngine.h"
#include "chess/PlayedMove.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>

namespace {

constexpr int searchDepth = 3;
// Stands for a mate at any distance. Against an even move it weighs about e^33 times as much, so a
// mating move takes practically all the probability.
constexpr int mateCentipawns = 2000;

/// A move that is this much worse than another is played e times less often.
constexpr double spreadCentipawns = 60;

/// Centipawns for the side to move, by move.
using Scores = QMap<QString, int>;

// Relies on the MultiPV option set in main(), which makes Stockfish report a line for each move.
// Lines of a deeper iteration overwrite the earlier score of the same move. With no legal move
// there is no line to match, and the result is empty.
Scores searchAllMoves(QProcess &stockfish, const ChessPosition &position)
{
    // The space before "pv" keeps "multipv" from matching; the last group is the first move of the
    // variation.
    static const QRegularExpression variation(R"( score (cp|mate) (-?\d+) .* pv (\w+))");

    stockfish.write(QString("position fen %1\ngo depth %2\n").arg(position.fen()).arg(searchDepth).toUtf8());
    Scores scores;
    // Lines already buffered are read first, since waiting for new data while the last line is at
    // hand would block for good. The wait has no time limit and fails only when the process is
    // gone.
    while (stockfish.canReadLine() || stockfish.waitForReadyRead(-1)) {
        if (!stockfish.canReadLine())
            continue;
        const QString line = stockfish.readLine();
        if (line.startsWith("bestmove"))
            return scores;
        if (const auto match = variation.match(line); match.hasMatch()) {
            const int value = match.captured(2).toInt();
            // The distance is dropped: "mate 2" becomes 2000 and "mate -3" becomes -2000.
            const int mateScore = value > 0 ? mateCentipawns : -mateCentipawns;
            scores[match.captured(3)] = match.captured(1) == "cp" ? value : mateScore;
        }
    }
    qFatal("Stockfish has gone");
}

ChessPosition readPosition(const QString &command)
{
    // "position startpos moves e2e4" has no " fen " part, so no FEN is found and the usual start
    // position is taken.
    const auto start = ChessPosition::fromFEN(command.section(" moves ", 0, 0).section(" fen ", 1));
    return positionsOf(command.section(" moves ", 1).split(' '), start.value_or(ChessPosition::start())).last();
}

/// In its statistics lc0 writes castling as the king taking its rook.
QString statisticsName(const ChessPosition &position, const QString &uci)
{
    // The move must be legal in this position, or value() throws. Castling is the move that
    // touches four squares, and the third is where the rook stands: e1g1 becomes e1h1.
    const ChessMove move = position.moveFromUCI(uci).value();
    const Squares touched = position.touchedSquares(move);
    return touched.size() == 4 ? ChessMove{move.from, touched[2]}.uci() : uci;
}

// Turns scores into shares that add up to 100%. Scores of 60 and 0 weigh e and 1, which gives
// 73.11% and 26.89%.
void printStatistics(QTextStream &out, const ChessPosition &position, const Scores &scores)
{
    const auto weight = [](int centipawns) { return std::exp(centipawns / spreadCentipawns); };
    double total = 0;
    for (const int centipawns : scores)
        total += weight(centipawns);

    const QString line = "info string %1 (0   ) N:       0 (+ 0) (P: %2%) (WL:  -.-----) (D: -.---) (V:  -.----) \n";
    for (const auto &[move, centipawns] : scores.asKeyValueRange())
        out << line.arg(statisticsName(position, move), -5).arg(100 * weight(centipawns) / total, 5, 'f', 2);
    out << line.arg("node ", " 0.00");
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);

    QProcess stockfish;
    stockfish.start(LocalEngine::analysis().program().value_or("stockfish"), {});
    // 256 is more than the 218 legal moves a chess position can have at most, so no move is left
    // out.
    stockfish.write("setoption name MultiPV value 256\n");

    QTextStream in(stdin);
    QTextStream out(stdout);
    ChessPosition position = ChessPosition::start();
    bool verbose = false;

    // The flush after each command matters, because the other side waits for the reply before it
    // goes on.
    for (QString command; in.readLineInto(&command) && command != "quit"; out.flush()) {
        if (command == "uci") {
            out << "id name lc0 stand-in\noption name VerboseMoveStats type check default false\nuciok\n";
        } else if (command == "isready") {
            out << "readyok\n";
        } else if (command.startsWith("setoption name VerboseMoveStats")) {
            verbose = command.endsWith("true");
        } else if (command.startsWith("position")) {
            position = readPosition(command);
        } else if (command.startsWith("go")) {
            // Limits given with "go" are ignored. The search blocks until it is done, so no
            // command is read in between.
            const Scores scores = searchAllMoves(stockfish, position);
            if (verbose)
                printStatistics(out, position, scores);
            // Of equally good moves the first in alphabetical order wins, as the map is sorted by
            // move.
            out << "bestmove " << (scores.isEmpty() ? "a1a1" : std::ranges::max_element(scores).key()) << '\n';
        }
    }

    // The end of its input makes Stockfish quit.
    stockfish.closeWriteChannel();
    stockfish.waitForFinished();
}
