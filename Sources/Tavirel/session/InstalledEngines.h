#pragma once

#include "chess/UCIEngine.h"
#include "platform/Observable.h"

#include <QDateTime>
#include <QHash>

/// What this computer has of the local engines, as last looked for: who can play, and the strengths that its
/// Stockfish announces. A packaged Stockfish may offer less than the program's table, and plays the nearest strength it
/// has in place of the others.
class InstalledEngines : public Observable
{
public:
    /// Looks for the programs and networks once, and asks nothing yet.
    InstalledEngines(ProcessLauncher &launcher, Scheduler &scheduler);

    /// Looks for the engine programs and networks again, for they may have come or gone meanwhile, and asks a Stockfish
    /// that it has not met yet for its strengths, in a short dialogue of its own.
    void look();

    /// Why `engine` cannot play here, as of the last look.
    std::optional<QString> missing(LocalEngine engine) const;

    /// Nothing while the engine has not told, or if it cannot.
    std::optional<UCIOutput::EloRange> stockfishRange() const { return m_range; }

private:
    /// Tells one program from another that is put in its place.
    struct Program
    {
        QString path;
        QDateTime modified;
        bool operator==(const Program &) const = default;
    };

    /// Whether anything differs from the last look.
    bool find();
    static std::optional<Program> stockfish();
    void ask();
    void finishAsking();

    ProcessLauncher &m_launcher;
    Scheduler &m_scheduler;
    QHash<QString, std::optional<QString>> m_missing; ///< by key, for the engines that the set-ups offer
    std::optional<Program> m_asked;
    std::unique_ptr<UCIEngine> m_engine;
    Task m_greeting;
    std::optional<UCIOutput::EloRange> m_range;
};
