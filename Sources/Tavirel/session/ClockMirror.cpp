/*
 * Passes a game on to the clock only when something changes that the clock cannot follow by
 * itself. syncClock() boils the game down to a SyncKey and compares it with m_shown, the last one
 * sent; learnSide() forces its way past that comparison.
 */
#include "session/ClockMirror.h"

#include "platform/Tr.h"
#include "session/SessionLog.h"

ClockMirror::ClockMirror(DGTClock &clock, Property<std::optional<Side>> &mySide, const Scheduler &scheduler,
                         const SessionLog &log)
    : m_clock(clock)
    , m_mySide(mySide)
    , m_scheduler(scheduler)
    , m_log(log)
{}

void ClockMirror::syncClock(const GameProgress &game, bool force)
{
    const Side mine = m_mySide().value_or(Side::left);
    const SyncKey key{
        .ply = game.ply(),
        .status = game.status,
        .finished = game.finished,
        .whiteSide = game.myWhite ? mine : opposite(mine),
        .hasTime = game.clock.hasTime(),
        .running = game.clock.running,
        .waitsForBoard = game.isLocal() && game.pendingOpponent,
    };
    // The new key is stored even when the call is forced, so the next plain call with the same key
    // does nothing.
    if (std::exchange(m_shown, key) == key && !force)
        return;

    const bool live = !game.finished && game.status == "started";
    // If the user plays Black on the left, White is on the right, and Black's turn gives left.
    const std::optional toMove = game.position.whiteToMove ? key.whiteSide : opposite(key.whiteSide);
    if (!key.hasTime) {
        m_clock.countUp(live && !key.waitsForBoard ? toMove : std::nullopt, force || key.ply < 2);
        return;
    }

    const auto millisecondsOn = [&](Side side) {
        return game.clock.timeLeft(side == key.whiteSide, m_scheduler.now()).count();
    };
    m_clock.show(millisecondsOn(Side::left), millisecondsOn(Side::right), live && key.running ? toMove : std::nullopt);
}

void ClockMirror::stop()
{
    // Otherwise a next game with an equal key, such as another at ply 0, would not be shown.
    m_shown.reset();
    m_clock.stop();
}

void ClockMirror::learnSide(Side mine, const GameProgress &game)
{
    if (m_mySide() == mine)
        return;
    m_mySide.set(mine);
    m_log.info(mine == Side::left ? Tr::tr("Schachuhr: deine Seite ist links")
                                  : Tr::tr("Schachuhr: deine Seite ist rechts"));
    syncClock(game, true);
}
