#pragma once

#include "chess/Chess.h"
#include "platform/ChildProcess.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QPointer>

/// UCI engines that live in virtual time. Whatever program is launched, it answers as this object says.
class FakeEngines final : public ProcessLauncher
{
public:
    struct Search
    {
        ChessPosition position;
        QStringList searchMoves;
        QString goCommand;
        bool isOpponent; ///< asked with a move list rather than a FEN
    };

    struct Verdict
    {
        QString best;
        int whiteCentipawns = 0;
        std::optional<Scheduler::Duration> time; ///< by default the movetime asked for; "stop" ends it sooner
        bool crashes = false;
        bool hangs = false; ///< says nothing, also when told to stop, and lives on
    };

    explicit FakeEngines(Scheduler &scheduler) : m_scheduler(scheduler) {}

    std::unique_ptr<ChildProcess> launch(const QString &program, const QStringList &arguments) override;

    /// Decides every search; by default with ordinaryVerdict().
    std::function<Verdict(const Search &)> think = [this](const Search &search) { return ordinaryVerdict(search); };

    /// From `verdicts` if the position is there, else level with the first legal move; an opponent plays `replies`.
    Verdict ordinaryVerdict(const Search &search);

    QHash<QString, Verdict> verdicts; ///< by FEN
    QStringList replies;              ///< the opponent's next moves, used up in order
    QStringList greeting;             ///< printed before "uciok"

    /// What the engines print in place of their answer to a command, by its first word: "uci", "isready" or "go".
    /// Nothing at all makes them hang there.
    QHash<QString, QStringList> answers;
    std::optional<QString> launchFailure;

    QStringList commands; ///< every line written to any engine
    int launchCount = 0;

    int runningCount() const;
    void crashAll();

private:
    class Process;

    Scheduler &m_scheduler;
    QList<QPointer<ChildProcess>> m_processes;
};
