#pragma once

#include "chess/PlayedMove.h"
#include "platform/Scheduler.h"

/// The coach has asked for a move to be taken back; this reads the user's answer from the board.
/// Taking the move back is yes. Lifting a piece and putting it down where it stood is no.
class Retry
{
public:
    enum class Answer { none, takenBack, kept };

    explicit Retry(const PlayedMove &move) : m_move(move) {}

    Answer read(const BoardGrid &physical, Scheduler::TimePoint now);

private:
    PlayedMove m_move;

    /// While a piece is lifted: from when on putting it back keeps the move.
    std::optional<Scheduler::TimePoint> m_keepsFrom;
};
