/*
 * Draws the shapes that the controls are built from: rounded faces, outlines, shadows, focus rings
 * and pixmaps aligned to device pixels. The filled and stroked shapes go through fillRounded() or
 * strokeRounded(), which take their path from roundedShape() and skip fully clear colours. Both
 * leave antialiasing switched on in the painter they are given. Apart from the painting, a thread
 * pool is set up on first use and drained before the application object is gone.
 */
#include "ui/Painting.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QWidget>
#include <QtMath>

#include <mutex>

// Goes clockwise from the top left, with one straight side and one cubic curve per corner. At
// radius 7 a corner begins 9.1 px before its tip. If that exceeds half the short side, plain
// circular corners are used, so `capsule` on a rectangle 28 high ends up as radius 14.
QPainterPath roundedShape(const QRectF &rect, qreal radius)
{
    // The curve starts earlier than a circular corner would and hugs the sides longer.
    const qreal reach = radius * 1.3;
    const qreal pull = reach * 0.29;
    const qreal half = std::min(rect.width(), rect.height()) / 2;

    QPainterPath path;
    if (reach > half) {
        path.addRoundedRect(rect, std::min(radius, half), std::min(radius, half));
        return path;
    }

    path.moveTo(rect.topLeft() + QPointF(reach, 0));
    QPointF along(1, 0);
    for (const QPointF corner : {rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()}) {
        // A quarter turn clockwise on screen: right (1, 0) becomes down (0, 1), then left, then
        // up.
        const QPointF onward(-along.y(), along.x());
        path.lineTo(corner - along * reach);
        path.cubicTo(corner - along * pull, corner + onward * pull, corner + onward * reach);
        along = onward;
    }
    path.closeSubpath();
    return path;
}

void fillRounded(QPainter &painter, const QRectF &rect, qreal radius, const QColor &colour)
{
    if (colour.alpha() == 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedShape(rect, radius), colour);
}

void strokeRounded(QPainter &painter, const QRectF &rect, qreal radius, const QColor &colour, qreal width)
{
    if (colour.alpha() == 0)
        return;
    // A pen straddles its path, so the path moves in by half the width, and the radius shrinks
    // with it to stay concentric. Width 2 at radius 7 strokes a path 1 px inside with radius 6.
    const qreal inset = width / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(roundedShape(rect.adjusted(inset, inset, -inset, -inset), radius - inset), QPen(colour, width));
}

// With a blur of 10, 20 layers shrink from 9 px outside `rect` to 10 px inside it, and the tenth
// lies on its edge at about half the colour's opacity. A blur of 0 draws nothing.
void paintShadow(QPainter &painter, const QRectF &rect, qreal radius, qreal blur, const QColor &colour)
{
    // From the outside in, each layer adds what is missing to a smooth rise from clear to the full colour.
    const int layers = qCeil(2 * blur);
    qreal covered = 0;
    for (int layer = 1; layer <= layers; ++layer) {
        const qreal depth = qreal(layer) / layers;
        const qreal wanted = colour.alphaF() * depth * depth * (3 - 2 * depth);
        QColor shade = colour;
        shade.setAlpha(qRound(255 * (wanted - covered) / (1 - covered)));
        // Counts the alpha as rounded to 8 bits, so the next layer makes up for the rounding
        // error.
        covered += shade.alphaF() * (1 - covered);

        const qreal spread = blur * (1 - 2 * depth);
        fillRounded(painter, rect.adjusted(-spread, -spread, spread, spread), radius + std::max(spread, 0.0), shade);
    }
}

void paintSideDot(QPainter &painter, const QRectF &rect, bool white)
{
    fillRounded(painter, rect, capsule, white ? Qt::white : Qt::black);
    strokeRounded(painter, rect, capsule, colour(Colour::grey, 0.6));
}

void paintControlFace(QPainter &painter, const QRectF &rect, qreal radius)
{
    fillRounded(painter, rect, radius, colour(Colour::control));
    strokeRounded(painter, rect, radius, colour(Colour::separator, Theme::isDark() ? 0.4 : 1));
}

void paintPointerFeedback(QPainter &painter, const QRectF &rect, qreal radius, bool hovered, bool pressed)
{
    // Pressed wins over hovered. With neither, the colour is clear and fillRounded() returns at
    // once.
    fillRounded(painter, rect, radius, colour(Colour::primary, pressed ? 0.14 : hovered ? 0.06 : 0));
}

bool showsFocus(const QWidget *widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paintFocusRing(QPainter &painter, const QRectF &rect, qreal radius)
{
    strokeRounded(painter, rect, radius, colour(Colour::accent), 2);
    // Keeps the ring apart from a face in the accent colour.
    strokeRounded(painter, rect.adjusted(2, 2, -2, -2), radius - 2, colour(Colour::window, 0.9));
}

void paintSharp(QPainter &painter, QPointF centre, const QPixmap &pixmap)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Rounds to whole device pixels in the painter's own coordinates, so a translated painter must
    // have moved by whole device pixels too. At ratio 2, a centre at 10.3 and a pixmap 5 pixels
    // wide give 20.6 - 2.5 = 18.1, so it starts at pixel 18.
    const QPoint corner = (centre * ratio - QRectF(pixmap.rect()).center()).toPoint();
    painter.drawPixmap(QRectF(QPointF(corner) / ratio, QSizeF(pixmap.size()) / ratio), pixmap, pixmap.rect());
}

QColor mixed(const QColor &from, const QColor &to, float share)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share), std::lerp(from.alphaF(), to.alphaF(), share));
}

QRectF centredSquare(QPointF centre, qreal side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

QPixmap transparentPixmap(QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QThreadPool &aheadPainters()
{
    static QThreadPool pool;
    // Done before the application object goes, for what they draw may use its fonts.
    static std::once_flag awaited;
    // The post routine must be registered once, however many threads ask for the pool.
    std::call_once(awaited, [] { qAddPostRoutine([] { pool.waitForDone(); }); });
    return pool;
}
