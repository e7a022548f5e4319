/*
 * Plays a UCI engine whose output arrives through the scheduler of the FakeEngines that launched
 * it. A "position" line is only stored; the next "go" builds the position from it, asks think()
 * for a verdict and holds the answer until its time is up or "stop" arrives. Each process logs its
 * input in the shared `commands` and refers back to its FakeEngines, which must therefore outlive
 * it.
 */
#include "support/fakes/FakeEngines.h"

#include "chess/PlayedMove.h"

namespace {

// Takes everything up to the end of the line, past any later keyword: for "position startpos moves
// e2e4 e7e5", "moves" gives e2e4 and e7e5. Without the keyword the list is empty.
QStringList wordsAfter(const QString &line, const QString &keyword)
{
    const QStringList words = line.split(' ');
    return words.contains(keyword) ? words.mid(words.indexOf(keyword) + 1) : QStringList();
}

} // namespace

class FakeEngines::Process final : public ChildProcess
{
public:
    explicit Process(FakeEngines &engines) : m_engines(engines)
    {
        // Reported through the scheduler, since nobody can have connected to the signal while the
        // constructor still runs.
        if (const auto reason = engines.launchFailure) {
            m_dead = true;
            later(0ms, [this, reason] { emit launchFailed(*reason); });
        }
    }

    void writeLine(const QString &line) override
    {
        m_engines.commands << line;
        if (m_dead)
            return;
        // Looked up first, so an entry in `answers` overrides the built-in reaction; with one for
        // "go", search() is not reached.
        if (const auto answer = m_engines.answers.constFind(line.section(' ', 0, 0));
            answer != m_engines.answers.cend())
            print(0ms, *answer);
        else if (line == "uci")
            print(0ms, QStringList(m_engines.greeting) << "uciok");
        else if (line == "isready")
            print(0ms, {"readyok"});
        else if (line.startsWith("position"))
            m_positionCommand = line;
        else if (line.startsWith("go"))
            search(line);
        else if (line == "stop")
            stop();
    }

    bool isDead() const { return m_dead; }

    void crash(Scheduler::Duration delay)
    {
        // Lines that are printed but not yet delivered are lost. The process is deaf from now on,
        // though `ended` follows only after the delay.
        m_output.cancel();
        m_search.cancel();
        m_dead = true;
        later(delay, [this] { emit ended(); });
    }

private:
    void search(const QString &goCommand)
    {
        // "position startpos" yields no FEN, so the game begins at the starting position, and the
        // search counts as the opponent's.
        const auto fen = ChessPosition::fromFEN(wordsAfter(m_positionCommand, "fen").join(' '));
        const ChessPosition position =
            positionsOf(wordsAfter(m_positionCommand, "moves"), fen.value_or(ChessPosition::start())).last();

        const Verdict verdict = m_engines.think({position, wordsAfter(goCommand, "searchmoves"), goCommand, !fen});
        // "go movetime 500" takes 500 ms. Without a movetime the missing word converts to 0, and
        // the answer is due at once.
        const auto time = verdict.time.value_or(1ms * wordsAfter(goCommand, "movetime").value(0).toInt());
        if (verdict.crashes)
            return crash(time);
        // Neither an answer nor a task is set up, so "stop" has nothing from this search to print.
        if (verdict.hangs)
            return;
        // UCI counts from the side to move: 50 centipawns for White become "score cp -50" when
        // Black is to move.
        const int score = position.whiteToMove ? verdict.whiteCentipawns : -verdict.whiteCentipawns;
        m_answer = {QString("info depth 9 score cp %1").arg(score), "bestmove " + verdict.best};
        m_search = m_engines.m_scheduler.after(time, [this] { stop(); });
    }

    // What a search has found is given at once.
    void stop()
    {
        m_search.cancel();
        // Emptying the answer keeps a second "stop" from printing another bestmove for the same
        // search.
        print(0ms, std::exchange(m_answer, {}));
    }

    void print(Scheduler::Duration delay, const QStringList &lines)
    {
        for (const QString &line : lines)
            later(delay, [this, line] { emit lineReceived(line); });
    }

    void later(Scheduler::Duration delay, std::function<void()> work)
    {
        // Kept in the group so that crash() can cancel it.
        m_output.add(m_engines.m_scheduler.after(delay, std::move(work)));
    }

    FakeEngines &m_engines;
    QString m_positionCommand;
    bool m_dead = false;
    TaskGroup m_output;
    Task m_search;
    QStringList m_answer; ///< of the search under way
};

std::unique_ptr<ChildProcess> FakeEngines::launch(const QString &, const QStringList &)
{
    ++launchCount;
    auto process = std::make_unique<Process>(*this);
    // The pointers turn null when the owners destroy their processes; each launch clears those
    // out.
    m_processes.removeAll(nullptr);
    m_processes << process.get();
    return process;
}

FakeEngines::Verdict FakeEngines::ordinaryVerdict(const Search &search)
{
    if (search.isOpponent && !replies.isEmpty())
        return {.best = replies.takeFirst()};

    // An unknown position gives a default verdict: score 0 and no move, which the steps below fill
    // in. If the search is limited to other moves, the first of them replaces the best move, but
    // the score stays.
    Verdict verdict = verdicts.value(search.position.fen());
    if (!search.searchMoves.isEmpty() && !search.searchMoves.contains(verdict.best))
        verdict.best = search.searchMoves.first();
    if (verdict.best.isEmpty()) {
        const MoveList moves = search.position.legalMoves();
        verdict.best = moves.isEmpty() ? "(none)" : moves.first().uci();
    }
    return verdict;
}

int FakeEngines::runningCount() const
{
    return std::ranges::count_if(m_processes, [](ChildProcess *process) { return process != nullptr; });
}

void FakeEngines::crashAll()
{
    for (ChildProcess *child : std::as_const(m_processes)) {
        if (auto *process = static_cast<Process *>(child); process && !process->isDead())
            process->crash(0ms);
    }
}
