#include "history/views/GameListModel.h"

#include "platform/OutsideText.h"

GameListModel::GameListModel(const GameHistory &history, QObject *parent)
    : QAbstractListModel(parent)
    , m_history(history)
{}

void GameListModel::setRecords(QList<GameRecord> records)
{
    // Most changes are a finished analysis, which must not cost the user their place in the list.
    if (std::ranges::equal(records, std::as_const(m_records), {}, &GameRecord::id, &GameRecord::id)) {
        m_records = std::move(records);
        if (!m_records.isEmpty())
            emit dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
}

QModelIndex GameListModel::indexOf(const QUuid &id) const
{
    return index(std::ranges::find(m_records, id, &GameRecord::id) - m_records.begin());
}

int GameListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant GameListModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DisplayRole)
        return OutsideText::shown(record(index).opponent);
    if (role == Qt::AccessibleTextRole)
        return row(index).description();
    return {};
}
