#include "history/BackgroundAnalysis.h"

namespace {

constexpr auto timePerPosition = 300ms;

} // namespace

BackgroundAnalysis::BackgroundAnalysis(Scheduler &scheduler, ProcessLauncher &launcher)
    : m_scheduler(scheduler)
    , m_launcher(launcher)
{}

void BackgroundAnalysis::enqueue(const GameRecord &record)
{
    const auto queued = std::ranges::find(m_queue, record.id, &GameRecord::id);
    if (queued == m_queue.end()) {
        m_queue << record;
        if (m_queue.size() == 1)
            beginSoon();
    } else if (queued != m_queue.begin() || m_positions.isEmpty()) {
        *queued = record;
    } else if (queued->moves != record.moves) {
        *queued = record;
        beginSoon();
    }
}

void BackgroundAnalysis::withdraw(const QUuid &id)
{
    if (!m_queue.isEmpty() && m_queue.first().id == id)
        beginSoon();
    m_queue.removeIf([&](const GameRecord &record) { return record.id == id; });
}

bool BackgroundAnalysis::contains(const QUuid &id) const
{
    return std::ranges::find(m_queue, id, &GameRecord::id) != m_queue.end();
}

// Also drops the search that may be running, whose answer belongs to what was first in the queue until now.
void BackgroundAnalysis::beginSoon()
{
    m_positions.clear();
    m_step = m_scheduler.after(0ms, [this] { begin(); });
}

void BackgroundAnalysis::begin()
{
    if (m_queue.isEmpty()) {
        m_engine.reset();
        return;
    }
    GameRecord &record = m_queue.first();
    m_positions = record.positions();
    record.evals.resize(std::max(record.evals.size(), m_positions.size()));
    fillFrom(0);
}

void BackgroundAnalysis::fillFrom(qsizetype first)
{
    auto &evals = m_queue.first().evals;
    for (qsizetype index = first; index < m_positions.size(); ++index) {
        if (!evals[index])
            evals[index] = PositionEval::ofFinalPosition(m_positions[index]);
        if (!evals[index])
            return askEngine(index);
    }
    const GameRecord record = takeFirst();
    emit evaluated(record.id, record.evals);
}

void BackgroundAnalysis::askEngine(qsizetype index)
{
    if (!m_engine)
        m_engine = std::make_unique<UCIEngine>(LocalEngine::analysis(), m_launcher, m_scheduler);

    const auto receive = [this, index](const Result<EngineScore> &score) {
        if (score) {
            m_queue.first().evals[index] = PositionEval::fromScore(*score);
            return fillFrom(index + 1);
        }
        m_engine.reset();
        takeFirst();
        emit failed(score.error());
    };
    const ChessPosition &position = m_positions[index];
    m_step = m_engine->evaluate(position.fen(), position.whiteToMove, timePerPosition, receive);
}

GameRecord BackgroundAnalysis::takeFirst()
{
    beginSoon();
    return m_queue.takeFirst();
}
