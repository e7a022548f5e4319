/*
 * Draws a delay from a range that depends on the kind of move, then bounds it by the clock of the
 * side to move.
 */
#include "session/ThinkTime.h"

#include <cmath>

namespace {

using Seconds = std::chrono::duration<double>;

constexpr auto untimedThinkTime = 800ms;
constexpr int openingPlies = 10;

bool isRecapture(const GameProgress &game, ChessMove reply)
{
    // True whenever the reply lands where the last move ended, and so takes the piece that just
    // moved, even if that move took nothing.
    return !game.played.isEmpty() && game.played.last().move.to == reply.to;
}

} // namespace

Scheduler::Duration engineThinkTime(const GameProgress &game, ChessMove reply, Scheduler::Duration increment,
                                    Scheduler::TimePoint now, double chance)
{
    if (!game.clock.hasTime())
        return untimedThinkTime;

    const double remaining = Seconds(std::max(game.clock.timeLeft(game.position.whiteToMove, now), 0ms)).count();
    const double bonus = Seconds(increment).count();

    // With 600 s left and a 5 s increment, the last branch shares out 20 + 4 = 24 s, scaled to
    // between about 10.8 s and 43.7 s.
    double wanted = 0;
    if (game.position.legalMoves().size() == 1)
        wanted = std::lerp(0.5, 1.2, chance);
    else if (isRecapture(game, reply))
        wanted = std::lerp(0.8, 2.0, chance);
    else if (game.ply() < openingPlies)
        wanted = std::lerp(1.0, 3.0, chance);
    else // an even share for thirty more moves, give or take
        wanted = (remaining / 30 + 0.8 * bonus) * std::exp(std::lerp(-0.8, 0.6, chance));

    // Never more than a twelfth of the clock, nor the last three seconds.
    const double affordable = std::min(remaining / 12 + 0.5 * bonus, remaining - 3);
    // Without an increment the cap is 2.5 s at 30 s left. Under 6 s it drops below half a second,
    // and the floor of 0.5 s applies instead.
    return std::chrono::round<Scheduler::Duration>(Seconds(std::max(0.5, std::min(wanted, affordable))));
}
