#include "app/play/GameScreen.h"

#include "support/rigs/SessionRig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

namespace {

/// What the widgets of a window paint: how often, how many pixels, and how often the busiest of them.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget &window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }

    int paints() const { return m_paints; }
    double kilopixels() const { return double(m_pixels) / 1e3; }
    int busiest() const
    {
        int most = 0;
        for (const auto &[widget, paints] : m_byWidget)
            most = std::max(most, paints);
        return most;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == &m_window) {
            const QRect area = static_cast<QPaintEvent *>(event)->rect();
            ++m_paints;
            m_pixels += qint64(area.width()) * area.height();
            ++m_byWidget[widget];
        }
        return false;
    }

private:
    QWidget &m_window;
    int m_paints = 0;
    qint64 m_pixels = 0;
    std::map<const QWidget *, int> m_byWidget{{nullptr, 0}};
};

/// From the player's move until the engine's answer shows, with the coach on: what the screen paints meanwhile. The
/// status line fades in each new text over 0.2 s, which is most of it. Target: nothing painted that does not change.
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
        // as at the board.
        const PaintCount count(screen);
        QElapsedTimer clock;
        clock.start();
        rig.board.play(rig.game().position, "e2e4");
        qint64 passed = 0;
        while (!rig.game().pendingOpponent && clock.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            rig.wait(std::chrono::milliseconds(clock.elapsed() - std::exchange(passed, clock.elapsed())));
        }
        state.counters["waitedMs"] = double(clock.elapsed());
        state.counters["paints"] = count.paints();
        state.counters["kilopixels"] = count.kilopixels();
        state.counters["busiestWidgetPaints"] = count.busiest();
    }
}
BENCHMARK(waitForReply)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
