#pragma once

#include "chess/Evaluation.h"
#include "chess/LocalEngine.h"
#include "chess/UCIOutput.h"
#include "platform/ChildProcess.h"
#include "platform/Scheduler.h"

#include <deque>

/// One engine process, spoken to over UCI.
///
/// Requests are served strictly in order, each with its own answer. One whose task was dropped is skipped, or runs
/// out unheard if the engine is already at it. Once the process has failed, every request fails with that reason.
/// A search that runs well past its time is stopped; an engine that gives no move even then, keeps any other request
/// waiting too long, or reports an error, has failed too, and is ended. Ending an engine first tells it to quit.
/// The engine may be destroyed at any time, also from a callback; no callback runs after that.
class UCIEngine : public QObject
{
public:
    /// Launches the process and opens the dialogue; requests can be made at once.
    UCIEngine(LocalEngine kind, ProcessLauncher &launcher, Scheduler &scheduler);
    ~UCIEngine() override;

    /// Reports when the engine is ready to play, or why it never will be.
    Task start(Callback<void> done);

    Task evaluate(const QString &fen, bool whiteToMove, Scheduler::Duration movetime, Callback<EngineScore> done);

    /// The engine's move after `moves`, as it wrote it: it may be "(none)" or not legal at all. Without `startFEN` the
    /// game began in the standard position. Only a Stockfish with a time limit heeds `searchMoves`.
    Task bestMove(const std::optional<QString> &startFEN, const QStringList &moves, const QStringList &searchMoves,
                  Callback<QString> done);

    /// Ends the process. Requests still waiting fail.
    void shutdown();

    /// The strengths the engine offers, once it has greeted; nothing if it has no UCI_Elo option.
    std::optional<UCIOutput::EloRange> eloRange() const { return m_eloRange; }

private:
    /// Commands, and what the engine prints in return up to the line that begins with `lastLine`, which must come
    /// within `patience`.
    struct Exchange
    {
        QStringList commands;
        QString lastLine;
        Scheduler::Duration patience;
        Reply<QStringList> reply;
    };

    struct Search
    {
        QString command;
        Scheduler::Duration patience;
    };

    Task exchange(QStringList commands, QString lastLine, Scheduler::Duration patience, Callback<QStringList> done);
    QStringList optionCommands() const;
    Search goCommand(const QStringList &searchMoves) const;
    Result<QString> chooseMove(const QStringList &output) const;

    void serveSoon();
    void serveNext();
    void overrun();
    void receive(const QString &line);
    void finishExchange(Result<QStringList> output);
    void fail(const QString &reason);

    const LocalEngine m_kind;
    Scheduler &m_scheduler;
    std::unique_ptr<ChildProcess> m_process;
    std::optional<Error> m_failure;
    std::optional<UCIOutput::EloRange> m_eloRange;

    std::deque<Exchange> m_queue;
    std::optional<Exchange> m_running;
    UCIOutput::Transcript m_output;

    Task m_greeting;
    Task m_nextTurn;
    Task m_patience;
};
