#include "ui/PieceGlyph.h"

#include "ui/Painting.h"

#include <QHash>
#include <QPixmapCache>
#include <QThreadPool>

#include <future>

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

/// The glyphs' size in the font that they are taken from, large enough that hinting cannot bend them.
constexpr int designSize = 512;

QPainterPath glyphShape(Piece piece)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(designSize);
    QPainterPath shape;
    shape.addText(0, 0, font, glyphOf(piece));
    shape.translate(-shape.boundingRect().center().x(), 0);
    return shape;
}

/// Both colours of a kind are drawn from one glyph, so every kind is taken from the font once, by whichever thread
/// comes first, and the others wait for it. Every size is a scaled copy.
const QHash<char, Outline> &designOutlines()
{
    static const QHash<char, Outline> outlines = [] {
        QHash<char, Outline> taken;
        for (const char kind : std::string_view("kqrbnp")) {
            const QPainterPath shape = glyphShape(coloured(kind, true));
            taken.insert(kind, {shape, silhouetteOf(shape)});
        }
        return taken;
    }();
    return outlines;
}

QTransform scaledFromDesign(qreal fontSize)
{
    return QTransform::fromScale(fontSize / designSize, fontSize / designSize);
}

/// At the design size. What is no piece, drawn as a question mark, is taken from the font on the spot.
Outline designOutline(Piece piece)
{
    if (const auto found = designOutlines().constFind(kindOf(piece)); found != designOutlines().cend())
        return *found;
    const QPainterPath shape = glyphShape(piece);
    return {shape, silhouetteOf(shape)};
}

Outline outlineOf(Piece piece, int side)
{
    const QTransform scale = scaledFromDesign(side * fontSizePerSquare);
    const Outline outline = designOutline(piece);
    return {scale.map(outline.shape), scale.map(outline.silhouette)};
}

/// The light halo that sets a black piece off the dark squares, which follows the appearance.
QColor haloOfBlack()
{
    return colour(Colour::white, 0.6);
}

/// Any thread may draw a piece, given the halo from the main one.
QImage renderPiece(Piece piece, int side, qreal ratio, const QColor &halo)
{
    const QColor ink(0x22, 0x1f, 0x1d);
    const auto [shape, silhouette] = outlineOf(piece, side);
    const QPen outline(ink, 2 * std::max(side * outlinePerSquare, 0.8 * ratio), Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin);
    const QPointF offset = QPointF(contrastOffset, contrastOffset) * ratio;

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2.0, side * baselinePerSquare);
    if (isWhite(piece)) {
        painter.fillPath(silhouette.translated(offset), ink);
        painter.strokePath(silhouette, outline);
        painter.fillPath(silhouette, ink);
        painter.fillPath(shape, Qt::white);
    } else {
        painter.fillPath(silhouette.translated(offset), halo);
        painter.fillPath(silhouette, QColor(0xd8, 0xd4, 0xce));
        painter.strokePath(silhouette, QPen(ink, outline.widthF() / 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(shape, ink);
    }
    return image;
}

QString cacheKey(Piece piece, int side, qreal ratio)
{
    return QString("piece %1 %2 %3").arg(int(piece)).arg(side).arg(ratio);
}

/// The pieces of one size, drawn on other threads. A board that is laid out asks for them, for then its first paint
/// is still a moment away.
struct PreparedPieces
{
    int side = 0;
    qreal ratio = 0;
    QColor halo;
    QHash<Piece, std::shared_future<QImage>> images;
};

PreparedPieces &prepared()
{
    static PreparedPieces pieces;
    return pieces;
}

/// What was prepared for this piece, waiting for it if need be; nothing if another size or look was prepared.
std::optional<QImage> takePrepared(Piece piece, int side, qreal ratio)
{
    PreparedPieces &pieces = prepared();
    if (pieces.side != side || pieces.ratio != ratio || pieces.halo != haloOfBlack() || !pieces.images.contains(piece))
        return std::nullopt;
    return pieces.images.take(piece).get();
}

} // namespace

QPainterPath pieceShape(Piece piece, qreal fontSize)
{
    return scaledFromDesign(fontSize).map(designOutline(piece).shape);
}

void preparePieceOutlines()
{
    designOutlines();
}

void paintPiece(QPainter &painter, const QRectF &square, Piece piece)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int side = qRound(square.width() * ratio);
    if (side <= 0)
        return;

    const QString key = cacheKey(piece, side, ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const std::optional<QImage> image = takePrepared(piece, side, ratio);
        pixmap = QPixmap::fromImage(image ? *image : renderPiece(piece, side, ratio, haloOfBlack()));
        QPixmapCache::insert(key, pixmap);
    }
    paintSharp(painter, square.center(), pixmap);
}

void preparePieces(qreal squareSide, qreal ratio)
{
    const int side = qRound(squareSide * ratio);
    PreparedPieces &pieces = prepared();
    if (side <= 0 || (pieces.side == side && pieces.ratio == ratio))
        return;

    pieces = {side, ratio, haloOfBlack(), {}};
    for (const char kind : std::string_view("kqrbnp")) {
        // One thread for both colours of a kind, which share their outline.
        QList<std::pair<Piece, std::shared_ptr<std::promise<QImage>>>> drawings;
        for (const bool white : {true, false}) {
            const Piece piece = coloured(kind, white);
            if (QPixmap cached; QPixmapCache::find(cacheKey(piece, side, ratio), &cached))
                continue;
            auto drawn = std::make_shared<std::promise<QImage>>();
            pieces.images.insert(piece, drawn->get_future().share());
            drawings.append({piece, drawn});
        }
        if (drawings.isEmpty())
            continue;
        aheadPainters().start([drawings, side, ratio, halo = pieces.halo] {
            for (const auto &[piece, drawn] : drawings)
                drawn->set_value(renderPiece(piece, side, ratio, halo));
        });
    }
}
