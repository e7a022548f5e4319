#pragma once

#include "history/GameHistory.h"
#include "history/views/HistoryFigures.h"
#include "ui/Page.h"

#include <QTimer>

#include <array>

class Desktop;
class GameList;
class GameReplayView;
class HistoryStats;
class LichessController;
class Segmented;

/// The page of the stored games: filter, statistics and list, and beside them the replay of the selected game.
/// It starts with all games listed and the newest open.
class HistoryScreen : public Page
{
    Q_OBJECT

public:
    enum class Filter { all, training, game, lichess };

    HistoryScreen(GameHistory &history, LichessController &session, Desktop &desktop);

signals:
    /// The user wants to try a position again, and the practice game starts right after this. Whoever then replaces
    /// the page must delete it later, not at once.
    void trainingSectionRequested();

private:
    void refresh();
    void refreshReplay();
    void select(const QUuid &id);
    void copyPGN(const QUuid &id);
    void confirmDelete(const QUuid &id);
    void practise(int ply);

    GameHistory &m_history;
    LichessController &m_session;
    Desktop &m_desktop;

    Filter m_filter = Filter::all;
    std::optional<QUuid> m_selected;
    bool m_followsNewest = true;
    std::optional<GameRecord> m_open; ///< the selected game, read from its file
    quint64 m_openChange = 0;
    QTimer m_nextGameTurn; ///< for opening a game that the history brings, in a turn of its own
    bool m_hasRefreshed = false;

    /// What the games of each filter add up to, kept from the first time it is shown until the games change.
    std::array<std::optional<HistoryFigures>, int(Filter::lichess) + 1> m_figures;

    Segmented *m_filterControl;
    HistoryStats *m_stats;
    GameList *m_list;
    QWidget *m_noSelection;
    GameReplayView *m_replay = nullptr;
    QWidget *m_games;
    QWidget *m_noGames;
};
