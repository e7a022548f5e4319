#pragma once

#include "chess/LocalEngine.h"
#include "session/Coach.h"
#include "ui/Symbols.h"

// What the game screen says about a game.

/// What the board expects next.
struct Banner
{
    QString text;
    Symbol symbol;
    Colour colour;
};

Banner bannerFor(const GameProgress &game, bool coachBusy);

/// While the news of an online game has stopped coming: that it is being sought again, and what that means for the
/// game.
std::optional<QString> outageText(const GameProgress &game);

/// Minutes and seconds, never below "0:00".
QString clockText(Scheduler::Duration timeLeft);

/// Names the position after `ply`.
QString previewText(const QStringList &sanMoves, int ply);

/// The move at `ply` with its evaluation and grade, for the evaluation curve.
QString curveHoverText(const QStringList &sanMoves, const CoachNotes &notes, int ply);

/// The evaluation for the bar: that of the previewed position if it is known, and the live one otherwise.
PositionEval shownEvaluation(const CoachNotes &notes, std::optional<int> previewPly);

/// What the installed Stockfish, which offers only the strengths in `range`, makes of the one chosen, unless it plays
/// that one as it is.
std::optional<QString> strengthLimit(LocalEngine engine, std::optional<UCIOutput::EloRange> range);
