#pragma once

#include "chess/UCIEngine.h"
#include "session/Game.h"

/// A game against an engine on this computer. It keeps the moves and the clock itself, so moves can be taken back.
class LocalGame : public Game
{
public:
    /// Launches the engine.
    LocalGame(const GameContext &context, LocalEngine opponent, bool myWhite, TimeControl time);

    /// Reports when the engine is ready and the game can begin.
    Task prepare(Callback<void> done) { return m_engine->start(std::move(done)); }

    void begin() override;
    void abort() override;
    void resign() override;
    void offerDraw() override;

    /// Stores the game as it stands, finished or not.
    virtual void saveRecord();

protected:
    void send(ChessMove move) override;
    void readBoard(const BoardGrid &physical) override;
    void movesChanged() override;
    void gameEnded() override;

    /// The user has moved, and the game may be over.
    virtual void afterOwnMove();

    /// Lets the opponent answer, unless the moves change or the game ends first.
    virtual void engineTurn();
    void replyAfter(Scheduler::Duration delay, std::function<void()> reply);

    virtual GameRecord record() const;

    /// Adds a move for the side to move.
    void play(ChessMove move);

    /// Returns to the position after `ply`, silently.
    void rewind(int ply);

    /// The user has put the pieces back to where they stood after `ply`.
    virtual void undo(int ply);

    /// Moves that the game begins with. They cannot be taken back.
    QStringList m_preMoves;

private:
    void askEngine(Scheduler::TimePoint askedAt, bool mayRenew);
    void handleEngineReply(const Result<QString> &reply, Scheduler::TimePoint askedAt);
    void showSilence();
    void finishIfDecided();
    void finishLocal(const QString &status, const std::optional<QString> &winner = {});
    void watchFlag();

    const LocalEngine m_opponent;
    const Scheduler::Duration m_increment;
    std::unique_ptr<UCIEngine> m_engine; ///< none after it has failed, until the opponent's next turn
    bool m_silent = false;               ///< the opponent gave no move for this position
    std::optional<QString> m_failure;    ///< shown to the user, until the engine answers again
    int m_takebacks = 0;
    Task m_reply;
    Task m_flagWatch;
};
