#include "history/GameHistory.h"
#include "history/views/HistoryView.h"
#include "support/Records.h"
#include "support/rigs/SessionRig.h"
#include "ui/Choice.h"

#include <QApplication>
#include <QDir>
#include <QShortcut>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

/// The application data of someone who has played for years: 5,000 analysed games of 80 plies.
QString yearsOfGames()
{
    static const QTemporaryDir folder;
    if (QDir(folder.path()).isEmpty())
        storeAnalysedGames(folder.path(), 5000, 80);
    return folder.path();
}

double allocatedMegabytes()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Target: under 1 s and under 100 MB.
void loadHistory(benchmark::State &state)
{
    const QString folder = yearsOfGames();
    VirtualScheduler time;
    FakeEngines engines(time);
    for ([[maybe_unused]] auto iteration : state) {
        const double before = allocatedMegabytes();
        const GameHistory history(time, engines, folder);
        state.counters["MB"] = allocatedMegabytes() - before;
        state.counters["games"] = static_cast<double>(history.records().size());
    }
}
BENCHMARK(loadHistory)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The history page over all those games, as large as in the default window.
struct HistoryPage
{
    HistoryPage() { Theme::apply(); }

    void open()
    {
        screen.emplace(history, rig.session, rig.desktop);
        screen->resize(1210, 900);
        screen->show();
        settle();
    }

    /// One turn each for the refresh, the layouts and the painting.
    static void settle()
    {
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
    }

    void press(Qt::Key key) const
    {
        for (QShortcut *shortcut : screen->findChildren<QShortcut *>()) {
            if (shortcut->key() == key)
                emit shortcut->activated();
        }
        settle();
    }

    SessionRig rig;
    GameHistory history{rig.scheduler, rig.historyEngines, yearsOfGames()};
    std::optional<HistoryScreen> screen;
};

/// Target: under 100 ms.
void openHistory(benchmark::State &state)
{
    HistoryPage page;
    for ([[maybe_unused]] auto iteration : state)
        page.open();
}
BENCHMARK(openHistory)->Unit(benchmark::kMillisecond);

/// From one kind back to all games, the most work. Target: under 100 ms.
void switchHistoryFilter(benchmark::State &state)
{
    HistoryPage page;
    page.open();
    const auto choose = [&](HistoryScreen::Filter filter) {
        emit page.screen->findChild<Segmented *>()->activated(static_cast<int>(filter));
        HistoryPage::settle();
    };
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        choose(HistoryScreen::Filter::lichess);
        state.ResumeTiming();
        choose(HistoryScreen::Filter::all);
    }
}
BENCHMARK(switchHistoryFilter)->Unit(benchmark::kMillisecond);

/// Of the open game, from the engine's answers through the file to the screen. Target: under 50 ms.
void showFinishedAnalysis(benchmark::State &state)
{
    HistoryPage page;
    page.open();
    const GameRecord analysed = page.history.records().first();
    GameRecord shorter = analysed;
    shorter.moves.removeLast();
    GameRecord waiting = analysed;
    waiting.evals[1].reset();

    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // A version with other moves in between makes the history forget the evaluation.
        std::ignore = page.history.save(shorter);
        std::ignore = page.history.save(waiting);
        HistoryPage::settle();
        state.ResumeTiming();

        page.rig.wait(1s);
        HistoryPage::settle();
    }
}
BENCHMARK(showFinishedAnalysis)->UseRealTime()->Unit(benchmark::kMillisecond);

/// With the repaint. Target: under 8 ms.
void stepThroughReplay(benchmark::State &state)
{
    HistoryPage page;
    page.open();
    const qsizetype plies = page.history.records().first().moves.size();
    qsizetype steps = 0;
    for ([[maybe_unused]] auto iteration : state)
        page.press(steps++ / plies % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
}
BENCHMARK(stepThroughReplay)->Unit(benchmark::kMillisecond);

} // namespace
