/*
 * Checks how a chess board is drawn and operated, mostly by comparing pictures of it pixel by
 * pixel. A test sets the overlay or the viewer's side on the board manager, or moves pieces
 * through the rig, then grabs the view again and names the squares whose pixels changed. Views of
 * one test share that manager, so what one of them does to the LEDs shows in the state that the
 * other works on. Geometry and the drawing of pieces are tested without a manager.
 */
#include "ui/BoardViews.h"

#include "support/ChessHelpers.h"
#include "support/Testing.h"
#include "support/rigs/BoardRig.h"
#include "ui/PieceGlyph.h"

#include <QPainter>
#include <QPixmapCache>
#include <QTest>

namespace {

// Eight squares of 50 pixels fill this exactly, so the borders between squares fall on whole
// pixels.
constexpr int side = 400;

struct LiveBoardTest : testing::Test
{
    // Declared before the rig, which is constructed with it, so that it is made first and
    // destroyed last.
    VirtualScheduler scheduler;
    BoardRig rig{scheduler};
    BoardManager &board = rig.manager;
};

/// The names of the squares whose pixels differ, by their place on a board with White at the bottom.
QString changedSquares(const QImage &before, const QImage &after)
{
    QStringList names;
    // The names come in the order of the square numbers, lower ranks first. A change on g8 and f6
    // therefore reads "f6 g8", and expected texts have to be written in that order.
    for (Square square = 0; square < squareCount; ++square) {
        const QRect rect(fileOf(square) * side / 8, rowOf(square) * side / 8, side / 8, side / 8);
        if (before.copy(rect) != after.copy(rect))
            names.append(ChessPosition::name(square));
    }
    return names.join(u' ');
}

QImage pictureOf(QWidget &view)
{
    // Changes that are still queued have to reach the view first, or the picture would show the
    // state before them.
    QCoreApplication::processEvents();
    return view.grab().toImage();
}

} // namespace

TEST(BoardGeometry, PutsTheViewersSideAtTheBottom)
{
    // With squares of 50 pixels, e2 lies in column 4 and row 6 from the top, so its centre is at
    // 225, 325. Turned round, it lies in column 3 and row 1, at 175, 75.
    const struct
    {
        bool flipped;
        const char *square;
        QPointF centre;
    } cases[] = {
        {false, "a8", {25, 25}}, {false, "h1", {375, 375}}, {false, "e2", {225, 325}},
        {true, "h1", {25, 25}},  {true, "a1", {375, 25}},   {true, "e2", {175, 75}},
    };
    for (const auto &[flipped, square, centre] : cases) {
        const BoardGeometry geometry{side, flipped};
        EXPECT_EQ(geometry.centreOf(sq(square)), centre) << square;
        // A point 24 pixels off the centre both ways is still inside, as the border is 25 away.
        EXPECT_EQ(geometry.squareUnder(centre + QPointF(24, -24)), sq(square)) << square;
    }
    // Half a pixel left of the board would become 0 if it were simply truncated, and `side` itself
    // is the first coordinate past the last square.
    for (const QPointF outside : {QPointF(-0.5, 10), QPointF(10, -0.5), QPointF(side, 10), QPointF(10, side)})
        EXPECT_FALSE(BoardGeometry{side}.squareUnder(outside));
}

TEST(PieceGlyph, PiecesPreparedOnOtherThreadsLookAsThoseDrawnForThePaint)
{
    constexpr int square = 48;
    const auto allPieces = [] {
        QImage image(6 * square, 2 * square, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        for (int index = 0; const char kind : std::string_view("kqrbnp")) {
            // Both rows use the same column, so the index moves on only with the second piece.
            paintPiece(painter, QRectF(index * square, 0, square, square), coloured(kind, true));
            paintPiece(painter, QRectF(index++ * square, square, square, square), coloured(kind, false));
        }
        painter.end();
        return image;
    };
    const auto drawnAfterPreparing = [&](int preparedSquare) {
        // Without this, pieces left over from an earlier drawing could hide a difference.
        QPixmapCache::clear();
        preparePieces(preparedSquare, 1);
        return allPieces();
    };
    // Pieces of another size than the prepared ones are drawn on the spot.
    const QImage prepared = drawnAfterPreparing(square);
    EXPECT_EQ(prepared, drawnAfterPreparing(square + 1));

    // Those in the cache are not drawn again, and still look the same.
    preparePieces(square + 2, 1);
    preparePieces(square, 1);
    EXPECT_EQ(allPieces(), prepared);
}

TEST_F(LiveBoardTest, EachPartOfTheOverlayMarksItsOwnSquares)
{
    // An arrow also changes what it passes over, so d2 to d4 includes d3. An expected position
    // marks the squares where it differs from the board, and none if it equals what stands there.
    const struct
    {
        BoardOverlay overlay;
        const char *marked;
    } cases[] = {
        {{.lastMove = squares("e2 e4")}, "e2 e4"},
        {{.pending = squares("g8 f6")}, "f6 g8"},
        {{.hints = squares("a3 b7")}, "a3 b7"},
        {{.bestArrow = ChessMove{sq("d2"), sq("d4")}}, "d2 d3 d4"},
        {{.arrow = ChessMove{sq("a5"), sq("b5")}}, "a5 b5"},
        {{.expected = positionAfter("b1c3").grid()}, "b1 c3"},
        {{.expected = ChessPosition::start().grid()}, ""},
    };
    rig.connect();
    ChessBoardView view(board);
    view.setSide(side);
    const QImage plain = pictureOf(view);
    for (const auto &[overlay, marked] : cases) {
        board.overlay.set(overlay);
        EXPECT_EQ(changedSquares(plain, pictureOf(view)), marked);
    }
}

TEST_F(LiveBoardTest, DrawsTheExpectedPositionUnmarkedUntilTheBoardHasReported)
{
    const BoardGrid expected = positionAfter("e2e4 c7c5").grid();
    ChessBoardView view(board);
    view.setSide(side);
    board.overlay.set({.pending = squares("c7 c5"), .expected = expected});
    const QImage unread = pictureOf(view);
    EXPECT_EQ(view.picture().grid, expected);

    // The board then reports just that position: nothing changes.
    rig.setUp(expected);
    // Connected only after the pieces are set up, so that the first report already holds the
    // expected position.
    rig.connect();
    EXPECT_EQ(changedSquares(unread, pictureOf(view)), "");

    // Once it has reported, what differs is marked, also after the link has gone.
    rig.play(positionAfter("e2e4 c7c5"), "g1f3");
    rig.switchOff();
    const QImage marked = pictureOf(view);
    // Without an expected position the marks for the differences go, while pieces and pending
    // squares stay. Comparing the two pictures thus leaves just those marks.
    board.overlay.set({.pending = squares("c7 c5")});
    EXPECT_EQ(changedSquares(pictureOf(view), marked), "g1 f3");
}

TEST_F(LiveBoardTest, FollowsThePiecesAndTurnsWithTheView)
{
    ChessBoardView view(board);
    view.setSide(side);
    board.viewFlipped.set(true);
    rig.connect();
    const QImage before = pictureOf(view);

    rig.play(ChessPosition::start(), "a2a4");
    // The names go by the place in the picture: seen from Black's side, a2 is drawn where h7
    // usually is, and a4 where h5 is.
    EXPECT_EQ(changedSquares(before, pictureOf(view)), "h5 h7");
}

TEST_F(LiveBoardTest, TogglesTheLEDOfTheSquareThatIsDrawnThere)
{
    board.viewFlipped.set(true);
    ChessBoardView passive(board);
    ChessBoardView interactive(board, ChessBoardView::Clicks::toggleLEDs);
    for (ChessBoardView *view : {&passive, &interactive}) {
        view->setSide(side);
        // The point lies in column 1 of the top row, which is g1 on the turned board.
        QTest::mouseClick(view, Qt::LeftButton, {}, {75, 25});
    }
    // Had the passive view toggled the LED too, the second click would have put it out again.
    EXPECT_EQ(differingSquares(board.leds(), LEDGrid()), squares("g1"));

    // The keyboard starts on a1, which is now in the top right corner.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Space})
        QTest::keyClick(&interactive, key);
    // Right has no effect at the edge, down leads to a2 and left to b2, where the space bar
    // toggles the LED.
    EXPECT_EQ(differingSquares(board.leds(), LEDGrid()), squares("g1 b2"));
}
