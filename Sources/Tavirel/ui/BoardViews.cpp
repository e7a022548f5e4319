#include "ui/BoardViews.h"

#include "board/BoardManager.h"
#include "platform/Tr.h"
#include "ui/DropShadow.h"
#include "ui/Painting.h"
#include "ui/PieceGlyph.h"

#include <QKeyEvent>

namespace {

QPoint stepOf(int key)
{
    return {int(key == Qt::Key_Right) - int(key == Qt::Key_Left), int(key == Qt::Key_Down) - int(key == Qt::Key_Up)};
}

} // namespace

BoardView::BoardView()
{
    setAccessibleName(Tr::tr("Schachbrett"));
    new DropShadow(this,
                   {.cornerRadius = boardCornerRadius, .blur = 14, .opacity = 0.35, .drop = 6, .opaqueCaster = true});
}

void BoardView::setSide(int side)
{
    setFixedSize(side, side);
}

void BoardView::setDecoration(Decoration decoration)
{
    m_decoration = std::move(decoration);
    update();
}

BoardGeometry BoardView::squares() const
{
    return {qreal(std::min(width(), height())), m_picture.flipped};
}

void BoardView::setPicture(const BoardPicture &picture)
{
    if (picture == m_picture)
        return;
    m_picture = picture;
    setAccessibleDescription(fenPlacement(picture.grid));
    update();
}

void BoardView::resizeEvent(QResizeEvent *)
{
    preparePieces(squares().squareSide(), devicePixelRatioF());
}

void BoardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBoard(painter, m_picture, squares().side);
    if (m_decoration)
        m_decoration(painter, squares());
}

void StaticBoardView::setPosition(const BoardGrid &grid, bool flipped, const Squares &lastMove,
                                  std::optional<ChessMove> arrow)
{
    setPicture({.grid = grid, .flipped = flipped, .lastMove = lastMove, .greenArrow = arrow});
}

ChessBoardView::ChessBoardView(BoardManager &board, Clicks clicks) : m_board(board), m_clicks(clicks)
{
    setFocusPolicy(clicks == Clicks::toggleLEDs ? Qt::TabFocus : Qt::NoFocus);
    observe(this, {&board}, [this] { refresh(); });
}

void ChessBoardView::mousePressEvent(QMouseEvent *event)
{
    const std::optional<Square> square = squares().squareUnder(event->position());
    if (m_clicks == Clicks::toggleLEDs && event->button() == Qt::LeftButton && square)
        toggleLED(*square);
    else
        event->ignore();
}

void ChessBoardView::keyPressEvent(QKeyEvent *event)
{
    if (const QPoint step = stepOf(event->key()); !step.isNull()) {
        const BoardGeometry geometry = squares();
        const QPointF target = geometry.centreOf(m_cursor) + QPointF(step) * geometry.squareSide();
        m_cursor = geometry.squareUnder(target).value_or(m_cursor);
        update();
    } else if (event->key() == Qt::Key_Space) {
        toggleLED(m_cursor);
    } else {
        event->ignore();
    }
}

void ChessBoardView::paintEvent(QPaintEvent *event)
{
    BoardView::paintEvent(event);
    if (showsFocus(this)) {
        QPainter painter(this);
        paintFocusRing(painter, squares().rectOf(m_cursor), boardCornerRadius);
    }
}

void ChessBoardView::refresh()
{
    const BoardOverlay &overlay = m_board.overlay();
    // Until the board has reported its pieces nothing on it can be wrong: what it should show stands in for it.
    const bool unread = !m_board.hasReported();
    setPicture({
        .grid = unread ? overlay.expected.value_or(m_board.shownBoard()) : m_board.shownBoard(),
        .flipped = m_board.viewFlipped(),
        .lastMove = overlay.lastMove,
        .greenArrow = overlay.bestArrow,
        .blueArrow = overlay.arrow,
        .pending = overlay.pending,
        .hints = overlay.hints,
        .leds = m_board.leds(),
        .expected = unread ? std::nullopt : overlay.expected,
        .coordinates = true,
    });
}

void ChessBoardView::toggleLED(Square square)
{
    m_board.toggleLED(rowOf(square), fileOf(square));
}
