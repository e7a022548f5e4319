/*
 * Holds one game or one wait at a time, and hands board changes to the game. A wait keeps its
 * preparation as a Task; begin() ends the wait and puts a game in its place, and clear() goes back
 * to idle from either. phase() looks at m_game first, so m_waiting counts only while there is no
 * game.
 */
#include "session/Table.h"

#include "platform/Tr.h"

Table::Table(BoardManager &board, const SessionLog &log) : m_log(log)
{
    connect(&board, &BoardManager::boardChanged, this, [this](const BoardGrid &physical) {
        if (m_game)
            m_game->evaluate(physical);
    });
}

GamePhase Table::phase() const
{
    if (!m_game)
        return m_waiting;
    return m_game->progress().finished ? GamePhase::finished : GamePhase::playing;
}

void Table::waitFor(GamePhase waiting, Task preparation)
{
    clear();
    m_waiting = waiting;
    m_preparation = std::move(preparation);
    emit changed();
}

void Table::startLocal(std::unique_ptr<LocalGame> game)
{
    waitFor(GamePhase::starting, game->prepare([this](Result<void> ready) {
        if (ready)
            begin(std::move(m_upcoming));
        else
            fail(Tr::tr("Engine konnte nicht gestartet werden: %1").arg(ready.error().message));
    }));
    // Set only after waitFor(), which clears the table and would drop it. The callback above takes
    // the game from here.
    m_upcoming = std::move(game);
}

void Table::stopWaiting(GamePhase waiting)
{
    if (phase() == waiting)
        clear();
}

void Table::keepWaiting(GamePhase waiting, Task preparation)
{
    if (phase() == waiting)
        m_preparation = std::move(preparation);
}

void Table::begin(std::unique_ptr<Game> game)
{
    // The game was passed by value, so this cannot drop it even if it came from m_upcoming.
    clear();
    m_game = std::move(game);
    connect(m_game.get(), &Game::changed, this, &Table::changed);
    connect(m_game.get(), &Game::failed, this, &Table::fail);
    connect(m_game.get(), &Game::recovered, this, [this](const QString &message) {
        // Another failure may have been shown since, so only the message that has been resolved is
        // removed.
        if (lastError() == message)
            lastError.set({});
    });
    m_game->begin();
    emit changed();
}

void Table::clear()
{
    // m_game is emptied before leave(), so whatever that call sets off finds no game on the table.
    if (const auto game = std::exchange(m_game, nullptr))
        game->leave();
    m_preparation.cancel();
    m_upcoming.reset();
    m_waiting = GamePhase::idle;
    emit changed();
}

void Table::fail(const QString &message)
{
    lastError.set(message);
    if (!m_game)
        clear();
    m_log.error(message);
}
