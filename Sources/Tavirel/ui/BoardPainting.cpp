#include "ui/BoardPainting.h"

#include "ui/Painting.h"
#include "ui/PieceGlyph.h"
#include "ui/Text.h"

namespace {

constexpr qreal arrowWidthPerSquare = 0.16;
constexpr qreal thinnestBorder = 2;

QColor baseColour(Square square)
{
    const bool light = (rowOf(square) + fileOf(square)) % 2 == 0;
    return light ? QColor::fromRgbF(0.93F, 0.86F, 0.73F) : QColor::fromRgbF(0.70F, 0.53F, 0.39F);
}

constexpr qreal coordinateOpacity = 0.75;

QColor vivid(Colour name, qreal opacity = 1)
{
    return Tint(name, opacity).vivid();
}

/// Paints the layers of one square.
class SquarePainter
{
public:
    SquarePainter(QPainter &painter, const BoardPicture &picture, const BoardGeometry &geometry, Square square)
        : m_painter(painter)
        , m_picture(picture)
        , m_geometry(geometry)
        , m_square(square)
        , m_side(geometry.squareSide())
        , m_rect(onDevicePixels(geometry.rectOf(square)))
    {
        if (fileOf(square) % 7 == 0 && rankOf(square) % 7 == 0) {
            m_cornerShape.addRect(m_rect);
            m_cornerShape &= roundedShape({0, 0, geometry.side, geometry.side}, boardCornerRadius);
        }
    }

    void paint()
    {
        fill(baseColour(m_square));
        if (m_picture.lastMove.contains(m_square))
            fill(vivid(Colour::yellow, 0.35));
        if (m_picture.pending.contains(m_square))
            fill(vivid(Colour::blue, 0.35));
        if (m_picture.leds[m_square]) {
            fill(vivid(Colour::red, 0.25));
            border(QPen(vivid(Colour::red), std::max(0.06 * m_side, thinnestBorder)));
        }

        const Piece shown = m_picture.grid[m_square];
        const Piece expected = m_picture.expected ? (*m_picture.expected)[m_square] : shown;
        if (expected != shown) {
            QPen dashed(vivid(Colour::orange), std::max(0.05 * m_side, thinnestBorder));
            dashed.setDashPattern({6 / dashed.widthF(), 4 / dashed.widthF()});
            border(dashed);
            piece(expected, 0.35);
        }
        piece(shown, expected != shown ? 0.45 : 1);

        if (m_picture.hints.contains(m_square))
            hint(shown != noPiece);
        if (m_picture.coordinates)
            coordinates();
    }

private:
    /// Neighbours then meet without a seam, whatever the size of the board.
    QRectF onDevicePixels(const QRectF &rect) const
    {
        const qreal ratio = m_painter.device()->devicePixelRatioF();
        const auto snapped = [ratio](QPointF point) { return QPointF((point * ratio).toPoint()) / ratio; };
        return {snapped(rect.topLeft()), snapped(rect.bottomRight())};
    }

    void fill(const QColor &colour)
    {
        if (!m_cornerShape.isEmpty()) {
            m_painter.fillPath(m_cornerShape, colour);
            return;
        }
        // The square lies on whole pixels, and smoothing it anyway takes many times as long.
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.fillRect(m_rect, colour);
        m_painter.setRenderHint(QPainter::Antialiasing);
    }

    void border(QPen pen)
    {
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        QPainterPath line;
        line.addRect(m_rect - (QMarginsF() + pen.widthF() / 2));

        m_painter.save();
        if (!m_cornerShape.isEmpty())
            m_painter.setClipPath(m_cornerShape, Qt::IntersectClip);
        m_painter.strokePath(line, pen);
        m_painter.restore();
    }

    void piece(Piece piece, qreal opacity)
    {
        if (piece == noPiece)
            return;
        m_painter.setOpacity(opacity);
        paintPiece(m_painter, centredSquare(m_rect.center(), m_side), piece);
        m_painter.setOpacity(1);
    }

    void hint(bool occupied)
    {
        if (occupied)
            strokeRounded(m_painter, centredSquare(m_rect.center(), 0.92 * m_side), capsule, vivid(Colour::green, 0.8),
                          0.08 * m_side);
        else
            fillRounded(m_painter, centredSquare(m_rect.center(), 0.3 * m_side), capsule, vivid(Colour::green, 0.7));
    }

    void coordinates()
    {
        // Below this size the strokes are too thin to reach the ink's colour.
        constexpr int smallestLegible = 10;
        const TextStyle style = TextStyle{std::max(smallestLegible, qRound(0.16 * m_side))}.semibold();
        // Darker than a faint label would be: the dark squares leave little room for contrast.
        const QColor ink = vivid(Colour::black, coordinateOpacity);
        const QRectF line(m_rect.left() + 3, m_rect.top() + 3, m_rect.width() - 6, style.size);
        if (m_geometry.screenColumn(m_square) == 0)
            paintText(m_painter, line, QString::number(rankOf(m_square) + 1), style, ink);
        if (m_geometry.screenRow(m_square) == 7)
            paintText(m_painter, line.translated(0, m_rect.height() - 6 - style.size), QChar(u'a' + fileOf(m_square)),
                      style, ink, Qt::AlignRight);
    }

    QPainter &m_painter;
    const BoardPicture &m_picture;
    const BoardGeometry &m_geometry;
    Square m_square;
    qreal m_side;
    QRectF m_rect;
    QPainterPath m_cornerShape; ///< empty unless the square is in a corner of the board
};

void paintArrow(QPainter &painter, const BoardGeometry &geometry, std::optional<ChessMove> move, Colour name)
{
    if (move)
        paintMoveArrow(painter, geometry.centreOf(move->from), geometry.centreOf(move->to),
                       arrowWidthPerSquare * geometry.squareSide(), vivid(name));
}

} // namespace

QRectF BoardGeometry::rectOf(Square square) const
{
    return {screenColumn(square) * squareSide(), screenRow(square) * squareSide(), squareSide(), squareSide()};
}

std::optional<Square> BoardGeometry::squareUnder(QPointF point) const
{
    if (point.x() < 0 || point.y() < 0 || point.x() >= side || point.y() >= side)
        return {};
    const Square square = squareAt(int(point.y() / squareSide()), int(point.x() / squareSide()));
    return flipped ? squareCount - 1 - square : square;
}

void paintBoard(QPainter &painter, const BoardPicture &picture, qreal side)
{
    const BoardGeometry geometry{side, picture.flipped};
    painter.setRenderHint(QPainter::Antialiasing);
    for (Square square = 0; square < squareCount; ++square)
        SquarePainter(painter, picture, geometry, square).paint();
    paintArrow(painter, geometry, picture.blueArrow, Colour::blue);
    paintArrow(painter, geometry, picture.greenArrow, Colour::green);
}

void paintMoveArrow(QPainter &painter, QPointF from, QPointF to, qreal width, QColor colour)
{
    const qreal headLength = 2.4 * width;
    const QPointF direction = (to - from) / std::max(QLineF(from, to).length(), 1.0);
    const QPointF shaftEnd = to - direction * headLength;
    const QPointF wing = QPointF(-direction.y(), direction.x()) * 0.6 * headLength;

    QPainterPath shaft(from);
    shaft.lineTo(shaftEnd);
    QPainterPath head;
    head.addPolygon(QPolygonF({to, shaftEnd + wing, shaftEnd - wing, to}));

    // One shape, or the shaft's round end would show through the translucent head.
    const QPainterPathStroker stroker(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    colour.setAlphaF(colour.alphaF() * 0.75F);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(stroker.createStroke(shaft) | head, colour);
}
