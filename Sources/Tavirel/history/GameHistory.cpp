#include "history/GameHistory.h"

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

GameHistory::GameHistory(Scheduler &scheduler, ProcessLauncher &launcher, const QString &applicationSupport)
    : m_folder(applicationSupport)
    , m_records(m_folder.load())
    , m_analysis(scheduler, launcher)
{
    connect(&m_analysis, &BackgroundAnalysis::evaluated, this, &GameHistory::storeEvals);
    connect(&m_analysis, &BackgroundAnalysis::failed, this, [this](const Error &error) {
        systemLog("Analyse fehlgeschlagen: " + error.message);
        emit changed();
    });

    // Where a copied file repeats an id, the id stands for the first record that has it.
    for (const GameRecord &record : std::as_const(m_records)) {
        if (!record.hasCompleteEvals() && find(record.id) == &record)
            m_analysis.enqueue(record);
    }
}

const GameRecord *GameHistory::find(const QUuid &id) const
{
    const auto found = std::ranges::find(m_records, id, &GameRecord::id);
    return found == m_records.end() ? nullptr : &*found;
}

Result<void> GameHistory::save(GameRecord record)
{
    const auto earlier = std::ranges::find(m_records, record.id, &GameRecord::id);
    if (earlier == m_records.end()) {
        m_records.prepend(record);
    } else {
        if (earlier->moves == record.moves)
            fillMissingEvals(record, *earlier);
        *earlier = record;
    }

    if (record.hasCompleteEvals())
        m_analysis.withdraw(record.id);
    else
        m_analysis.enqueue(record);

    emit changed();
    return write(record);
}

void GameHistory::remove(const QUuid &id)
{
    m_analysis.withdraw(id);
    m_folder.remove(id);
    m_records.removeIf([id](const GameRecord &record) { return record.id == id; });
    emit changed();
}

void GameHistory::storeEvals(const QUuid &id, const QList<std::optional<GameRecord::Eval>> &evals)
{
    // A record that is removed is withdrawn from the analysis too, so this one is still here.
    GameRecord &record = *std::ranges::find(m_records, id, &GameRecord::id);
    record.evals = evals;
    std::ignore = write(record);
    emit changed();
}

Result<void> GameHistory::write(const GameRecord &record) const
{
    Result<void> written = m_folder.write(record);
    if (!written)
        systemLog("Partie konnte nicht gespeichert werden: " + written.error().message);
    return written;
}
