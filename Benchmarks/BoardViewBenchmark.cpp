/*
 * Measures the repaint of the live board view inside a shown page, at two side lengths.
 */
#include "support/ChessHelpers.h"
#include "support/rigs/BoardRig.h"
#include "ui/BoardViews.h"
#include "ui/Page.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

/// A full board with every kind of mark, repainted together with the shadow and the page behind it.
void repaintLiveBoard(benchmark::State &state)
{
    VirtualScheduler scheduler;
    BoardRig rig(scheduler);
    rig.manager.toggleLED(3, 4);
    rig.manager.overlay.set({
        .lastMove = squares("e2 e4"),
        .pending = squares("e7 e5"),
        .hints = squares("a3 c3 d7"),
        .bestArrow = ChessMove{sq("g1"), sq("f3")},
        .arrow = ChessMove{sq("e7"), sq("e5")},
        .expected = positionAfter("e2e4").grid(),
    });

    Page page;
    auto *view = new ChessBoardView(rig.manager);
    view->setSide(int(state.range(0)));
    page.setContent(padded(24, row({view})));
    page.show();
    // Showing the page, its layout and the first painting are dealt with here, outside the
    // measured loop.
    QCoreApplication::processEvents();

    for ([[maybe_unused]] auto iteration : state) {
        // update() only schedules a repaint, and several in a row would merge into one. Sending
        // the posted events at once makes each iteration pay for its own painting.
        view->update();
        QCoreApplication::sendPostedEvents();
    }
}

} // namespace

BENCHMARK(repaintLiveBoard)->Arg(400)->Arg(720)->Unit(benchmark::kMillisecond);
