/*
 * Answers requests for evaluations from the cache, from the rules for finished games, or from an
 * engine that searches one position at a time. The front of the queue stays there while it is
 * served; finish removes it, starts the next and then reports the result.
 */
#include "session/PositionAnalyser.h"

#include "platform/Tr.h"
#include "session/SessionLog.h"

namespace {

constexpr auto searchTime = 500ms;

} // namespace

PositionAnalyser::PositionAnalyser(ProcessLauncher &launcher, Scheduler &scheduler, AnalysisCache &cache,
                                   const SessionLog &log)
    : m_launcher(launcher)
    , m_scheduler(scheduler)
    , m_cache(cache)
    , m_log(log)
{}

Task PositionAnalyser::analyze(const ChessPosition &position, Callback<PositionEval> done)
{
    // Even a known result comes through the scheduler, so done does not run before analyze has
    // returned.
    if (const auto eval = known(position))
        return m_scheduler.after(0ms, [done = std::move(done), eval = *eval] { done(eval); });

    const Reply<PositionEval> reply(std::move(done));
    m_queue.push_back({position, reply});
    // With more than one entry a search is already under way, and finish will get to this one.
    if (m_queue.size() == 1)
        serveNext();
    return reply.task();
}

std::optional<PositionEval> PositionAnalyser::known(const ChessPosition &position) const
{
    const auto cached = m_cache.constFind(position.fen());
    return cached == m_cache.cend() ? PositionEval::ofFinalPosition(position) : *cached;
}

void PositionAnalyser::serveNext()
{
    const ChessPosition &position = m_queue.front().position;
    // Looked up again, because an earlier request for the same position may have filled the cache
    // meanwhile. It also comes before the failure check, so known positions are still answered
    // after the engine has failed.
    if (const auto eval = known(position)) {
        m_serving = m_scheduler.after(0ms, [this, eval = *eval] { finish(eval); });
        return;
    }
    if (m_failure) {
        m_serving = m_scheduler.after(0ms, [this] { finish(*m_failure); });
        return;
    }

    if (!m_engine)
        m_engine = std::make_unique<UCIEngine>(LocalEngine::analysis(), m_launcher, m_scheduler);
    const QString fen = position.fen();
    m_serving = m_engine->evaluate(fen, position.whiteToMove, searchTime, [this, fen](Result<EngineScore> score) {
        if (score)
            return finish(*m_cache.insert(fen, PositionEval::fromScore(*score)));
        m_log.error(Tr::tr("Bewertung fehlgeschlagen: %1").arg(score.error().message));
        m_engine.reset();
        m_failure = score.error();
        finish(score.error());
    });
}

void PositionAnalyser::finish(Result<PositionEval> result)
{
    // Copied out before the pop destroys it, and called last, so that a callback that asks for
    // another position finds the queue in order.
    const Reply<PositionEval> reply = m_queue.front().reply;
    m_queue.pop_front();
    if (!m_queue.empty())
        serveNext();
    reply(std::move(result));
}
