#pragma once

#include "online/ChessComBridge.h"
#include "session/Table.h"

/// Starts games on the chess.com page, and keeps on the table whichever game the page shows.
class ChessComLink
{
public:
    ChessComLink(Table &table, const GameContext &context, ChessComBridge &bridge);
    Q_DISABLE_COPY_MOVE(ChessComLink)

    /// Against a bot or a person, as the settings say.
    void startChessComGame();

private:
    void startOnline();
    void startComputer();
    void awaitBotGame(const QString &bot);
    void handleChessCom(const ChessComState &page);

    Table &m_table;
    const GameContext m_context;
    ChessComBridge &m_bridge;

    /// While the start of a bot game is pending, the page still shows the lobby's board or the last game.
    Task m_launch;
};
