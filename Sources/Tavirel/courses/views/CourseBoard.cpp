/*
 * Lays a live and a drawn board over the same spot and shows one of them, depending on the
 * connection. A change in the trainer or the board leads to refresh(), which feeds the drawn board
 * from the unit, swaps the two, sets the caption and arranges everything anew. Both boards call
 * paintKeyPosition for the marks on top.
 */
#include "courses/views/CourseBoard.h"

#include "courses/views/CourseWording.h"

namespace {

constexpr int margin = 24;
constexpr int captionRoom = 40;
constexpr int captionGap = 12;

// As shares of a square's side
constexpr qreal markSize = 0.9;
constexpr qreal markStroke = 0.09;
constexpr qreal arrowWidth = 0.14;

std::optional<ChessMove> drawnArrow(const CourseUnit &unit)
{
    // A move that the learner must find is not drawn; the arrow then appears only once a hint has
    // given the move away. Past the last legal move there is no next one either.
    const auto next = unit.move(unit.ply);
    return next && !unit.asksForMove() ? next->move : unit.hintMove;
}

} // namespace

CourseBoard::CourseBoard(const CourseController &trainer, BoardManager &board)
    : m_trainer(trainer)
    , m_board(board)
    , m_live(new ChessBoardView(board))
{
    setContentsMargins(margin, margin, margin, margin);
    for (BoardView *view : std::initializer_list<BoardView *>{m_live, m_drawn}) {
        view->setParent(this);
        // The callback holds a bare pointer to this widget, which is sound because the views are
        // its children and go with it.
        view->setDecoration(std::bind_front(&CourseBoard::paintKeyPosition, this));
    }
    m_caption->setParent(this);
    m_caption->setAlignment(Qt::AlignCenter);
    observe(this, {&trainer, &board}, [this] { refresh(); });
    observe(this, {&trainer}, [this] { update(); }); // the views do not notice that their decoration has changed
}

QSize CourseBoard::minimumSizeHint() const
{
    return QSize(BoardView::smallestSide, BoardView::smallestSide + captionRoom).grownBy(contentsMargins());
}

void CourseBoard::refresh()
{
    const CourseUnit &unit = m_trainer.unit();
    const auto last = unit.lastMove();
    m_drawn->setPosition(unit.expected().grid(), m_board.viewFlipped(), last ? last->move.fromAndTo() : Squares(),
                         drawnArrow(unit));
    m_drawn->setVisible(!m_board.isConnected());
    m_live->setVisible(m_board.isConnected());
    m_caption->setText(boardCaption(unit, m_board.isConnected()));
    arrange();
}

/// By hand, so that the board stands still when the caption gains a line.
void CourseBoard::arrange()
{
    const QRect area = contentsRect();
    // The room for the caption is taken off the height first. An area of 400 by 640 gives min(600,
    // 400) = 400, unless the smallest side is larger.
    const int side = std::max(std::min(area.height() - captionRoom, area.width()), BoardView::smallestSide);
    // Centres the board in what is left above the caption: in that example (640 - 40 - 400) / 2 =
    // 100 from the top, with the caption at 100 + 400 + 12 = 512.
    const QPoint corner = area.topLeft() + QPoint(area.width() - side, area.height() - captionRoom - side) / 2;
    for (BoardView *view : std::initializer_list<BoardView *>{m_live, m_drawn}) {
        view->setSide(side);
        view->move(corner);
    }
    m_caption->setGeometry(area.left(), corner.y() + side + captionGap, area.width(),
                           m_caption->heightForWidth(area.width()));
}

void CourseBoard::paintKeyPosition(QPainter &painter, const BoardGeometry &squares) const
{
    const Course::KeyPosition *key = m_trainer.unit().keyPosition();
    // Marks wait until the position has been reached, so they do not cover the moves that lead
    // there.
    if (!key || !m_trainer.unit().finished)
        return;

    const QColor orange = Tint(Colour::orange).vivid();
    const qreal side = squares.squareSide();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(orange, side * markStroke));
    painter.setBrush(Qt::NoBrush);
    for (const QString &name : key->marks) {
        // The pen straddles the outline, so its width is taken off first: on a square of side 100
        // the circle is 81 wide, and the stroke of 9 brings it to 90 outside.
        if (const auto square = ChessPosition::square(name))
            painter.drawEllipse(centredSquare(squares.centreOf(*square), side * (markSize - markStroke)));
    }

    for (const QStringList &names : key->arrows) {
        // value() gives an empty string where a name is missing, so a short list does no harm
        // before its size is checked below.
        const auto from = ChessPosition::square(names.value(0));
        const auto to = ChessPosition::square(names.value(1));
        if (names.size() == 2 && from && to)
            paintMoveArrow(painter, squares.centreOf(*from), squares.centreOf(*to), side * arrowWidth, orange);
    }
}
