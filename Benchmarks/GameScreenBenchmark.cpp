#include "app/play/GameScreen.h"

#include "support/rigs/SessionRig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <utility>

namespace {

/// The processor time this thread has used.
std::chrono::nanoseconds threadTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double milliseconds(std::chrono::nanoseconds duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// What the widgets of a window paint: how often, how many pixels, which of them most often, and the processor time
/// the window's frames take.
class PaintCount : public QObject
{
public:
    struct Widget
    {
        int paints = 0;
        qint64 pixels = 0;
    };

    explicit PaintCount(QWidget &window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }

    int paints() const { return m_paints; }
    double kilopixels() const { return double(m_pixels) / 1e3; }
    std::chrono::nanoseconds frameTime() const { return m_frameTime; }

    /// The widget painted most often, or the one with the most pixels among those.
    Widget busiest() const
    {
        Widget most;
        for (const auto &[widget, counts] : m_byWidget) {
            if (std::pair(counts.paints, counts.pixels) > std::pair(most.paints, most.pixels))
                most = counts;
        }
        return most;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window paints what has changed when it is asked to update; this times that by handing it the request
        // here.
        if (event->type() == QEvent::UpdateRequest && watched == &m_window && !m_inFrame) {
            m_inFrame = true;
            const auto before = threadTime();
            static_cast<QObject &>(m_window).event(event);
            m_frameTime += threadTime() - before;
            m_inFrame = false;
            return true;
        }
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == &m_window) {
            const QRect area = static_cast<QPaintEvent *>(event)->rect();
            const qint64 pixels = qint64(area.width()) * area.height();
            ++m_paints;
            m_pixels += pixels;
            Widget &counts = m_byWidget[widget];
            ++counts.paints;
            counts.pixels += pixels;
        }
        return false;
    }

private:
    QWidget &m_window;
    int m_paints = 0;
    qint64 m_pixels = 0;
    std::map<const QWidget *, Widget> m_byWidget;
    bool m_inFrame = false;
    std::chrono::nanoseconds m_frameTime{};
};

/// From the player's move until the engine's answer shows, with the coach on: what the screen paints meanwhile, and
/// what that costs the main thread. The status line eases in each of its three texts over 0.2 s, from a picture of
/// itself, and the coach's verdict comes in; nothing else should paint.
void waitForReply(benchmark::State &state)
{
    for ([[maybe_unused]] auto iteration : state) {
        SessionRig rig;
        rig.startTraining();
        GameScreen screen(rig.board.manager, rig.session, rig.desktop, AppSection::training);
        screen.resize(1210, 900);
        screen.show();
        QApplication::processEvents();

        // Virtual time goes along with the real one, so that the coach, the engine and the animations take their time
        // as at the board. Between events the thread sleeps, as the program's does, so that its processor time is
        // the work of the wait.
        const PaintCount count(screen);
        QTimer tick;
        tick.start(5ms);
        QElapsedTimer clock;
        clock.start();
        const auto busyBefore = threadTime();
        rig.board.play(rig.game().position, "e2e4");
        qint64 passed = 0;
        while (!rig.game().pendingOpponent && clock.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            rig.wait(std::chrono::milliseconds(clock.elapsed() - std::exchange(passed, clock.elapsed())));
        }
        const PaintCount::Widget busiest = count.busiest();
        state.counters["waitedMs"] = double(clock.elapsed());
        state.counters["waitCpuMs"] = milliseconds(threadTime() - busyBefore);
        state.counters["frameCpuMs"] = milliseconds(count.frameTime());
        state.counters["paints"] = count.paints();
        state.counters["kilopixels"] = count.kilopixels();
        state.counters["busiestWidgetPaints"] = busiest.paints;
        state.counters["busiestWidgetKilopixels"] = double(busiest.pixels) / 1e3;
    }
}
BENCHMARK(waitForReply)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
