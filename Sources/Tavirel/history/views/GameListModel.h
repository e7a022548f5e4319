#pragma once

#include "history/GameHistory.h"
#include "history/views/HistoryRow.h"

#include <QAbstractListModel>

/// The games that the list shows. A row is worked out only when it comes into view.
class GameListModel : public QAbstractListModel
{
public:
    GameListModel(const GameHistory &history, QObject *parent);

    void setGames(QList<GameSummary> games);

    const GameSummary &game(const QModelIndex &index) const { return m_games[index.row()]; }
    bool isAnalyzing(const QModelIndex &index) const { return m_history.isAnalyzing(game(index).id); }
    HistoryRow row(const QModelIndex &index) const { return {game(index), isAnalyzing(index), problem(index)}; }

    /// What went wrong with the game's file, while it matters: it is not saved, or it was not deleted.
    QString problem(const QModelIndex &index) const;

    /// Not valid if that game is not listed.
    QModelIndex indexOf(const QUuid &id) const;

    QModelIndex index(int row, int column = 0, const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    const GameHistory &m_history;
    QList<GameSummary> m_games;
};
