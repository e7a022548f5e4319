/*
 * Drives the evaluation chart and the move table as shown widgets and compares what comes out:
 * paint counts, grabbed pixels, cell positions and reported plies. The chart tests count paint
 * events, grab an image or ask the data which ply lies under a point. The table tests go through a
 * fixture that shows a table and logs each ply it reports. Effects that need the event loop are
 * polled with waitUntil, while the outcome of a click or key is compared directly.
 */
#include "support/Testing.h"
#include "ui/EvalChart.h"
#include "ui/Layout.h"
#include "ui/MoveTable.h"

#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

struct ShownTable
{
    explicit ShownTable(MoveTable::Use use) : table(use)
    {
        QObject::connect(&table, &MoveTable::plyChosen, &table, [this](int ply) { chosen.append(ply); });
        table.resize(370, 240);
        table.show();
    }

    QRect cell(int row, int column) const { return view->visualRect(view->model()->index(row, column)); }
    // Requires the whole cell in the viewport; a row cut off at the edge does not count.
    bool shows(int row) const { return view->viewport()->rect().contains(cell(row, 1)); }

    // Must stay ahead of view, whose initialiser searches the children of a table that has already
    // been constructed.
    MoveTable table;
    QTableView *view = table.findChild<QTableView *>();
    QList<int> chosen;
};

/// Counts the paints of a widget.
struct Paints : QObject
{
    explicit Paints(QWidget &widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        count += int(event->type() == QEvent::Paint);
        // Passing the event on lets the widget paint as usual; returning true would swallow it.
        return false;
    }

    int count = 0;
};

} // namespace

TEST(EvalChart, PaintsAgainOnlyWhenWhatItDrawsChanges)
{
    auto *chart = new EvalChart;
    auto *neighbour = new QWidget;
    neighbour->setFixedSize(40, 40);
    const std::unique_ptr<QWidget> window(box(row({grow(chart), neighbour})));
    window->resize(500, 100);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Counting starts after exposure, so paints made before then do not disturb the differences
    // taken below.
    const Paints chartPaints(*chart);
    const Paints neighbourPaints(*neighbour);
    // Whatever the chart has asked for is painted with the neighbour's next frame.
    const auto nextFrame = [&] {
        const int before = neighbourPaints.count;
        neighbour->update();
        return waitUntil([&] { return neighbourPaints.count > before; });
    };

    EvalChart::Data data{.whiteShares = {0.5, 0.6}, .plies = 1, .shortestScale = 40};
    // Changes the shared data, hands it to the chart and returns the paints up to the neighbour's
    // next one. The data accumulates from call to call, so the order of the expectations matters.
    const auto paintsAfter = [&](const std::function<void()> &change) {
        const int before = chartPaints.count;
        change();
        chart->setData(data);
        EXPECT_TRUE(nextFrame());
        return chartPaints.count - before;
    };
    // Nothing is changed here, but the chart has not been given this data before, so one paint is
    // due.
    EXPECT_EQ(paintsAfter([] {}), 1);
    EXPECT_EQ(paintsAfter([&] { data.plies = 2; }), 0) << "a ply not yet evaluated, inside the shortest scale";
    EXPECT_EQ(paintsAfter([&] { data.whiteShares.append(0.7); }), 1);
    EXPECT_EQ(paintsAfter([&] { data.grades[2] = MoveGrade::blunder; }), 1);
    EXPECT_EQ(paintsAfter([&] { data.markedPly = 1; }), 1);
    EXPECT_EQ(paintsAfter([&] { data.plies = 41; }), 1) << "past the shortest scale every ply narrows the chart";
}

TEST(EvalChart, FindsThePlayedPlyNearestToThePointer)
{
    // On a width of 400 a ply takes 400 / max(plies, shortestScale) pixels. With {10, 20} that is
    // 20, so x 9.9 rounds to ply 0 and x 10 to ply 1, while x 399 would be ply 20 and is held at
    // the last played one, 10. With {4, 1} it is 100, and x 250 gives 2.5, hence 3.
    const struct
    {
        int plies;
        int shortestScale;
        qreal x;
        int ply;
    } cases[] = {
        {10, 20, 0, 0},    {10, 20, 9.9, 0},  {10, 20, 10, 1}, // halfway goes to the later one
        {10, 20, 200, 10}, {10, 20, 399, 10},                  // a short game fills half the width
        {40, 20, 200, 20}, {40, 20, 399, 40}, {40, 20, -30, 0}, {40, 20, 900, 40}, {0, 1, 399, 0}, {4, 1, 250, 3},
    };
    for (const auto &[plies, shortestScale, x, ply] : cases) {
        const EvalChart::Data data{.plies = plies, .shortestScale = shortestScale};
        EXPECT_EQ(data.plyAt(x, 400), ply) << plies << " plies, x " << x;
    }
}

TEST(EvalChart, MarksOnlyInaccuraciesAndWorse)
{
    EvalChart chart;
    chart.resize(400, 100);
    chart.setData({.whiteShares = {0.2, 0.2, 0.2, std::nullopt, 0.2},
                   .grades = {{1, MoveGrade::best}, {2, MoveGrade::blunder}, {3, MoveGrade::mistake}},
                   .plies = 4});
    // Four plies on 400 pixels put ply 2 at x 200, with plies 1 and 3 at 100 and 300. A share of
    // 0.2 on a height of 100 has its edge at y 80, so y 81 lies just inside the light area or on a
    // mark.
    const QImage image = chart.grab().toImage();

    EXPECT_EQ(image.pixelColor(200, 81), Tint(Colour::red).vivid());
    for (const int x : {100, 300}) {
        EXPECT_EQ(image.pixelColor(x, 81).saturation(), 0) << x;
        EXPECT_GT(image.pixelColor(x, 81).lightness(), 200) << "the area bridges the missing evaluation";
    }
}

TEST(MoveTable, OnlyCellsWithAMoveCanBeChosen)
{
    ShownTable shown(MoveTable::Use::liveGame);
    shown.table.setMoves({"e4", "e5", "Dh5"}, {{3, MoveGrade::inaccuracy}}, {});
    EXPECT_EQ(shown.view->model()->index(1, 1).data().toString(), "Dh5?!");

    // A move's ply is 2 * row + column, with moves in columns 1 and 2. The first and third clicks
    // hit cells without a move and report nothing; the others give 2 and 3. Up then goes from ply
    // 3 to the cell above it, ply 1.
    for (const QRect cell : {shown.cell(0, 0), shown.cell(0, 2), shown.cell(1, 2), shown.cell(1, 1)})
        QTest::mouseClick(shown.view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClick(shown.view, Qt::Key_Up);
    QTest::keyClick(shown.view, Qt::Key_Return);
    EXPECT_THAT(shown.chosen, testing::ElementsAre(2, 3, 1));
}

TEST(MoveTable, TheKeyboardStartsFromTheMoveOnTheBoard)
{
    ShownTable shown(MoveTable::Use::liveGame);
    // Without a highlight the keyboard starts from the last move: ply 80 is row 39, column 2, and
    // one row up is 78. From the highlighted 33 one row up is 31.
    for (const std::optional<int> highlighted : {std::optional<int>(), std::optional(33)}) {
        shown.table.setMoves(QStringList(80, "e4"), {}, highlighted);
        QTest::keyClick(shown.view, Qt::Key_Up);
        QTest::keyClick(shown.view, Qt::Key_Return);
    }
    EXPECT_THAT(shown.chosen, testing::ElementsAre(78, 31));
}

TEST(MoveTable, KeepsTheNewestMoveOfALiveGameInView)
{
    ShownTable shown(MoveTable::Use::liveGame);
    shown.table.setMoves(QStringList(80, "e4"), {}, {});
    EXPECT_TRUE(waitUntil([&] { return shown.shows(39); }));

    shown.table.resize(370, 140);
    EXPECT_TRUE(waitUntil([&] { return shown.shows(39); }));

    // Scrolling away by hand does not last: the next setMoves brings the end back. 77 plies end in
    // row 38, because row 38, column 1 is 2 * 38 + 1.
    shown.view->verticalScrollBar()->setValue(0);
    shown.table.setMoves(QStringList(77, "e4"), {}, {});
    EXPECT_TRUE(waitUntil([&] { return shown.shows(38); }));
}

TEST(MoveTable, CentresTheHighlightOfAReplay)
{
    ShownTable shown(MoveTable::Use::replay);
    const QStringList sans(80, "e4");
    shown.table.setMoves(sans, {}, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.shows(0));

    shown.table.setMoves(sans, {}, 42);
    // Ply 42 sits in row 20, column 2. A difference of one pixel is allowed for rounding.
    const int middle = shown.view->viewport()->rect().center().y();
    EXPECT_TRUE(waitUntil([&] { return std::abs(shown.cell(20, 2).center().y() - middle) <= 1; }));
}

TEST(MoveTable, AMovingHighlightRepaintsTheCellItLeavesAndTheOneItEnters)
{
    ShownTable shown(MoveTable::Use::replay);
    const QStringList sans(4, "e4");
    shown.table.setMoves(sans, {}, 0);

    QList<QRect> repainted;
    QObject::connect(shown.view->model(), &QAbstractItemModel::dataChanged, &shown.table,
                     [&](const QModelIndex &first, const QModelIndex &last) {
                         repainted << (shown.view->visualRect(first) | shown.view->visualRect(last));
                     });
    // Ply 0 has no cell, so going to 2 repaints only the cell entered. Going to 3 repaints the
    // cells of 2 and 3. Ply 9 lies beyond the four moves, so only the cell of 3 is repainted,
    // which makes four rectangles.
    for (const int ply : {2, 3, 9})
        shown.table.setMoves(sans, {}, ply);
    EXPECT_THAT(repainted,
                testing::ElementsAre(shown.cell(0, 2), shown.cell(0, 2), shown.cell(1, 1), shown.cell(1, 1)));
}
