#include "ui/DropShadow.h"

#include "ui/Painting.h"

#include <QEvent>
#include <QThreadPool>

#include <qdrawutil.h>

#include <cmath>

namespace {

QRegion withoutCorners(const QRect &rect, int corner)
{
    return QRegion(rect.adjusted(corner, 0, -corner, 0)) + rect.adjusted(0, corner, 0, -corner);
}

/// The most of the shadow that is ever drawn: its corners and one row and column between them.
QSize fullCorners(const DropShadow::Look &look)
{
    const int corner = 2 * look.blur + 2 * look.cornerRadius;
    return {2 * corner + 1, 2 * corner + 1};
}

QImage drawCorners(const DropShadow::Look &look, QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintShadow(painter, image.rect() - (QMargins() + look.blur), look.cornerRadius, look.blur, colour);
    return image;
}

} // namespace

DropShadow::DropShadow(QWidget *caster, Look look) : m_caster(caster), m_look(look), m_core(new QWidget(this))
{
    // Qt paints nothing behind an opaque widget, and the caster cannot be one because of its corners.
    m_core->setAttribute(Qt::WA_OpaquePaintEvent, look.opaqueCaster);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    caster->installEventFilter(this);
    connect(caster, &QObject::destroyed, this, &QObject::deleteLater);
    follow();

    // Its many layers are drawn while the window is still being made, instead of in its first frame.
    auto drawn = std::make_shared<std::promise<QImage>>();
    m_drawnCorners = drawn->get_future().share();
    aheadPainters().start([drawn, look, shade = colour(Colour::black, look.opacity)] {
        drawn->set_value(drawCorners(look, fullCorners(look), shade));
    });
}

bool DropShadow::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        follow();
        break;
    default:
        break;
    }
    return false;
}

void DropShadow::paintEvent(QPaintEvent *)
{
    if (!m_caster)
        return;

    // Only the corners differ from place to place; the rest is stretched from one row and one column.
    const QSize size = this->size().boundedTo(fullCorners(m_look));
    if (m_corners.size() != size) {
        const bool isFull = size == fullCorners(m_look) && m_drawnCorners.valid();
        m_corners = QPixmap::fromImage(isFull ? m_drawnCorners.get()
                                              : drawCorners(m_look, size, colour(Colour::black, m_look.opacity)));
        m_drawnCorners = {};
    }

    const QSize half = (size - QSize(2, 2)) / 2;
    QPainter painter(this);
    painter.setClipRegion(QRegion(rect()) - m_core->mask().translated(m_core->pos()));
    qDrawBorderPixmap(&painter, rect(), {half.width(), half.height(), half.width(), half.height()}, m_corners);
}

void DropShadow::follow()
{
    if (!m_caster)
        return;
    if (parentWidget() != m_caster->parentWidget())
        setParent(m_caster->parentWidget());
    if (!parentWidget())
        return;
    setGeometry(m_caster->geometry().translated(0, m_look.drop) + (QMargins() + m_look.blur));
    // At a fractional scale the caster's edges need not fill their pixels.
    const int fringe = devicePixelRatioF() == std::floor(devicePixelRatioF()) ? 0 : 1;
    m_core->setGeometry(m_caster->geometry().translated(-pos()) - (QMargins() + fringe));
    m_core->setMask(withoutCorners(m_core->rect(), 2 * m_look.cornerRadius));
    stackUnder(m_caster);
    setVisible(!m_caster->isHidden());
}
