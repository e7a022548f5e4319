#pragma once

#include "chess/UCIEngine.h"
#include "history/GameRecord.h"

/// Fills in the missing evaluations of one record after another, first come first served. One engine serves them all:
/// it starts at the first position that needs it and is gone when nothing is left to do.
class BackgroundAnalysis : public QObject
{
    Q_OBJECT

public:
    BackgroundAnalysis(Scheduler &scheduler, ProcessLauncher &launcher);

    /// A record that is queued already keeps its place. If it is under way and has other moves now, it starts over.
    void enqueue(const GameRecord &record);
    void withdraw(const QUuid &id);

    /// Whether the record waits or is under way.
    bool contains(const QUuid &id) const;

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
    std::unique_ptr<UCIEngine> m_engine;

    QList<GameRecord> m_queue;        ///< working copies; the first is under way
    QList<ChessPosition> m_positions; ///< of the first
    Task m_step;
};
