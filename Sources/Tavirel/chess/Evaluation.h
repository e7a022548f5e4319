#pragma once

#include "chess/Chess.h"

/// What an engine makes of a position, from White's point of view.
struct EngineScore
{
    std::optional<int> cp;
    std::optional<int> mate;
    std::optional<QString> best; ///< UCI

    bool operator==(const EngineScore &) const = default;
};

struct PositionEval
{
    double whiteShare = 0.5;     ///< White's winning chance, 0 to 1
    QString label;               ///< "+0.3", "M3", "-M2", "#" or "½"
    std::optional<QString> best; ///< UCI

    static PositionEval fromScore(const EngineScore &score);

    /// Checkmate and stalemate, which need no engine; nothing while there is a legal move.
    static std::optional<PositionEval> ofFinalPosition(const ChessPosition &position);

    bool operator==(const PositionEval &) const = default;
};

/// From best to worst. The numbers are stored in the settings.
enum class MoveGrade { best = 0, good = 1, inaccuracy = 2, mistake = 3, blunder = 4 };

QString label(MoveGrade grade);

/// By how many percentage points the mover's winning chance dropped; negative when it rose.
double winningChanceLoss(double whiteShareBefore, double whiteShareAfter, bool whiteMoved);

/// The engine's own choice is the best move whatever it lost.
MoveGrade gradeMove(double loss, bool isEnginesChoice);
