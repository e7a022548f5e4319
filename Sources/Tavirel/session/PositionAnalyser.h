#pragma once

#include "chess/UCIEngine.h"

#include <QHash>

class SessionLog;

/// Evaluations by FEN. It outlasts the games, so no position is searched twice in a run.
using AnalysisCache = QHash<QString, PositionEval>;

/// Evaluates positions one after the other with one engine, started on first need. An engine that has failed is not
/// tried again: every later request fails at once, so that it does not hold up one move after the other.
class PositionAnalyser
{
public:
    PositionAnalyser(ProcessLauncher &launcher, Scheduler &scheduler, AnalysisCache &cache, const SessionLog &log);

    /// A position that needs no search does not wait for those that do. Failures are logged here.
    Task analyze(const ChessPosition &position, Callback<PositionEval> done);

private:
    struct Request
    {
        ChessPosition position;
        Reply<PositionEval> reply;
    };

    std::optional<PositionEval> known(const ChessPosition &position) const;
    void serveNext();
    void finish(Result<PositionEval> result);

    ProcessLauncher &m_launcher;
    Scheduler &m_scheduler;
    AnalysisCache &m_cache;
    const SessionLog &m_log;

    std::unique_ptr<UCIEngine> m_engine;
    std::optional<Error> m_failure;
    std::deque<Request> m_queue; ///< the first one is being served
    Task m_serving;
};
