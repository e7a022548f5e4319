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
    setAttribute(Qt::WA_TranslucentBackground); // Wayland cuts nothing out, but shows what lies outside the mask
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

    // Without a compositor whatever is translucent turns black, so the shape is cut out and painted opaque.
    QBitmap shape(size());
    shape.clear();
    QPainter painter(&shape);
    painter.setBrush(Qt::color1);
    painter.drawPath(outline());
    painter.end();
    setMask(shape);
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

void Popover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour(Colour::popover));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(outline(), colour(Colour::primary, 0.25));
}
