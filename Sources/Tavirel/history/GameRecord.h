#pragma once

#include "chess/Evaluation.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <QUrl>
#include <QUuid>

/// One stored game. Only the fields are kept; everything else is worked out from them when asked for.
///
/// Position n is the one after n half-moves, and ply n is the move that leads to it: odd plies are White's.
/// A record may come from a damaged file, so nothing here relies on legal moves or on the length of `evals`.
struct GameRecord
{
    enum class Kind : quint8 { training, game, lichess };
    enum class Outcome : quint8 { win, draw, loss, unfinished };
    using Eval = PositionEval;

    QUuid id = QUuid::createUuid();
    QDateTime date; ///< when the game began
    Kind kind = Kind::training;
    QString engineKey; ///< the LocalEngine to practise this game against
    QString opponent;
    std::optional<QString> lichessID;
    bool myWhite = true;
    QString result; ///< "1-0", "0-1", "1/2-1/2" or "*"
    QString status;
    QStringList moves;                ///< UCI, from the standard position
    QList<std::optional<Eval>> evals; ///< by position

    // The help that was taken in a training game
    int takebacks = 0;
    int retries = 0;
    int moveHints = 0;
    int bestMoveHints = 0;

    Outcome outcome() const;
    QString kindLabel() const;
    std::optional<QUrl> lichessURL() const;

    // These replay the game, up to the first move that is not legal.

    QList<ChessPosition> positions() const;
    QStringList sanMoves() const;
    QString pgn(const QString &userFullName) const;

    // These read the evaluations alone.

    std::optional<Eval> evalAt(qsizetype position) const { return evals.value(position); }

    /// One for each position, and no more.
    bool hasCompleteEvals() const;

    /// Only the user's moves are graded, each as soon as the positions on both sides of it are evaluated.
    std::optional<MoveGrade> grade(int ply) const;
    QMap<int, MoveGrade> grades() const;
    int count(MoveGrade grade) const;

    /// The plies of the user's mistakes and blunders, ascending.
    QList<int> mistakes() const;

    /// What the engine would have played instead of a move worse than good, in UCI.
    std::optional<QString> better(int ply) const;

    /// From 0 to 100. Nothing until the evaluations are complete, or if that side never moved.
    std::optional<double> accuracy(bool white) const;

    bool operator==(const GameRecord &) const = default;
};

QString label(GameRecord::Kind kind);
QString label(GameRecord::Outcome outcome);
