#pragma once

#include "session/SessionTypes.h"

#include <QKeySequence>

class LichessController;

/// Which of the game commands can be chosen.
struct GameCommands
{
    bool newGame = false;
    bool abort = false;
    bool offerDraw = false;
    bool resign = false;

    bool operator==(const GameCommands &) const = default;
};

GameCommands enabledGameCommands(GamePhase phase, bool isLocal, int halfMoves);
GameCommands enabledGameCommands(const LichessController &session);

/// The keys of those menu commands that a hover help names too.
namespace GameShortcuts {

inline constexpr QKeyCombination flipView = Qt::CTRL | Qt::Key_R;
inline constexpr QKeyCombination endGame = Qt::CTRL | Qt::Key_Period;
inline constexpr QKeyCombination copyPGN(Qt::CTRL | Qt::SHIFT, Qt::Key_C);

inline QString text(QKeyCombination keys)
{
    return QKeySequence(keys).toString(QKeySequence::NativeText);
}

} // namespace GameShortcuts
