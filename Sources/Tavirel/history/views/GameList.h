#pragma once

#include "history/views/GameListModel.h"

#include <QListView>
#include <QTimer>

/// The list of games. It highlights the game it is told to, and reports what the user asks for.
class GameList : public QListView
{
    Q_OBJECT

public:
    explicit GameList(const GameHistory &history);

    /// No row is highlighted if the selected game is not among the records.
    void showGames(QList<GameSummary> games, std::optional<QUuid> selected);

signals:
    void chosen(const QUuid &id);
    void copyRequested(const QUuid &id);
    void deleteRequested(const QUuid &id);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRegion spinningRows() const;

    GameListModel *m_model;
    QPersistentModelIndex m_menuRow;
    QTimer m_nextFrame;
    bool m_isUpdating = false;
};
