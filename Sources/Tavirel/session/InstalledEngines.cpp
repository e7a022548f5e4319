/*
 * Keeps a snapshot of which local engines can play, and runs a brief UCI session with Stockfish to
 * learn its Elo range. look() refreshes the snapshot at once, but the range arrives later, through
 * finishAsking(). Observers hear of a changed snapshot and of each finished session.
 */
#include "session/InstalledEngines.h"

#include <QFileInfo>

InstalledEngines::InstalledEngines(ProcessLauncher &launcher, Scheduler &scheduler)
    : m_launcher(launcher)
    , m_scheduler(scheduler)
{
    find();
}

void InstalledEngines::look()
{
    const bool differs = find();
    const std::optional<Program> program = stockfish();
    if (program != m_asked) {
        m_range.reset();
        // Remembered before the answer comes, so that further looks at the same file neither start
        // a second session nor repeat one that told no range.
        m_asked = program;
        if (program)
            ask();
    }
    if (differs)
        emit changed();
}

std::optional<QString> InstalledEngines::missing(LocalEngine engine) const
{
    const auto known = m_missing.constFind(engine.key());
    // Engines outside the offered set are checked on the spot.
    return known == m_missing.cend() ? engine.missing() : *known;
}

bool InstalledEngines::find()
{
    QHash<QString, std::optional<QString>> missing;
    for (const LocalEngine &engine : LocalEngine::maiaOptions() + LocalEngine::stockfishOptions())
        missing.insert(engine.key(), engine.missing());
    if (missing == m_missing)
        return false;
    m_missing = std::move(missing);
    return true;
}

std::optional<InstalledEngines::Program> InstalledEngines::stockfish()
{
    const std::optional<QString> path = LocalEngine::findBinary("stockfish");
    if (!path)
        return std::nullopt;
    return Program{*path, QFileInfo(*path).lastModified()};
}

void InstalledEngines::ask()
{
    m_engine = std::make_unique<UCIEngine>(LocalEngine::stockfish(LocalEngine::stockfishElos.front()), m_launcher,
                                           m_scheduler);
    // The engine gives up by itself on a program that does not greet in time.
    m_greeting = m_engine->start([this](Result<void>) { finishAsking(); });
}

void InstalledEngines::finishAsking()
{
    // Copied first, because the engine is destroyed below. A failed start ends here too.
    m_range = m_engine->eloRange();
    m_greeting = {};
    m_engine.reset();
    emit changed();
}
