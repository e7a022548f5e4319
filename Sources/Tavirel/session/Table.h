#pragma once

#include "session/LocalGame.h"

/// There is one board, so there is one game: this holds it, or the wait for it, and what last went wrong.
class Table : public Observable
{
public:
    Table(BoardManager &board, const SessionLog &log);

    GamePhase phase() const;

    /// Null unless the phase is playing or finished. With a type: null unless the game is of that kind.
    template <typename Kind = Game>
    Kind *game() const
    {
        return dynamic_cast<Kind *>(m_game.get());
    }

    /// Passes a command on to the game, if there is one that understands it.
    template <typename Kind, typename... Args>
    void tell(void (Kind::*command)(Args...), Args... args)
    {
        if (Kind *listener = game<Kind>())
            (listener->*command)(args...);
    }

    /// Clears the table for a game that is `starting` or being sought. `preparation` is dropped when the wait ends.
    void waitFor(GamePhase waiting, Task preparation = {});

    /// Clears the table, and begins `game` as soon as its engine is ready.
    void startLocal(std::unique_ptr<LocalGame> game);

    /// Back to idle, if that is what the table is waiting in.
    void stopWaiting(GamePhase waiting);

    /// Lets `preparation` take over the wait, if the table is still waiting in that phase; otherwise drops it.
    void keepWaiting(GamePhase waiting, Task preparation);

    /// Replaces whatever was on the table.
    void begin(std::unique_ptr<Game> game);

    /// Back to idle from any phase.
    void clear();

    /// Shows and logs the failure of something the user asked for. It ends a wait, but never a game.
    void fail(const QString &message);

    Property<std::optional<QString>> lastError{this};

private:
    const SessionLog &m_log;
    GamePhase m_waiting = GamePhase::idle;
    std::unique_ptr<LocalGame> m_upcoming;
    Task m_preparation;
    std::unique_ptr<Game> m_game;
};
