#include "session/StockfishRange.h"

StockfishRange::StockfishRange(ProcessLauncher &launcher, Scheduler &scheduler)
    : m_launcher(launcher)
    , m_scheduler(scheduler)
{}

void StockfishRange::learn()
{
    if (std::exchange(m_asked, true))
        return;
    m_engine = std::make_unique<UCIEngine>(LocalEngine::stockfish(LocalEngine::stockfishElos.front()), m_launcher,
                                           m_scheduler);
    // The engine gives up by itself on a program that does not greet in time.
    m_greeting = m_engine->start([this](Result<void>) { finish(); });
}

void StockfishRange::finish()
{
    m_range = m_engine->eloRange();
    m_greeting = {};
    m_engine.reset();
    if (m_range)
        emit changed();
}
