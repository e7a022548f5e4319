#pragma once

#include "online/ChessComBridge.h"
#include "session/Game.h"

/// A game that the chess.com page keeps. Moves are clicked into it, and count once a snapshot shows them.
class ChessComGame final : public Game
{
public:
    ChessComGame(const GameContext &context, ChessComBridge &bridge, bool myWhite, const QString &opponent);

    /// Takes over what a snapshot says of this game.
    void follow(const GameState &state);

    void begin() override;
    void abort() override;
    void resign() override;
    void offerDraw() override;
    std::optional<QUrl> webAddress() const override { return m_bridge.pageAddress(); }

private:
    void send(ChessMove move) override;
    void readBoard(const BoardGrid &physical) override;
    void movesChanged() override { m_moveCheck.cancel(); }
    void gameEnded() override { m_moveCheck.cancel(); }

    void chessComAction(ChessComBridge::Action kind, const QString &label);
    void watchPage();

    ChessComBridge &m_bridge;
    std::optional<BoardGrid> m_rejected; ///< the board with a move on it that the page did not take
    Task m_moveCheck;
    Task m_pageWatch;
    TaskGroup m_actions;
};
