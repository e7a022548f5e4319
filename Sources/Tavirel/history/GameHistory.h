#pragma once

#include "history/BackgroundAnalysis.h"
#include "history/GamesFolder.h"
#include "platform/Observable.h"

/// Every game ever saved, in memory and on disk. It sees to it that each gets evaluated.
class GameHistory : public Observable
{
    Q_OBJECT

public:
    /// Loads the stored games and queues those that lack evaluations.
    GameHistory(Scheduler &scheduler, ProcessLauncher &launcher,
                const QString &applicationSupport = Folders::applicationSupport());

    /// Loaded newest first; a game saved since then goes to the top, whatever its date.
    const QList<GameRecord> &records() const { return m_records; }

    /// Null if there is none; valid until the history changes.
    const GameRecord *find(const QUuid &id) const;

    /// Whether the game waits for its analysis or is under it.
    bool isAnalyzing(const QUuid &id) const { return m_analysis.contains(id); }

    const QString &folder() const { return m_folder.path(); }

    /// Adds the game, or replaces its earlier version, whose evaluations are kept if the moves are the same.
    /// The game is listed and analysed even when its file could not be written.
    Result<void> save(GameRecord record);

    void remove(const QUuid &id);

private:
    void storeEvals(const QUuid &id, const QList<std::optional<GameRecord::Eval>> &evals);
    Result<void> write(const GameRecord &record) const;

    GamesFolder m_folder;
    QList<GameRecord> m_records;
    BackgroundAnalysis m_analysis;
};
