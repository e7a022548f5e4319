#include "session/Retry.h"

#include "chess/MoveDetection.h"

namespace {

/// The piece that was just moved may only be getting adjusted, so it must be held this long.
constexpr auto deliberateLift = 400ms;

} // namespace

Retry::Answer Retry::read(const BoardGrid &physical, Scheduler::TimePoint now)
{
    if (physical == m_move.before.grid())
        return Answer::takenBack;

    const BoardGrid expected = m_move.after().grid();
    if (physical == expected) {
        const auto keepsFrom = std::exchange(m_keepsFrom, std::nullopt);
        return keepsFrom && now >= *keepsFrom ? Answer::kept : Answer::none;
    }

    if (const auto lifted = liftedSquare(expected, physical))
        m_keepsFrom = m_move.touchedSquares().contains(*lifted) ? now + deliberateLift : now;
    else
        m_keepsFrom.reset();
    return Answer::none;
}
