#pragma once

#include <QStringList>

enum class GamePhase {
    idle,
    seeking,  ///< waiting for an online opponent
    starting, ///< an engine starts, a challenge is out, or a page loads
    playing,
    finished, ///< the result is shown until the game is cleared
};

enum class GamePlatform { local, lichess, chesscom };

enum class GameMode { local, ai, bot, seek };
QString title(GameMode mode);

enum class ChessComMode { computer, online };
QString title(ChessComMode mode);

struct TimeControl
{
    int minutes = 0;   ///< 0 means no clock
    int increment = 0; ///< seconds per move

    QString label() const;

    bool operator==(const TimeControl &) const = default;
};

/// How the physical board stands to the game: what the status banner shows.
struct BoardSync
{
    enum class Kind {
        none,
        myTurn,
        opponentTurn,
        opponentMovePending, ///< the move in `text` is still to be made on the board
        hint,                ///< `text` is a whole sentence
        detected,            ///< the move in `text` counts once the board has been still
        confirm,             ///< the move in `text` waits for the clock's lever
        sending,             ///< the move in `text` is with the server or the page
        mismatch,            ///< the board is wrong on `squares`; `text`, if any, says what to set up
        takeBack,            ///< the coach asks to take back the move in `text`
        opponentSilent,      ///< the engine gave no move; `text` is a whole sentence
    };

    Kind kind = Kind::none;
    QString text;
    QStringList squares;

    bool operator==(const BoardSync &) const = default;
};
