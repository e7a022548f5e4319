#include "ui/Card.h"

#include "ui/Label.h"

#include <QPaintEvent>

Panel::Panel(qreal cornerRadius, QLayout *content) : m_cornerRadius(cornerRadius)
{
    if (content)
        setLayout(content);
}

void Panel::setTint(Tint tint)
{
    if (std::exchange(m_tint, tint) != tint)
        update();
}

void Panel::setOutline(Tint outline, qreal width)
{
    m_outline = outline;
    m_outlineWidth = width;
    update();
}

void Panel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Most repaints are of a child inside the card, clear of its corners and outline. There the card is a plain
    // rectangle, which fills far faster than its rounded shape does.
    const qreal outline = m_outline.resolved().alpha() > 0 ? m_outlineWidth + 1 : 0;
    const QRectF inside = QRectF(rect()).adjusted(outline, outline, -outline, -outline);
    if (roundedShape(inside, m_cornerRadius - outline).contains(QRectF(event->rect()))) {
        for (const QColor &fill : {colour(Colour::card), m_tint.resolved()}) {
            if (fill.alpha() > 0)
                painter.fillRect(event->rect(), fill);
        }
        return;
    }
    fillRounded(painter, rect(), m_cornerRadius, colour(Colour::card));
    fillRounded(painter, rect(), m_cornerRadius, m_tint.resolved());
    strokeRounded(painter, rect(), m_cornerRadius, m_outline.resolved(), m_outlineWidth);
}

Card::Card(const QString &title, const LayoutItems &content)
    : Panel(cornerRadius, padded(padding, column(10, {title.isEmpty() ? nullptr : cardHeading(title)})))
{
    setAccessibleName(title);
    add(content);
}

void Card::add(const LayoutItems &content)
{
    addTo(static_cast<QBoxLayout *>(layout()), content);
}

Notice::Notice(QLayout *content) : Panel(12, padded(12, content)) {}

Panel *warningCard(const QString &text)
{
    return new Notice(row({paragraph(Symbol::warningFilled, text, Text::callout, Colour::orange)}));
}
