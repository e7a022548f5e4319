#pragma once

#include "board/DGTClock.h"
#include "chess/Evaluation.h"
#include "chess/LocalEngine.h"
#include "platform/Observable.h"
#include "session/SessionTypes.h"

class Prefs;

/// What the user has chosen for the next game and for the help during it. Changes are announced by `owner`.
struct SessionSettings
{
    SessionSettings(Observable *owner, Prefs &prefs, Property<bool>::Effect onShowEvalBar);

    // Kept across launches
    Property<LocalEngine> localEngine;
    Property<TimeControl> localTime;
    Property<QString> colorChoice; ///< "white", "black", or anything else for a random side
    Property<bool> showMoveHints;
    Property<bool> showEvalBar;
    Property<bool> coachEnabled;
    Property<bool> retryOnMistakes;
    Property<MoveGrade> retryThreshold;
    Property<bool> showMismatchLEDs;
    Property<bool> announceMoves;
    Property<ChessComMode> chessComMode;
    Property<QString> chessComBot;
    Property<std::optional<DGTClock::Side>> clockMySide; ///< learned from the lever

    // For this run only
    Property<GamePlatform> platform;
    Property<bool> trainingMode;
    Property<GameMode> lichessMode;
    Property<int> aiLevel;
    Property<TimeControl> aiTime;
    Property<TimeControl> seekTime;
    Property<TimeControl> botTime;
    Property<TimeControl> chessComTime;
    Property<QString> botName;
    Property<QString> customBot; ///< wins over `botName` unless it is blank
    Property<bool> rated;

    /// `lichessMode` on Lichess, and `local` everywhere else.
    GameMode mode() const { return platform() == GamePlatform::lichess ? lichessMode() : GameMode::local; }
};
