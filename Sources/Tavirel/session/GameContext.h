#pragma once

#include "board/BoardManager.h"
#include "board/LEDOutput.h"
#include "history/GameHistory.h"
#include "platform/ChildProcess.h"
#include "session/Announcer.h"
#include "session/ClockMirror.h"
#include "session/SessionLog.h"
#include "session/SessionSettings.h"

class QRandomGenerator;

/// The room a game is played in: everything it needs that outlasts it.
struct GameContext
{
    Scheduler &scheduler;
    ProcessLauncher &launcher;
    QRandomGenerator &random;

    BoardManager &board;
    GameHistory &history;

    const SessionSettings &settings;
    const SessionLog &log;
    LEDOutput &leds;
    Announcer &announcer;
    ClockMirror &clockMirror;
};
