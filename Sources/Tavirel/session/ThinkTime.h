#pragma once

#include "session/GameProgress.h"

/// How long a person would take over `reply` in the game's position, so that an engine does not answer in a blink.
/// `chance`, from 0 to 1, picks from the plausible range.
Scheduler::Duration engineThinkTime(const GameProgress &game, ChessMove reply, Scheduler::Duration increment,
                                    Scheduler::TimePoint now, double chance);
