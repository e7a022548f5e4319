#include "ui/PieceGlyph.h"

#include "ui/Painting.h"

#include <QCache>
#include <QPixmapCache>

namespace {

constexpr qreal fontSizePerSquare = 0.92;
constexpr qreal baselinePerSquare = 0.835;
constexpr qreal outlinePerSquare = 0.024;
constexpr qreal contrastOffset = 0.8;

QChar glyphOf(Piece piece)
{
    constexpr char16_t blackKing = 0x265a;
    const auto index = std::string_view("kqrbnp").find(kindOf(piece));
    return index == std::string_view::npos ? QChar(u'?') : QChar(char16_t(blackKing + index));
}

QList<QPainterPath> contoursOf(const QPainterPath &shape)
{
    QList<QPainterPath> contours;
    for (int index = 0; index < shape.elementCount(); ++index) {
        const QPainterPath::Element element = shape.elementAt(index);
        if (element.isMoveTo())
            contours.append(QPainterPath(element));
        else if (element.isLineTo())
            contours.last().lineTo(element);
        else if (element.isCurveTo())
            contours.last().cubicTo(element, shape.elementAt(index + 1), shape.elementAt(index + 2));
    }
    return contours;
}

/// The shape with its holes closed. The holes are the piece's inner lines, which must not show the square.
QPainterPath silhouetteOf(const QPainterPath &shape)
{
    const QList<QPainterPath> contours = contoursOf(shape);
    QPainterPath silhouette;
    silhouette.setFillRule(Qt::WindingFill);
    for (const QPainterPath &contour : contours) {
        const auto encloses = [&contour](const QPainterPath &other) {
            return &other != &contour && other.contains(QPointF(contour.elementAt(0)));
        };
        if (std::ranges::none_of(contours, encloses))
            silhouette.addPath(contour);
    }
    return silhouette;
}

struct Outline
{
    QPainterPath shape;
    QPainterPath silhouette;
};

/// Both colours of a kind are drawn from one glyph, so its outline is worked out once for both.
const Outline &outlineOf(Piece piece, int side)
{
    static QCache<std::pair<char, int>, Outline> known(4 * std::string_view("kqrbnp").size());
    const std::pair key(kindOf(piece), side);
    if (const Outline *outline = known.object(key))
        return *outline;
    const QPainterPath shape = pieceShape(piece, side * fontSizePerSquare);
    auto *outline = new Outline{shape, silhouetteOf(shape)};
    known.insert(key, outline);
    return *outline;
}

QPixmap renderPiece(Piece piece, int side, qreal ratio)
{
    const QColor ink(0x22, 0x1f, 0x1d);
    const auto &[shape, silhouette] = outlineOf(piece, side);
    const QPen outline(ink, 2 * std::max(side * outlinePerSquare, 0.8 * ratio), Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin);
    const QPointF offset = QPointF(contrastOffset, contrastOffset) * ratio;

    QPixmap pixmap = transparentPixmap({side, side}, 1);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2.0, side * baselinePerSquare);
    if (isWhite(piece)) {
        painter.fillPath(silhouette.translated(offset), ink);
        painter.strokePath(silhouette, outline);
        painter.fillPath(silhouette, ink);
        painter.fillPath(shape, Qt::white);
    } else {
        painter.fillPath(silhouette.translated(offset), colour(Colour::white, 0.6));
        painter.fillPath(silhouette, QColor(0xd8, 0xd4, 0xce));
        painter.strokePath(silhouette, QPen(ink, outline.widthF() / 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(shape, ink);
    }
    return pixmap;
}

} // namespace

QPainterPath pieceShape(Piece piece, qreal fontSize)
{
    // Taken at a large size and scaled down, so that hinting cannot bend it.
    constexpr int designSize = 512;
    QFont font("DejaVu Sans");
    font.setPixelSize(designSize);

    QPainterPath shape;
    shape.addText(0, 0, font, glyphOf(piece));
    shape.translate(-shape.boundingRect().center().x(), 0);
    return QTransform::fromScale(fontSize / designSize, fontSize / designSize).map(shape);
}

void paintPiece(QPainter &painter, const QRectF &square, Piece piece)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int side = qRound(square.width() * ratio);
    if (side <= 0)
        return;

    const QString key = QString("piece %1 %2 %3").arg(int(piece)).arg(side).arg(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = renderPiece(piece, side, ratio);
        QPixmapCache::insert(key, pixmap);
    }
    paintSharp(painter, square.center(), pixmap);
}
