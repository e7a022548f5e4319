/*
 * Places the board, its bars and the curve by hand, without a Qt layout. A change in the board or
 * the session runs refresh(), which sets contents and visibility and then calls arrange(); a
 * resize needs arrange() alone. The live and the preview board share one rectangle and take turns
 * in it, as do the lower player's bar and the link line. Since arrange() reads from the hidden
 * flags which parts need room, it has to come after the steps that set them.
 */
#include "app/play/BoardColumn.h"

#include "app/play/EvalBar.h"
#include "app/play/EvalCurve.h"
#include "app/play/GameTexts.h"
#include "app/play/PlayerBar.h"
#include "app/play/PreviewBar.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/BoardViews.h"
#include "ui/Label.h"

namespace {

constexpr int margin = 24;
constexpr int spacing = 10;
constexpr int playerBarHeight = 44;
constexpr int evalBarWidth = 22;
constexpr int curveHeight = 86;
// The preview bar is centred on the board, so this is the least distance it keeps from either
// side.
constexpr int previewBarInset = 12;

} // namespace

BoardColumnLayout::BoardColumnLayout(const QRect &room, bool withEvalBar, bool withCurve)
{
    // The board is the largest square that fits once the other parts have their share. With a room
    // of 1000 x 800, bar and curve, beside is 32 and aboveAndBelow 2 * 54 + 96 = 204, so the side
    // is min(596, 968) = 596 and the column 628 wide, starting 186 from the left. Where
    // smallestSide is larger than what fits, the column runs over the room's edges instead of
    // shrinking further.
    const int beside = withEvalBar ? evalBarWidth + spacing : 0;
    const int aboveAndBelow = 2 * (playerBarHeight + spacing) + (withCurve ? curveHeight + spacing : 0);
    const int side = std::max(std::min(room.height() - aboveAndBelow, room.width() - beside), BoardView::smallestSide);
    const int width = beside + side;
    const int left = room.left() + (room.width() - width) / 2;
    // Reckoned from top and height, because QRect::bottom() is one less than their sum.
    const auto below = [](const QRect &above) { return above.top() + above.height() + spacing; };

    upperBar = {left, room.top() + (room.height() - side - aboveAndBelow) / 2, width, playerBarHeight};
    evalBar = {left, below(upperBar), evalBarWidth, side};
    board = {left + beside, below(upperBar), side, side};
    lowerBar = {left, below(board), width, playerBarHeight};
    // The rectangles of the evaluation bar and the curve are filled in even when no room was set
    // aside for them. They then overlap the board or lie beneath the column, and suit only widgets
    // that are hidden.
    curve = {left, below(lowerBar), width, curveHeight};
}

BoardColumn::BoardColumn(BoardManager &board, LichessController &session)
    : m_board(board)
    , m_session(session)
    , m_upperPlayer(new PlayerBar(session))
    , m_evalBar(new EvalBar)
    , m_liveBoard(new ChessBoardView(board))
    , m_previewBoard(new StaticBoardView)
    , m_previewBar(new PreviewBar(session))
    , m_lowerPlayer(new PlayerBar(session))
    , m_linkLine(new Label({}, Text::callout, Colour::secondary))
    , m_curve(new EvalCurve(session))
{
    setContentsMargins(QMargins() + margin);
    // The parts need their parent before refresh() shows them, since a widget without one would
    // open as a window of its own.
    for (QWidget *part : QWidgetList{m_liveBoard, m_previewBoard, m_upperPlayer, m_evalBar, m_previewBar, m_lowerPlayer,
                                     m_linkLine, m_curve})
        part->setParent(this);

    observe(this, {&board, &session}, [this] { refresh(); });
}

void BoardColumn::resizeEvent(QResizeEvent *)
{
    arrange();
}

void BoardColumn::refresh()
{
    refreshBars();
    refreshBoard();
    refreshEvaluation();
    arrange();
}

void BoardColumn::refreshBars()
{
    const bool inGame = m_session.isInGame();
    // In a flipped view White sits at the top.
    m_upperPlayer->setWhite(m_board.viewFlipped());
    m_lowerPlayer->setWhite(!m_board.viewFlipped());
    m_upperPlayer->setVisible(inGame);
    m_lowerPlayer->setVisible(inGame);

    const bool connected = m_board.isConnected();
    m_linkLine->setText(connected ? Tr::tr("Live-Ansicht deines Bretts") : Tr::tr("Kein Brett verbunden"));
    m_linkLine->setSymbol(connected ? Symbol::radio : Symbol::radioOff, connected ? Colour::green : Colour::secondary);
    m_linkLine->setVisible(!inGame);
}

void BoardColumn::refreshBoard()
{
    const GameProgress &game = m_session.game();
    // Whether a position comes back decides which board shows, not previewPly itself: a ply
    // without a position leaves the live board in place.
    const int ply = game.previewPly.value_or(-1);
    const std::optional<ChessPosition> preview = game.positionAtPly(ply);
    if (preview) {
        m_previewBoard->setPosition(preview->grid(), m_board.viewFlipped(), game.moveSquaresAtPly(ply));
        m_previewBar->setPly(game.sanMoves, ply);
    }
    m_liveBoard->setVisible(!preview);
    m_previewBoard->setVisible(preview.has_value());
    m_previewBar->setVisible(preview.has_value());
}

void BoardColumn::refreshEvaluation()
{
    const PositionEval evaluation = shownEvaluation(m_session.coach(), m_session.game().previewPly);
    m_evalBar->setEvaluation(evaluation.whiteShare, evaluation.label);
    m_evalBar->setFlipped(m_board.viewFlipped());
    m_evalBar->setVisible(m_session.isTraining() && m_session.settings.showEvalBar());
    m_curve->setVisible(m_session.isTraining());
}

void BoardColumn::arrange()
{
    // isVisible() would not do here: it is false for every child until the window is shown, and
    // the first arrangement would leave no room for bar and curve.
    const BoardColumnLayout places(contentsRect(), !m_evalBar->isHidden(), !m_curve->isHidden());
    m_upperPlayer->setGeometry(places.upperBar);
    m_evalBar->setGeometry(places.evalBar);
    m_liveBoard->setGeometry(places.board);
    m_previewBoard->setGeometry(places.board);
    m_lowerPlayer->setGeometry(places.lowerBar);
    m_linkLine->setGeometry(places.lowerBar);
    m_curve->setGeometry(places.curve);

    // Astride the board's lower edge, so that it hides little of the bottom rank's pieces; but nothing of the player
    // bar below, which in a small window means a little more of the pieces.
    const QSize barSize = m_previewBar->sizeHint().boundedTo(places.board.size() - QSize(2 * previewBarInset, 0));
    QRect bar({}, barSize);
    bar.moveCenter({places.board.center().x(), places.board.bottom() + 1});
    // The player bar starts 10 pixels below the board, so at most 9 rows of the preview bar hang
    // over the edge and one stays free. A taller bar moves up over the board.
    bar.moveBottom(std::min(bar.bottom(), places.lowerBar.top() - 2));
    m_previewBar->setGeometry(bar);
    m_previewBar->raise();
}
