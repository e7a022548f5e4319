#pragma once

#include <QAbstractListModel>
#include <QDateTime>

#include <deque>

struct LogEntry
{
    enum class Kind { tx, rx, info, error };

    QDateTime date;
    Kind kind = Kind::info;
    QString source;
    QString text; ///< may span several lines

    /// Local time, to the millisecond.
    QString time() const;
    QString symbol() const;

    /// "14:03:07.250 • [BLE] Suche gestartet"
    QString line() const;
};

/// The latest traffic and events, oldest first, in memory only. It is a model of its own, so that an entry touches
/// only the view that lists it.
class DeveloperLog : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int capacity = 3000;

    const std::deque<LogEntry> &entries() const { return m_entries; }

    /// A full log drops its oldest entry.
    void append(LogEntry entry);
    void clear();

    QString asText() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::deque<LogEntry> m_entries;
};
