#include "history/GameHistory.h"

#include "history/GameIndex.h"
#include "platform/SystemLog.h"

namespace {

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
    , m_analysis(scheduler, launcher, [this](const QUuid &id) { return record(id); })
{
    connect(&m_analysis, &BackgroundAnalysis::evaluated, this, &GameHistory::storeEvals);
    connect(&m_analysis, &BackgroundAnalysis::failed, this, [this](const Error &error) {
        systemLog("Analyse fehlgeschlagen: " + error.message);
        emit changed();
    });

    const auto deliver = [this](GamesFolder::Batch batch) {
        QMetaObject::invokeMethod(
            this, [this, batch = std::move(batch)]() mutable { receive(std::move(batch)); }, Qt::QueuedConnection);
    };
    m_reader = std::jthread(&GamesFolder::scan, m_folder.path(), m_indexFile, QDateTime::currentDateTimeUtc(), deliver);
}

GameHistory::~GameHistory() = default;

const GameSummary *GameHistory::find(const QUuid &id) const
{
    const auto found = std::ranges::find(m_games, id, &GameSummary::id);
    return found == m_games.end() ? nullptr : &*found;
}

std::optional<GameRecord> GameHistory::record(const QUuid &id) const
{
    if (const auto unwritten = m_unwritten.constFind(id); unwritten != m_unwritten.constEnd())
        return *unwritten;
    // While the folder is read, a game that is not listed yet may still have its file.
    const GameSummary *game = find(id);
    if (!game && isReading())
        return m_folder.read(GameSummary{.id = id});
    return game ? m_folder.read(*game) : std::nullopt;
}

void GameHistory::receive(GamesFolder::Batch batch)
{
    for (const QString &line : std::as_const(batch.skipped))
        systemLog(line);

    // A copy of a removed game that the reader comes to only now goes the way of the others.
    for (const GameSummary &game : std::as_const(batch.games)) {
        if (m_removed.contains(game.id))
            std::ignore = m_folder.remove(game);
    }
    // What was saved or removed since the start counts, not what its file said when the reader came to it.
    batch.games.removeIf([this](const GameSummary &game) { return m_touched.contains(game.id); });
    const qsizetype firstNew = m_games.size();
    m_games << batch.games;
    std::ranges::stable_sort(m_games.begin() + m_savedCount, m_games.end(), std::greater(), &GameSummary::date);
    m_isRead = batch.isLast;
    if (m_isRead) {
        m_touched.clear();
        m_removed.clear();
    }

    // Newest first. Where a copied file repeats an id, the id stands for the first record that has it.
    QSet<QUuid> incomplete;
    for (const GameSummary &game : std::as_const(batch.games)) {
        if (!game.hasCompleteEvals)
            incomplete.insert(game.id);
    }
    QSet<QUuid> seen;
    for (qsizetype index = 0; index < m_games.size() && !incomplete.isEmpty(); ++index) {
        const GameSummary &game = m_games[index];
        if (!seen.contains(game.id) && !game.hasCompleteEvals && incomplete.contains(game.id))
            m_analysis.enqueue(game.id);
        seen.insert(game.id);
    }
    if (m_games.size() != firstNew || m_isRead)
        emit changed();
}

Result<void> GameHistory::save(GameRecord record)
{
    if (const auto earlier = this->record(record.id); earlier && earlier->moves == record.moves)
        fillMissingEvals(record, *earlier);
    if (isReading())
        m_touched.insert(record.id);
    put(record);

    if (record.hasCompleteEvals())
        m_analysis.withdraw(record.id);
    else
        m_analysis.enqueue(record);

    const Result<void> written = write(record);
    emit changed();
    return written;
}

Result<void> GameHistory::remove(const QUuid &id)
{
    // Every file that holds the game goes, or a copy of it would bring it back at the next start. What cannot be
    // removed stays listed.
    std::optional<Error> failure;
    if (const Result<void> removed = m_folder.remove(GameSummary{.id = id}); !removed)
        failure = removed.error();
    for (qsizetype index = m_games.size() - 1; index >= 0; --index) {
        if (m_games[index].id != id)
            continue;
        if (const Result<void> removed = m_folder.remove(m_games[index]); !removed) {
            failure = removed.error();
            continue;
        }
        m_games.removeAt(index);
        m_savedCount -= index < m_savedCount ? 1 : 0;
    }
    if (failure) {
        systemLog("Partie konnte nicht gelöscht werden: " + failure->message);
        emit changed();
        return *failure;
    }
    if (isReading()) {
        m_touched.insert(id);
        m_removed.insert(id);
    }
    m_analysis.withdraw(id);
    m_unwritten.remove(id);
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
    std::ignore = write(*stored);
    emit changed();
}

// In place of its earlier version, or at the top.
void GameHistory::put(const GameRecord &record)
{
    GameSummary game = GameSummary::of(record);
    game.version = ++m_changes;
    const auto earlier = std::ranges::find(m_games, record.id, &GameSummary::id);
    if (earlier == m_games.end()) {
        m_games.prepend(game);
        ++m_savedCount;
    } else {
        *earlier = game;
    }
}

Result<void> GameHistory::write(const GameRecord &record)
{
    Result<void> written = m_folder.write(record);
    if (written) {
        m_unwritten.remove(record.id);
    } else {
        m_unwritten.insert(record.id, record);
        systemLog("Partie konnte nicht gespeichert werden: " + written.error().message);
    }
    return written;
}
