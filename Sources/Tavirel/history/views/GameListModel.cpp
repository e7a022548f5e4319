#include "history/views/GameListModel.h"

#include "platform/Tr.h"
#include "ui/Text.h"

GameListModel::GameListModel(const GameHistory &history, QObject *parent)
    : QAbstractListModel(parent)
    , m_history(history)
{}

void GameListModel::setGames(QList<GameSummary> games)
{
    // Most changes are a finished analysis, which must not cost the user their place in the list. Both lists are read
    // as constant, since a write access would copy the games that they share with the history.
    if (std::ranges::equal(std::as_const(games), std::as_const(m_games), {}, &GameSummary::id, &GameSummary::id)) {
        m_games = std::move(games);
        if (!m_games.isEmpty())
            emit dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    beginResetModel();
    m_games = std::move(games);
    endResetModel();
}

QModelIndex GameListModel::indexOf(const QUuid &id) const
{
    return index(std::ranges::find(m_games, id, &GameSummary::id) - m_games.begin());
}

// The view asks for the index of every row each time it lays them out, which with years of games adds up.
QModelIndex GameListModel::index(int row, int column, const QModelIndex &parent) const
{
    const bool isListed = row >= 0 && row < m_games.size() && column == 0 && !parent.isValid();
    return isListed ? createIndex(row, column) : QModelIndex();
}

int GameListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_games.size());
}

QVariant GameListModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DisplayRole)
        return shownName(game(index).opponent);
    if (role == Qt::AccessibleTextRole)
        return row(index).description();
    return {};
}

QString GameListModel::problem(const QModelIndex &index) const
{
    const QUuid &id = game(index).id;
    if (const auto failure = m_history.removeFailure(id))
        return Tr::tr("Nicht gelöscht: %1").arg(failure->message);
    if (const auto failure = m_history.saveFailure(id))
        return Tr::tr("Noch nicht gespeichert: %1").arg(failure->message);
    return {};
}
