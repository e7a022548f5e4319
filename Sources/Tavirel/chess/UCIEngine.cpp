#include "chess/UCIEngine.h"

#include "chess/UCIOutput.h"
#include "platform/Tr.h"

#include <QRandomGenerator>

namespace {

constexpr auto stockfishMovetime = 800ms;

// How long an engine may take to greet, and then to be ready: lc0 reads its network meanwhile.
constexpr auto handshakeTime = 10s;

// How long a search may run past the time it was given before the engine is told to stop. A search by nodes has no
// time of its own.
constexpr auto searchGrace = 10s;

// How long a stopped search has to give its move before the engine counts as hung.
constexpr auto stopGrace = 1s;

// How far each relaxed Maia strays from its network's first choice.
constexpr double beginnerTemperature = 1.0;
constexpr double noviceTemperature = 1.7;

QString setOption(const QString &name, const QString &value)
{
    return QString("setoption name %1 value %2").arg(name, value);
}

QString endedUnexpectedly()
{
    return Tr::tr("Engine wurde unerwartet beendet");
}

QString hung()
{
    return Tr::tr("Engine antwortet nicht");
}

} // namespace

UCIEngine::UCIEngine(LocalEngine kind, ProcessLauncher &launcher, Scheduler &scheduler)
    : m_kind(kind)
    , m_scheduler(scheduler)
{
    if (const auto reason = kind.missing()) {
        fail(*reason);
        return;
    }

    m_process = launcher.launch(kind.program().value_or(QString()), kind.arguments());
    connect(m_process.get(), &ChildProcess::lineReceived, this, &UCIEngine::receive);
    connect(m_process.get(), &ChildProcess::launchFailed, this, &UCIEngine::fail);
    connect(m_process.get(), &ChildProcess::ended, this, [this] { fail(endedUnexpectedly()); });

    m_greeting = exchange({"uci"}, "uciok", handshakeTime, [this](Result<QStringList> greeting) {
        if (!greeting)
            return;
        m_eloRange = UCIOutput::eloRange(*greeting);
        // The options depend on the greeting, and must go ahead of the requests that were made meanwhile.
        const Reply<QStringList> unheard([](Result<QStringList>) {});
        m_queue.push_front({optionCommands() << "ucinewgame"
                                             << "isready",
                            "readyok", handshakeTime, unheard});
    });
}

UCIEngine::~UCIEngine()
{
    shutdown();
}

Task UCIEngine::start(Callback<void> done)
{
    return exchange({}, {}, 0ms, [done = std::move(done)](Result<QStringList> reached) {
        done(reached ? Result<void>() : reached.error());
    });
}

Task UCIEngine::evaluate(const QString &fen, bool whiteToMove, Scheduler::Duration movetime, Callback<EngineScore> done)
{
    return exchange({"position fen " + fen, QString("go movetime %1").arg(movetime.count())}, "bestmove",
                    movetime + searchGrace, [whiteToMove, done = std::move(done)](Result<QStringList> output) {
                        done(output ? Result(UCIOutput::score(*output, whiteToMove)) : output.error());
                    });
}

Task UCIEngine::bestMove(const std::optional<QString> &startFEN, const QStringList &moves,
                         const QStringList &searchMoves, Callback<QString> done)
{
    QString position = startFEN ? "position fen " + *startFEN : "position startpos";
    if (!moves.isEmpty())
        position += " moves " + moves.join(' ');
    const Search search = goCommand(searchMoves);
    return exchange({position, search.command}, "bestmove", search.patience,
                    [this, done = std::move(done)](Result<QStringList> output) {
                        done(output ? chooseMove(*output) : output.error());
                    });
}

void UCIEngine::shutdown()
{
    if (!m_process)
        return;
    m_process->writeLine("quit");
    fail(endedUnexpectedly());
}

QStringList UCIEngine::optionCommands() const
{
    if (m_kind.kind == LocalEngine::Kind::maiaRelaxed)
        return {setOption("VerboseMoveStats", "true")};
    if (const auto level = m_kind.stockfishLevelParams())
        return {setOption("Skill Level", QString::number(level->skill))};
    if (m_kind.kind != LocalEngine::Kind::stockfish)
        return {};

    // Stockfish ignores an Elo outside its range, and then plays at its weakest.
    const int elo = m_eloRange ? m_kind.eloWithin(*m_eloRange) : m_kind.number;
    return {setOption("UCI_LimitStrength", "true"), setOption("UCI_Elo", QString::number(elo))};
}

UCIEngine::Search UCIEngine::goCommand(const QStringList &searchMoves) const
{
    // Maia imitates people by its first impression; searching would only make it stronger.
    if (m_kind.isMaia())
        return {"go nodes 1", searchGrace};
    if (const auto level = m_kind.stockfishLevelParams()) {
        const Scheduler::Duration movetime(level->movetime);
        return {QString("go depth %1 movetime %2").arg(level->depth).arg(movetime.count()), movetime + searchGrace};
    }

    const QString go = QString("go movetime %1").arg(stockfishMovetime.count());
    return {searchMoves.isEmpty() ? go : go + " searchmoves " + searchMoves.join(' '), stockfishMovetime + searchGrace};
}

Result<QString> UCIEngine::chooseMove(const QStringList &output) const
{
    const auto best = UCIOutput::bestMove(output.last());
    if (m_kind.kind == LocalEngine::Kind::maiaRelaxed) {
        const double temperature = m_kind.number == 1 ? beginnerTemperature : noviceTemperature;
        const double chance = QRandomGenerator::global()->generateDouble();
        return UCIOutput::sampleMaiaMove(UCIOutput::moveProbabilities(output), temperature, chance)
            .value_or(best.value_or(QString()));
    }
    if (!best)
        return Error{Tr::tr("Ungültige Antwort: %1").arg(output.last())};
    return *best;
}

Task UCIEngine::exchange(QStringList commands, QString lastLine, Scheduler::Duration patience,
                         Callback<QStringList> done)
{
    const Reply<QStringList> reply(std::move(done));
    m_queue.push_back({std::move(commands), std::move(lastLine), patience, reply});
    serveSoon();
    return reply.task();
}

// One step per turn of the event loop, with the callback last: whatever it does to this engine, nothing follows it.
void UCIEngine::serveSoon()
{
    m_nextTurn = m_scheduler.after(0ms, [this] { serveNext(); });
}

void UCIEngine::serveNext()
{
    if (m_running) {
        if (m_failure)
            finishExchange(*m_failure);
        return;
    }

    std::erase_if(m_queue, [](const Exchange &waiting) { return !waiting.reply.isWanted(); });
    if (m_queue.empty())
        return;
    m_running = std::move(m_queue.front());
    m_queue.pop_front();

    if (m_failure)
        return finishExchange(*m_failure);
    if (m_running->commands.isEmpty())
        return finishExchange(QStringList());
    for (const QString &command : std::as_const(m_running->commands))
        m_process->writeLine(command);
    m_patience = m_scheduler.after(m_running->patience, [this] { overrun(); });
}

// A search that runs late is stopped, which makes an engine that still listens give the best move it has found.
void UCIEngine::overrun()
{
    if (m_running->lastLine != "bestmove")
        return fail(hung());
    m_process->writeLine("stop");
    m_patience = m_scheduler.after(stopGrace, [this] { fail(hung()); });
}

void UCIEngine::receive(const QString &line)
{
    if (!m_running)
        return;
    if (const auto complaint = UCIOutput::error(line))
        return fail(*complaint);
    if (!line.startsWith(m_running->lastLine))
        return m_output.add(line);
    finishExchange(m_output.lines(line));
}

void UCIEngine::finishExchange(Result<QStringList> output)
{
    const Reply<QStringList> reply = m_running->reply;
    m_running.reset();
    m_output = {};
    m_patience.cancel();
    serveSoon();
    reply(std::move(output));
}

// Ending the process also reaps it, and ends an engine that no longer listens.
void UCIEngine::fail(const QString &reason)
{
    if (m_failure)
        return;
    m_failure = Error{reason};
    m_process.reset();
    m_patience.cancel();
    serveSoon();
}
