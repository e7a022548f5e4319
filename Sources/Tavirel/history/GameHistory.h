#pragma once

#include "history/BackgroundAnalysis.h"
#include "history/GameSummary.h"
#include "history/GamesFolder.h"
#include "platform/Observable.h"
#include "platform/WriteQueue.h"

#include <QHash>
#include <QSet>

#include <thread>

/// Every game ever saved. Their files are the truth; in memory there is a summary of each, and the whole record of a
/// game only while it is needed. It sees to it that each gets evaluated.
///
/// The folder is read on a thread of its own, so that nothing waits for years of games: until it has been, the
/// history holds the games saved since the start and those read so far. Records are written on another, so that
/// the window never waits for the disk. A record that cannot be written is kept whole and written again, every so
/// often and with every later write, until it is on the disk.
class GameHistory : public Observable
{
    Q_OBJECT

public:
    /// Starts reading the stored games, and queues those that lack evaluations as they come in.
    GameHistory(Scheduler &scheduler, ProcessLauncher &launcher,
                const QString &applicationSupport = Folders::applicationSupport(),
                const QString &cacheFolder = Folders::cache());
    ~GameHistory() override;

    /// Newest first as they are read; a game saved since the start goes to the top, whatever its date.
    const QList<GameSummary> &games() const { return m_games; }

    /// Whether the folder is still being read, so that more games may come.
    bool isReading() const { return !m_isRead; }

    /// Null if there is none; valid until the history changes.
    const GameSummary *find(const QUuid &id) const;
    bool contains(const QUuid &id) const { return find(id) != nullptr; }

    /// The whole game, from its file. Nothing if it is not listed, or its file is gone or damaged since.
    std::optional<GameRecord> record(const QUuid &id) const;

    /// Which change in this run made the game as it is listed, to tell whether it is still as it was when it was read;
    /// 0 for a game as its file had it at the start.
    quint64 changeOf(const QUuid &id) const { return m_changeOf.value(id); }

    /// Whether the game waits for its analysis or is under it.
    bool isAnalyzing(const QUuid &id) const { return m_analysis.contains(id); }

    const QString &folder() const { return m_folder.path(); }

    /// The derived summaries that make the next start quick.
    const QString &indexFile() const { return m_indexFile; }

    /// Adds the game, or replaces its earlier version, whose evaluations are kept if the moves are the same.
    /// The game is listed and analysed at once; `written`, if given, hears how its first write went.
    void save(GameRecord record, std::function<void(const Result<void> &)> written = {});

    /// Why the game is not on the disk yet, while its last write failed.
    std::optional<Error> saveFailure(const QUuid &id) const;
    /// The games whose last write failed, and why the latest of those failed.
    qsizetype unsavedCount() const;
    std::optional<Error> saveFailure() const { return m_lastSaveFailure; }

    /// Writes again at once every game that is not on the disk yet.
    void saveAgain();

    /// Waits, no longer than a few seconds, until the writes so far are done, and reports them. Whether they were.
    bool finishWrites();

    /// Why the game is still listed after the user deleted it, until it is deleted after all.
    std::optional<Error> removeFailure(const QUuid &id) const;

    /// Removes every file that holds the game, copies too. A game of which one cannot be removed stays listed, since
    /// it would be back at the next start.
    Result<void> remove(const QUuid &id);

private:
    /// What the reader has found so far.
    struct Reading
    {
        QList<GameSummary> games;         ///< all of them, newest first
        QList<QUuid> unanalysed;          ///< those of them that are new since the last reading and lack evaluations
        QMultiHash<QUuid, QString> files; ///< as in a batch
        QStringList skipped;              ///< as in a batch
        bool isLast = false;
    };

    void receive(Reading reading);
    QList<GameSummary> withChangesOfThisRun(const QList<GameSummary> &read) const;
    void storeEvals(const QUuid &id, const QList<std::optional<GameRecord::Eval>> &evals);
    void put(const GameRecord &record);
    void write(const GameRecord &record, std::function<void(const Result<void> &)> written = {});
    void writeDone(const QUuid &id, quint64 change, const Result<void> &written);

    GamesFolder m_folder;
    QString m_indexFile;
    QList<GameSummary> m_games;
    qsizetype m_savedCount = 0; ///< the first games, saved since the start; the others are sorted by date
    qsizetype m_readCount = 0;  ///< of games in the last reading

    // What is kept of a game for this run alone, apart from the summaries.
    QMultiHash<QUuid, QString> m_files; ///< of the games whose files are not named by their id, copies among them
    QHash<QUuid, quint64> m_changeOf;   ///< of the games saved or analysed in this run

    /// A record that is not on the disk yet, kept whole until a write of it succeeds.
    struct Unwritten
    {
        GameRecord record;
        quint64 change = 0;     ///< the one that is being written or was last tried
        bool isWriting = false; ///< whether a write of that change is under way
        std::optional<Error> failure;
    };
    QHash<QUuid, Unwritten> m_unwritten;
    std::optional<Error> m_lastSaveFailure;
    QHash<QUuid, Error> m_removeFailures;
    Scheduler &m_scheduler;
    Task m_retry;

    /// The games saved, analysed or removed while the folder is read, whose files are no longer what counts.
    QSet<QUuid> m_touched;
    QSet<QUuid> m_removed; ///< of those, the ones removed, whose copies the reader may still come to
    quint64 m_changes = 0;
    bool m_isRead = false;

    BackgroundAnalysis m_analysis;
    WriteQueue m_writes;
    std::jthread m_reader; ///< last, so that it is stopped before anything else goes
};
