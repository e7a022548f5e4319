/*
 * Works through a queue of records in steps: begin() loads the first, fillFrom() fills its gaps
 * until a position needs the engine, and askEngine() returns to fillFrom() with the answer.
 * takeFirst() ends a record's turn and schedules begin() for the next. m_queue and m_queued hold
 * the same ids, one for the order and one for quick lookup, so they must change together.
 */
#include "history/BackgroundAnalysis.h"

namespace {

constexpr auto timePerPosition = 300ms;

} // namespace

BackgroundAnalysis::BackgroundAnalysis(Scheduler &scheduler, ProcessLauncher &launcher, Loader load)
    : m_scheduler(scheduler)
    , m_launcher(launcher)
    , m_load(std::move(load))
{}

void BackgroundAnalysis::enqueue(const QUuid &id)
{
    if (m_queued.contains(id))
        return;
    m_queue << id;
    m_queued.insert(id);
    // If others were queued before, a turn is already under way or scheduled, and its end leads to
    // the next.
    if (m_queue.size() == 1)
        beginSoon();
}

void BackgroundAnalysis::enqueue(const GameRecord &record)
{
    if (m_current && m_current->id == record.id && m_current->moves != record.moves)
        beginSoon();
    enqueue(record.id);
}

void BackgroundAnalysis::withdraw(const QUuid &id)
{
    if (!m_queued.remove(id))
        return;
    // Compared before the id leaves the queue; begin() looks at the queue only when it runs.
    if (m_queue.first() == id)
        beginSoon();
    m_queue.removeOne(id);
}

// Also drops the search that may be running, whose answer belongs to what was first in the queue until now.
void BackgroundAnalysis::beginSoon()
{
    m_current.reset();
    m_positions.clear();
    m_step = m_scheduler.after(0ms, [this] { begin(); });
}

void BackgroundAnalysis::begin()
{
    if (m_queue.isEmpty()) {
        m_engine.reset();
        return;
    }
    m_current = m_load(m_queue.first());
    if (!m_current) {
        m_queued.remove(m_queue.takeFirst());
        beginSoon();
        emit failed(Error{"Die Partie ist nicht mehr lesbar"});
        return;
    }
    m_positions = m_current->positions();
    // Room for an evaluation of each position, since fillFrom() uses one index for both lists.
    m_current->evals.resize(std::max(m_current->evals.size(), m_positions.size()));
    fillFrom(0);
}

void BackgroundAnalysis::fillFrom(qsizetype first)
{
    auto &evals = m_current->evals;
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
            m_current->evals[index] = PositionEval::fromScore(*score);
            return fillFrom(index + 1);
        }
        // The next record that needs an engine starts a new one.
        m_engine.reset();
        takeFirst();
        emit failed(score.error());
    };
    const ChessPosition &position = m_positions[index];
    m_step = m_engine->evaluate(position.fen(), position.whiteToMove, timePerPosition, receive);
}

GameRecord BackgroundAnalysis::takeFirst()
{
    // Moved out before beginSoon() resets m_current.
    GameRecord record = std::move(*m_current);
    m_queued.remove(m_queue.takeFirst());
    beginSoon();
    return record;
}
