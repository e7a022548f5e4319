#include "history/GameHistory.h"
#include "history/GameIndex.h"
#include "history/views/GameList.h"
#include "history/views/HistoryView.h"
#include "support/Records.h"
#include "support/rigs/SessionRig.h"
#include "ui/Choice.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <map>

namespace {

/// The application data of someone who has played for years: analysed games of 80 plies, one a day. 5,000 is a few
/// years of daily play, 50,000 a lifetime.
QString yearsOfGames(int count)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir> &folder = folders[count];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        storeAnalysedGames(folder->path(), count, 80);
    }
    return folder->path();
}

double allocatedMegabytes()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

double millisecondsSince(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// Lets the history read its folder; a benchmark that waits for ever would be no use.
void readAll(const GameHistory &history)
{
    const QDeadlineTimer limit(std::chrono::minutes(2));
    while (history.isReading() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (history.isReading())
        qFatal("The games were not read within two minutes.");
}

/// What the start of the program waits for with that many games, beside the same with none: the history as far as the
/// first frame needs it. Then how long until the statistics count them all, and what they take in memory. The first
/// start after the games were written has to open every file; the following ones find most in the index.
/// Targets: within 1.3 times an empty history's start, all counted within 1 s, and 150 MB for the whole program.
void startWithGames(benchmark::State &state)
{
    const QTemporaryDir empty;
    const QString folder = yearsOfGames(int(state.range(0)));
    VirtualScheduler time;
    FakeEngines engines(time);

    // The benchmark runs this more than once, and only the first time finds no index.
    static std::map<QString, double> coldMilliseconds;
    QElapsedTimer clock;
    if (!coldMilliseconds.contains(folder)) {
        clock.start();
        readAll(GameHistory(time, engines, folder));
        coldMilliseconds[folder] = millisecondsSince(clock);
    }
    state.counters["coldCountedMs"] = coldMilliseconds[folder];

    for ([[maybe_unused]] auto iteration : state) {
        clock.start();
        std::optional<GameHistory> none(std::in_place, time, engines, empty.path());
        const double emptyMilliseconds = millisecondsSince(clock);

        const double before = allocatedMegabytes();
        clock.restart();
        std::optional<GameHistory> history(std::in_place, time, engines, folder);
        const double milliseconds = millisecondsSince(clock);
        readAll(*history);
        state.SetIterationTime(millisecondsSince(clock) / 1e3);

        state.counters["emptyMs"] = emptyMilliseconds;
        state.counters["startMs"] = milliseconds;
        state.counters["ratio"] = milliseconds / emptyMilliseconds;
        state.counters["MB"] = allocatedMegabytes() - before;
        state.counters["games"] = static_cast<double>(history->games().size());
        readAll(*none);
    }
}
BENCHMARK(startWithGames)->Arg(0)->Arg(5000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The history page over all those games, as large as in the default window.
struct HistoryPage
{
    explicit HistoryPage(int games) : history(rig.scheduler, rig.historyEngines, yearsOfGames(games))
    {
        Theme::apply();
        readAll(history);
    }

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

    /// Back and forth between the two newest games.
    void openAnother()
    {
        auto *list = screen->findChild<GameList *>();
        const int row = list->currentIndex().row() == 0 ? 1 : 0;
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        settle();
    }

    SessionRig rig;
    GameHistory history;
    std::optional<HistoryScreen> screen;
};

/// The longest that the main thread is busy at a time, while it is otherwise idle.
class StallWatch
{
public:
    StallWatch()
    {
        m_beat.setInterval(0);
        m_beat.callOnTimeout([this] {
            const double milliseconds = millisecondsSince(m_since);
            m_longest = std::max(m_longest, milliseconds);
            m_overFrame += milliseconds > 16 ? 1 : 0;
            m_since.restart();
        });
        m_since.start();
        m_beat.start();
    }

    double longestMilliseconds() const { return m_longest; }
    int overFrame() const { return m_overFrame; }

private:
    QTimer m_beat;
    QElapsedTimer m_since;
    double m_longest = 0;
    int m_overFrame = 0;
};

/// The first reading of years of games with the history page open, which shows each batch as it comes: the longest
/// time that the window cannot answer, and how often that is more than a frame of 16 ms. Without the index, every file
/// is opened; with it, few are. Target: no stall over 16 ms, and with the index all counted within 0.5 s.
void readWithoutStalls(benchmark::State &state)
{
    const QString folder = yearsOfGames(int(state.range(0)));
    const bool withIndex = state.range(1) != 0;
    SessionRig rig;
    Theme::apply();
    for ([[maybe_unused]] auto iteration : state) {
        const QString index = GameIndex::fileFor(Folders::cache(), GamesFolder(folder).path());
        if (withIndex)
            readAll(GameHistory(rig.scheduler, rig.historyEngines, folder));
        else
            QFile::remove(index);

        const double before = allocatedMegabytes();
        QElapsedTimer clock;
        clock.start();
        GameHistory history(rig.scheduler, rig.historyEngines, folder);
        HistoryScreen screen(history, rig.session, rig.desktop);
        screen.resize(1210, 900);
        screen.show();
        const StallWatch watch;
        readAll(history);
        state.SetIterationTime(millisecondsSince(clock) / 1e3);
        HistoryPage::settle();

        state.counters["longestStallMs"] = watch.longestMilliseconds();
        state.counters["overFrame"] = watch.overFrame();
        state.counters["MB"] = allocatedMegabytes() - before;
        state.counters["games"] = static_cast<double>(history.games().size());
    }
}
BENCHMARK(readWithoutStalls)
    ->ArgsProduct({{200000}, {0, 1}})
    ->ArgNames({"games", "index"})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Target: under 100 ms, and with 50,000 games no slower than with 5,000.
void openHistory(benchmark::State &state)
{
    HistoryPage page(int(state.range(0)));
    for ([[maybe_unused]] auto iteration : state)
        page.open();
}
BENCHMARK(openHistory)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

/// From one kind back to all games, the most work. Target: under 100 ms, and as for opening.
void switchHistoryFilter(benchmark::State &state)
{
    HistoryPage page(int(state.range(0)));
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
BENCHMARK(switchHistoryFilter)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

/// From its file to the replay on the screen. Target: under 50 ms, and as for opening.
void openOneGame(benchmark::State &state)
{
    HistoryPage page(int(state.range(0)));
    page.open();
    for ([[maybe_unused]] auto iteration : state)
        page.openAnother();
}
BENCHMARK(openOneGame)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

/// Of the open game, from the engine's answers through the file to the screen. Target: under 50 ms.
void showFinishedAnalysis(benchmark::State &state)
{
    HistoryPage page(5000);
    page.open();
    const GameRecord analysed = *page.history.record(page.history.games().first().id);
    GameRecord shorter = analysed;
    shorter.moves.removeLast();
    GameRecord waiting = analysed;
    waiting.evals[1].reset();

    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // A version with other moves in between makes the history forget the evaluation.
        page.history.save(shorter);
        page.history.save(waiting);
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
    HistoryPage page(5000);
    page.open();
    const qsizetype plies = page.history.games().first().plies;
    qsizetype steps = 0;
    for ([[maybe_unused]] auto iteration : state)
        page.press(steps++ / plies % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
}
BENCHMARK(stepThroughReplay)->Unit(benchmark::kMillisecond);

} // namespace
