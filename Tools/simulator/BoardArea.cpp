/*
 * Draws the simulated board with its LEDs and a tray of pieces, and lets the mouse move pieces
 * between them. The board holds the position; this widget keeps only the piece in the hand, the
 * pointer and the side it is seen from. A piece in the hand has already left the board, and what
 * the tray holds is worked out from what is missing. Painting and hit testing share the same
 * rectangles, which are derived afresh from the widget's size.
 */
#include "BoardArea.h"

#include "SimulatedBoard.h"
#include "ui/Painting.h"
#include "ui/PieceGlyph.h"
#include "ui/Text.h"

#include <QMouseEvent>

namespace {

// Gives the slots from left to right. A Piece is compared with these letters directly, and its
// index here decides its place in slotOf().
constexpr std::string_view trayPieces = "KQRBNPpnbrqk";

// As shares of the frame's side.
constexpr qreal frameWidth = 0.045;
constexpr qreal trayGap = 0.02;
constexpr qreal trayHeight = 0.09;

constexpr QColor wood(0x4A, 0x30, 0x20);
constexpr QColor inlay(0xE0, 0xCC, 0xA8);
constexpr QColor lightSquare(0xEA, 0xD6, 0xB0);
constexpr QColor darkSquare(0xAE, 0x80, 0x56);
constexpr QColor felt(0x5B, 0x86, 0x68);
constexpr QColor ledLight(0xFF, 0x28, 0x1E);
constexpr QColor shade(0, 0, 0, 45);

void paintLED(QPainter &painter, const QRectF &square, bool lit)
{
    // On a square of 100 pixels the radius is 6.5 and the centre lies 13 from the right and bottom
    // edges. An unlit LED is drawn at half that radius.
    const qreal radius = square.width() * 0.065;
    const QPointF centre = square.bottomRight() - QPointF(2 * radius, 2 * radius);
    if (lit) {
        QRadialGradient glow(centre, square.width() * 1.1);
        glow.setColorAt(0, mixed(ledLight, QColor(255, 40, 30, 0), 0.2F));
        glow.setColorAt(1, QColor(255, 40, 30, 20));
        painter.fillRect(square, glow);
    }
    painter.setPen(lit ? QPen(ledLight, radius * 0.7) : Qt::NoPen);
    painter.setBrush(lit ? QColor(Qt::white) : shade);
    painter.drawEllipse(centre, lit ? radius : radius / 2, lit ? radius : radius / 2);
}

} // namespace

BoardArea::BoardArea(SimulatedBoard &board) : m_board(board)
{
    setAccessibleName("Chess board");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::ClickFocus);
    // A clicked piece follows the pointer with no button held, which takes move events without a
    // button.
    setMouseTracking(true);
    setHand(std::nullopt);
    connect(&board, &Peripheral::changed, this, [this] { update(); });
}

void BoardArea::setUp(const BoardGrid &pieces)
{
    // Drops the piece in the hand instead of putting it back, since its old square belongs to the
    // position being replaced.
    setHand(std::nullopt);
    m_board.setPieces(pieces);
}

void BoardArea::changeSeat()
{
    m_blackSeat = !m_blackSeat;
    update();
}

void BoardArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFrame(painter);
    for (Square square = 0; square < squareCount; ++square)
        paintSquare(painter, square);
    paintTray(painter);
    // Painted last, so that it floats above squares and tray, and a little larger than on its
    // square.
    if (m_hand)
        paintPiece(painter, centredSquare(m_pointer, rectOf(0).width() * 1.2), m_hand->piece);
}

// The right button puts back what is in the hand or, with an empty hand, clears the square. Any
// other button sets down a held piece or picks one up.
void BoardArea::mousePressEvent(QMouseEvent *event)
{
    m_pointer = event->position();
    m_dragStart.reset();
    if (event->button() == Qt::RightButton) {
        if (m_hand)
            putBack();
        else if (const auto square = squareUnder(m_pointer))
            m_board.place(*square, noPiece);
    } else if (m_hand) {
        setDown(m_pointer);
    } else {
        pickUp(m_pointer);
        // Set even if nothing was picked up; setDown() with an empty hand leaves the board alone.
        m_dragStart = m_pointer;
    }
}

void BoardArea::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = event->position();
    if (m_hand)
        update();
}

// A piece that has hardly moved was clicked, and stays in the hand.
void BoardArea::mouseReleaseEvent(QMouseEvent *event)
{
    // With squares of 60 pixels, a release more than 20 away from the press ends a drag. After a
    // shorter move the next press sets the piece down.
    const auto start = std::exchange(m_dragStart, std::nullopt);
    if (start && QLineF(*start, event->position()).length() > rectOf(0).width() / 3)
        setDown(event->position());
}

void BoardArea::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        putBack();
    else
        QWidget::keyPressEvent(event);
}

QRectF BoardArea::frameRect() const
{
    constexpr qreal tallness = 1 + trayGap + trayHeight;
    // The tray and its gap make the whole 1.11 times as tall as the frame is wide. A widget of 600
    // by 555 gets a side of 500, with 50 left free on either side.
    const qreal side = std::min<qreal>(width(), height() / tallness);
    return {(width() - side) / 2, (height() - side * tallness) / 2, side, side};
}

// On whole pixels, so that no seams show between the squares.
QRectF BoardArea::squaresRect() const
{
    // The integer division rounds down to a multiple of 8: a frame of 500 leaves 455 inside its
    // border, which becomes 448, or 56 for each square.
    const int side = static_cast<int>(frameRect().width() * (1 - 2 * frameWidth)) / 8 * 8;
    return {centredSquare(frameRect().center(), side).topLeft().toPoint(), QSizeF(side, side)};
}

QRectF BoardArea::rectOf(Square square) const
{
    const QRectF squares = squaresRect();
    return BoardGeometry{squares.width(), m_blackSeat}.rectOf(square).translated(squares.topLeft());
}

QRectF BoardArea::trayRect() const
{
    const QRectF frame = frameRect();
    return {frame.left(), frame.bottom() + frame.width() * trayGap, frame.width(), frame.width() * trayHeight};
}

QRectF BoardArea::slotOf(Piece piece) const
{
    const QRectF tray = trayRect();
    // Twelve slots share 12.5 widths, leaving a quarter at each end. In a tray 500 wide a slot is
    // 40, the first centre lies at 30 and the last at 470.
    const qreal side = tray.width() / (trayPieces.size() + 0.5);
    return centredSquare({tray.left() + side * (trayPieces.find(piece) + 0.75), tray.center().y()}, side);
}

std::optional<Square> BoardArea::squareUnder(QPointF point) const
{
    const QRectF squares = squaresRect();
    // The inverse of rectOf(): both must use the same size, seat and offset, or clicks would land
    // on other squares than the ones drawn.
    return BoardGeometry{squares.width(), m_blackSeat}.squareUnder(point - squares.topLeft());
}

void BoardArea::paintFrame(QPainter &painter) const
{
    const QRectF frame = frameRect();
    const QRectF squares = squaresRect();
    fillRounded(painter, frame, 12, wood);
    for (int line = 0; line < 8; ++line) {
        // Squares nine apart lie on a diagonal, so these eight meet each file and each rank once.
        // Since rectOf() knows the seat, the labels turn with the board.
        const Square diagonal = line * 9;
        const QRectF rect = rectOf(diagonal);
        const QString name = ChessPosition::name(diagonal);
        const QRectF below(QPointF(rect.left(), squares.bottom()), QPointF(rect.right(), frame.bottom()));
        const QRectF beside(QPointF(frame.left(), rect.top()), QPointF(squares.left(), rect.bottom()));
        paintText(painter, below, name[0], Text::callout.medium(), inlay, Qt::AlignHCenter);
        paintText(painter, beside, name[1], Text::callout.medium(), inlay, Qt::AlignHCenter);
    }
}

void BoardArea::paintSquare(QPainter &painter, Square square) const
{
    const QRectF rect = rectOf(square);
    painter.fillRect(rect, (fileOf(square) + rankOf(square)) % 2 ? lightSquare : darkSquare);
    // Marks where the piece in the hand would land.
    if (m_hand && squareUnder(m_pointer) == square)
        painter.fillRect(rect, shade);
    paintLED(painter, rect, m_board.leds()[square]);
    if (const Piece piece = m_board.pieces()[square])
        paintPiece(painter, rect, piece);
}

// There is always a spare, for promotions. It is drawn faintly until such a piece has left the board.
void BoardArea::paintTray(QPainter &painter) const
{
    fillRounded(painter, trayRect(), 10, felt);
    for (const Piece piece : trayPieces) {
        const int count = countInTray(piece);
        const QRectF slot = slotOf(piece);
        painter.setOpacity(count > 0 ? 1 : 0.3);
        paintPiece(painter, slot, piece);
        painter.setOpacity(1);
        if (count > 1) {
            const QRectF corner(slot.center(), slot.bottomRight());
            paintText(painter, corner, QString::number(count), Text::caption.bold(), Qt::white, Qt::AlignRight);
        }
    }
}

// Of eight white pawns with five on the board and one in the hand, two are in the tray. Promotion
// can make it negative: two white queens give 1 - 2 = -1, which the tray shows like 0.
int BoardArea::countInTray(Piece piece) const
{
    const int inHand = m_hand && m_hand->piece == piece ? 1 : 0;
    return static_cast<int>(std::ranges::count(ChessPosition::start().grid(), piece)
                            - std::ranges::count(m_board.pieces(), piece) - inHand);
}

void BoardArea::pickUp(QPointF point)
{
    // The hand takes the piece, and the square it came from, before the square is cleared.
    if (const auto square = squareUnder(point); square && m_board.pieces()[*square] != noPiece) {
        setHand(Hand{m_board.pieces()[*square], square});
        m_board.place(*square, noPiece);
    }
    for (const Piece piece : trayPieces) {
        // The count is not checked, so the tray never runs out. Such a piece has no origin to
        // return to.
        if (slotOf(piece).contains(point))
            setHand(Hand{piece});
    }
}

// Beside the board the piece goes into the tray, and so does one that stands in its way.
void BoardArea::setDown(QPointF point)
{
    if (const auto square = squareUnder(point); square && m_hand) {
        // Lifts the occupant as a change of its own before the new piece arrives. It needs no move
        // to the tray, whose counts follow from the board.
        if (m_board.pieces()[*square] != noPiece)
            m_board.place(*square, noPiece);
        m_board.place(*square, m_hand->piece);
    }
    setHand(std::nullopt);
}

void BoardArea::putBack()
{
    // A piece from the tray has no origin and simply vanishes from the hand.
    if (m_hand && m_hand->origin)
        m_board.place(*m_hand->origin, m_hand->piece);
    setHand(std::nullopt);
}

// Changes to the hand go through here, which keeps the cursor and the picture in step with it.
void BoardArea::setHand(std::optional<Hand> hand)
{
    m_hand = hand;
    setCursor(hand ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    update();
}
