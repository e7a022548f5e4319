#include "history/GameHistory.h"

#include "history/GameIndex.h"
#include "platform/Memory.h"
#include "platform/SystemLog.h"

namespace {

// Space is freed by the user, or by whatever filled the disk; every so often is soon enough to notice.
constexpr auto retryInterval = std::chrono::seconds(15);
// Deleting a game waits for its writes, so that none of them brings its file back.
constexpr auto patienceForWrites = std::chrono::seconds(3);

/// For two versions of a game with the same moves.
void fillMissingEvals(GameRecord &record, const GameRecord &earlier)
{
    record.evals.resize(record.moves.size() + 1);
    for (qsizetype position = 0; position < record.evals.size(); ++position) {
        if (!record.evals[position])
            record.evals[position] = earlier.evalAt(position);
    }
}

} // namespace

GameHistory::GameHistory(Scheduler &scheduler, ProcessLauncher &launcher, const QString &applicationSupport,
                         const QString &cacheFolder)
    : m_folder(applicationSupport)
    , m_indexFile(GameIndex::fileFor(cacheFolder, m_folder.path()))
    , m_scheduler(scheduler)
    , m_analysis(scheduler, launcher, [this](const QUuid &id) { return record(id); })
{
    connect(&m_analysis, &BackgroundAnalysis::evaluated, this, &GameHistory::storeEvals);
    connect(&m_analysis, &BackgroundAnalysis::failed, this, [this](const Error &error) {
        systemLog("Analyse fehlgeschlagen: " + error.message);
        emit changed();
    });

    // The reader keeps what it has found in order and hands over the whole list, which the window only has to take:
    // to merge each batch into years of games is work for the reader's thread.
    auto isTaken = std::make_shared<std::atomic_bool>(true);
    auto deliver = [this, isTaken](GamesFolder::Batch batch) {
        *isTaken = false;
        Reading reading{.games = std::move(batch.games),
                        .unanalysed = std::move(batch.unanalysed),
                        .files = std::move(batch.files),
                        .skipped = std::move(batch.skipped),
                        .isLast = batch.isLast};
        QMetaObject::invokeMethod(
            this,
            [this, isTaken, reading = std::move(reading)]() mutable {
                receive(std::move(reading));
                *isTaken = true;
            },
            Qt::QueuedConnection);
    };
    // The reading hands over ever larger lists of games, each of which replaces the one before.
    returnLargeBlocksWhenFreed();
    m_reader = std::jthread([folder = m_folder.path(), index = m_indexFile, startedAt = QDateTime::currentDateTimeUtc(),
                             deliver = std::move(deliver), isTaken](const std::stop_token &stop) {
        GamesFolder::scan(stop, folder, index, startedAt, deliver, [&] { return bool(*isTaken); });
        // What the reading took on the way, which is many times what it keeps.
        returnFreedMemory();
    });
}

GameHistory::~GameHistory()
{
    // The last chance for a game that could not be written so far. The queue finishes the writes as it goes, and
    // reports none: whoever would have heard of them may be gone.
    saveAgain();
}

const GameSummary *GameHistory::find(const QUuid &id) const
{
    const auto found = std::ranges::find(m_games, id, &GameSummary::id);
    return found == m_games.end() ? nullptr : &*found;
}

std::optional<GameRecord> GameHistory::record(const QUuid &id) const
{
    if (const auto unwritten = m_unwritten.constFind(id); unwritten != m_unwritten.constEnd())
        return unwritten->record;
    // While the folder is read, a game that is not listed yet may still have its file.
    if (!isReading() && !contains(id))
        return std::nullopt;
    return m_folder.read(id, m_files.values(id));
}

void GameHistory::receive(Reading reading)
{
    for (const QString &line : std::as_const(reading.skipped))
        systemLog(line);

    // A copy of a removed game that the reader comes to only now goes the way of the others.
    for (const QUuid &id : std::as_const(m_removed)) {
        const QStringList copies = reading.files.values(id);
        if (const Result<void> removed = copies.isEmpty() ? Result<void>() : m_folder.remove(id, copies); !removed)
            systemLog("Kopie einer gelöschten Partie konnte nicht gelöscht werden: " + removed.error().message);
    }
    // Those of a game analysed in the meantime count too, or removing it later would leave them behind.
    for (const auto &[id, file] : reading.files.asKeyValueRange()) {
        if (!m_removed.contains(id))
            m_files.insert(id, file);
    }
    for (const QUuid &id : std::as_const(reading.unanalysed)) {
        if (!m_touched.contains(id))
            m_analysis.enqueue(id);
    }

    const bool isNew = reading.games.size() != std::exchange(m_readCount, reading.games.size());
    if (m_savedCount == 0 && m_touched.isEmpty())
        m_games = std::move(reading.games);
    else
        m_games = withChangesOfThisRun(reading.games);
    m_isRead = reading.isLast;
    if (m_isRead) {
        m_touched.clear();
        m_removed.clear();
    }
    if (isNew || m_isRead)
        emit changed();
}

// What was saved, analysed or removed since the start counts, not what its file said when the reader came to it.
QList<GameSummary> GameHistory::withChangesOfThisRun(const QList<GameSummary> &read) const
{
    // Where an id is listed more than once, as a copied file's can be, the change is that of its first listing.
    QHash<QUuid, qsizetype> changedAt;
    for (qsizetype index = m_savedCount; index < m_games.size(); ++index) {
        const QUuid &id = m_games[index].id;
        if (m_touched.contains(id) && !changedAt.contains(id))
            changedAt.insert(id, index);
    }
    QList<GameSummary> games;
    games.reserve(m_savedCount + read.size());
    games.append(m_games.first(m_savedCount));
    for (const GameSummary &game : read) {
        if (!m_touched.contains(game.id))
            games << game;
        else if (const auto at = changedAt.constFind(game.id); at != changedAt.constEnd()) {
            games << m_games[*at];
            changedAt.erase(at);
        }
    }
    return games;
}

void GameHistory::save(GameRecord record, std::function<void(const Result<void> &)> written)
{
    if (const auto earlier = this->record(record.id); earlier && earlier->moves == record.moves)
        fillMissingEvals(record, *earlier);
    put(record);

    if (record.hasCompleteEvals())
        m_analysis.withdraw(record.id);
    else
        m_analysis.enqueue(record);

    write(record, std::move(written));
    emit changed();
}

std::optional<Error> GameHistory::saveFailure(const QUuid &id) const
{
    const auto unwritten = m_unwritten.constFind(id);
    return unwritten == m_unwritten.constEnd() ? std::nullopt : unwritten->failure;
}

std::optional<Error> GameHistory::removeFailure(const QUuid &id) const
{
    const auto failure = m_removeFailures.constFind(id);
    return failure == m_removeFailures.constEnd() ? std::nullopt : std::optional(*failure);
}

qsizetype GameHistory::unsavedCount() const
{
    return std::ranges::count_if(m_unwritten, [](const Unwritten &unwritten) { return unwritten.failure.has_value(); });
}

void GameHistory::saveAgain()
{
    QList<GameRecord> failed;
    for (const Unwritten &unwritten : std::as_const(m_unwritten)) {
        if (unwritten.failure && !unwritten.isWriting)
            failed << unwritten.record;
    }
    for (const GameRecord &record : std::as_const(failed))
        write(record);
}

bool GameHistory::finishWrites()
{
    return m_writes.finish(patienceForWrites);
}

Result<void> GameHistory::remove(const QUuid &id)
{
    // Every file that holds the game goes, or a copy of it would bring it back at the next start. So would a write
    // of it that is still under way.
    finishWrites();
    const Result<void> removed = m_folder.remove(id, m_files.values(id));
    if (!removed) {
        systemLog("Partie konnte nicht gelöscht werden: " + removed.error().message);
        m_removeFailures.insert(id, removed.error());
        emit changed();
        return removed;
    }
    m_removeFailures.remove(id);
    if (isReading()) {
        m_touched.insert(id);
        m_removed.insert(id);
    }
    m_analysis.withdraw(id);
    m_unwritten.remove(id);
    m_files.remove(id);
    m_changeOf.remove(id);
    for (qsizetype index = m_games.size() - 1; index >= 0; --index) {
        if (m_games[index].id == id) {
            m_games.removeAt(index);
            m_savedCount -= index < m_savedCount ? 1 : 0;
        }
    }
    emit changed();
    return {};
}

void GameHistory::storeEvals(const QUuid &id, const QList<std::optional<GameRecord::Eval>> &evals)
{
    // The stored record as it is now, for it may have been saved again in the meantime.
    std::optional<GameRecord> stored = record(id);
    if (!stored) {
        systemLog("Analyse fehlgeschlagen: die Partie ist nicht mehr lesbar");
        emit changed();
        return;
    }
    stored->evals = evals;
    put(*stored);
    write(*stored);
    emit changed();
}

// In place of its earlier version, or at the top.
void GameHistory::put(const GameRecord &record)
{
    const GameSummary game = GameSummary::of(record);
    m_changeOf.insert(record.id, ++m_changes);
    if (isReading())
        m_touched.insert(record.id);
    const auto earlier = std::ranges::find(m_games, record.id, &GameSummary::id);
    if (earlier == m_games.end()) {
        m_games.prepend(game);
        ++m_savedCount;
    } else {
        *earlier = game;
    }
}

void GameHistory::write(const GameRecord &record, std::function<void(const Result<void> &)> written)
{
    const quint64 change = m_changeOf.value(record.id);
    Unwritten &unwritten = m_unwritten[record.id];
    unwritten.record = record;
    unwritten.change = change;
    unwritten.isWriting = true;
    m_writes.add([folder = m_folder, record] { return folder.write(record); },
                 [this, id = record.id, change, written = std::move(written)](const Result<void> &result) {
                     writeDone(id, change, result);
                     if (written)
                         written(result);
                 });
}

void GameHistory::writeDone(const QUuid &id, quint64 change, const Result<void> &written)
{
    // Gone since, or changed again, in which case the later write is the one that counts.
    const auto unwritten = m_unwritten.find(id);
    if (unwritten == m_unwritten.end() || unwritten->change != change)
        return;
    unwritten->isWriting = false;
    if (written) {
        m_unwritten.erase(unwritten);
        if (unsavedCount() == 0)
            m_lastSaveFailure.reset();
        // The disk has room again, it seems, for what could not be written before.
        saveAgain();
        emit changed();
        return;
    }
    if (unwritten->failure != written.error())
        systemLog("Partie konnte nicht gespeichert werden: " + written.error().message);
    unwritten->failure = written.error();
    m_lastSaveFailure = written.error();
    if (!m_retry.isPending())
        m_retry = m_scheduler.after(retryInterval, [this] { saveAgain(); });
    emit changed();
}
