/*
 * Keeps log entries in a bounded list model, where the views and asText() both take their text
 * from LogEntry::line(), and where each change is wrapped in the model's begin and end calls so
 * that attached views stay in step.
 */
#include "board/DeveloperLog.h"

#include "platform/OutsideText.h"

QString LogEntry::time() const
{
    return date.toLocalTime().time().toString("HH:mm:ss.zzz");
}

QString LogEntry::symbol() const
{
    switch (kind) {
    case Kind::tx:
        return "→";
    case Kind::rx:
        return "←";
    case Kind::info:
        return "•";
    case Kind::error:
        return "!";
    }
    Q_UNREACHABLE();
}

QString LogEntry::line() const
{
    return QString("%1 %2 [%3] %4").arg(time(), symbol(), source, text);
}

void DeveloperLog::append(LogEntry entry)
{
    // Entries carry names and answers from outside, and the console lays out every one it shows.
    entry.text = OutsideText::shown(entry.text, OutsideText::paragraphLength);
    // With 3000 entries held, row 0 goes first as a change of its own, so the views never see more
    // than `capacity` rows.
    if (rowCount() == capacity) {
        beginRemoveRows({}, 0, 0);
        m_entries.pop_front();
        endRemoveRows();
    }
    beginInsertRows({}, rowCount(), rowCount());
    m_entries.push_back(std::move(entry));
    endInsertRows();
}

void DeveloperLog::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

QString DeveloperLog::asText() const
{
    QStringList lines;
    for (const LogEntry &entry : m_entries)
        lines.append(entry.line());
    return lines.join('\n');
}

int DeveloperLog::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is an entry, which has no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant DeveloperLog::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return m_entries[index.row()].line();
}
