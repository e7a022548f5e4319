#include "app/play/GameCommands.h"

#include "session/LichessController.h"

GameCommands enabledGameCommands(GamePhase phase, bool isLocal, int halfMoves)
{
    const bool playing = phase == GamePhase::playing;
    // Once both sides have moved, an online game counts: it can only be played out or resigned.
    return {.newGame = phase == GamePhase::finished,
            .abort = playing && (isLocal || halfMoves <= 1),
            .offerDraw = playing && !isLocal,
            .resign = playing};
}

GameCommands enabledGameCommands(const LichessController &session)
{
    return enabledGameCommands(session.phase(), session.game().isLocal(), session.game().ply());
}
