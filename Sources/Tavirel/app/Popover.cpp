#include "app/Popover.h"

#include "ui/Painting.h"
#include "ui/Theme.h"

#include <QBitmap>
#include <QEvent>
#include <QLayout>

namespace {

constexpr int arrowLength = 9;
constexpr int cornerRadius = 12;
constexpr int distance = 3;

} // namespace

Popover::Popover(QWidget *anchor, int contentWidth) : QWidget(anchor, Qt::Popup | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(arrowLength, 0, 0, 0);
    setFixedWidth(arrowLength + contentWidth);
}

bool Popover::event(QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(event);
}

void Popover::place()
{
    setFixedHeight(hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height());
    const QWidget *anchor = parentWidget();
    move(anchor->mapToGlobal(QPoint(anchor->width() + distance, anchor->height() - height())));

    // Without a compositor nothing is translucent, and the corners would be black.
    QPixmap shape = transparentPixmap(size(), 1);
    paintOn(&shape);
    setMask(QBitmap::fromImage(shape.toImage().createAlphaMask()));
}

QPainterPath Popover::outline() const
{
    const qreal tipY = height() - parentWidget()->height() / 2.0;
    QPainterPath arrow({arrowLength + 1, tipY - arrowLength - 1});
    arrow.lineTo(0.5, tipY);
    arrow.lineTo(arrowLength + 1, tipY + arrowLength + 1);
    arrow.closeSubpath();
    return roundedShape(QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius).united(arrow);
}

void Popover::paintOn(QPaintDevice *device) const
{
    const QPainterPath shape = outline();
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, colour(Colour::popover));
    // The line is translucent, so it gets the fill beneath its outer half too.
    for (const QColor &line : {colour(Colour::popover), colour(Colour::primary, 0.25)})
        painter.strokePath(shape, line);
}

void Popover::paintEvent(QPaintEvent *)
{
    paintOn(this);
}
