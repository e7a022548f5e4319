#pragma once

#include "chess/UCIEngine.h"
#include "history/GameRecord.h"

#include <QSet>

/// Fills in the missing evaluations of one record after another, first come first served. One engine serves them all:
/// it starts at the first position that needs it and is gone when nothing is left to do. Only the record under way is
/// held whole; it is fetched when its turn comes.
class BackgroundAnalysis : public QObject
{
    Q_OBJECT

public:
    /// Gives the record as it is stored now, or nothing if it is gone.
    using Loader = std::function<std::optional<GameRecord>(const QUuid &id)>;

    BackgroundAnalysis(Scheduler &scheduler, ProcessLauncher &launcher, Loader load);

    /// A record that is queued already keeps its place.
    void enqueue(const QUuid &id);

    /// The same for a record just saved: if it is under way and has other moves now, it starts over.
    void enqueue(const GameRecord &record);

    void withdraw(const QUuid &id);

    /// Whether the record waits or is under way.
    bool contains(const QUuid &id) const { return m_queued.contains(id); }

signals:
    /// One of these two follows when a record has had its turn and left the queue. A failure keeps nothing.
    void evaluated(const QUuid &id, const QList<std::optional<GameRecord::Eval>> &evals);
    void failed(const Error &error);

private:
    void beginSoon();
    void begin();
    void fillFrom(qsizetype first);
    void askEngine(qsizetype index);
    GameRecord takeFirst();

    Scheduler &m_scheduler;
    ProcessLauncher &m_launcher;
    Loader m_load;
    std::unique_ptr<UCIEngine> m_engine;

    QList<QUuid> m_queue; ///< the first is under way
    QSet<QUuid> m_queued;
    std::optional<GameRecord> m_current; ///< a working copy of the first, once it is under way
    QList<ChessPosition> m_positions;    ///< of the first
    Task m_step;
};
