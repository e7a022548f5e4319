#pragma once

#include "chess/UCIEngine.h"
#include "platform/Observable.h"

/// The strengths that the Stockfish of this computer can play, as it announces them itself. A packaged Stockfish may
/// offer less than the program's table, and plays the nearest strength it has in place of the others.
class StockfishRange : public Observable
{
public:
    StockfishRange(ProcessLauncher &launcher, Scheduler &scheduler);

    /// Nothing while the engine has not told, or if it cannot.
    std::optional<UCIOutput::EloRange> range() const { return m_range; }

    /// Asks the engine, once in a run, in a short dialogue of its own. A missing or silent engine leaves it untold.
    void learn();

private:
    void finish();

    ProcessLauncher &m_launcher;
    Scheduler &m_scheduler;
    bool m_asked = false;
    std::unique_ptr<UCIEngine> m_engine;
    Task m_greeting;
    std::optional<UCIOutput::EloRange> m_range;
};
