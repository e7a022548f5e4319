#include "ui/Sticky.h"

#include "ui/Painting.h"

#include <QEvent>
#include <QScrollArea>

namespace {

/// Keeps what scrolls past from showing through translucent content.
class Backing : public QWidget
{
public:
    Backing(int cornerRadius, QWidget *parent) : QWidget(parent), m_cornerRadius(cornerRadius) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        fillRounded(painter, rect(), m_cornerRadius, colour(Colour::window));
    }

private:
    int m_cornerRadius;
};

} // namespace

Sticky::Sticky(int cornerRadius) : m_float(new Backing(cornerRadius, this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_float->installEventFilter(this);
}

void Sticky::setContent(QLayout *content)
{
    m_float->setLayout(content);
}

QSize Sticky::sizeHint() const
{
    return m_float->sizeHint();
}

int Sticky::heightForWidth(int width) const
{
    return m_float->hasHeightForWidth() ? m_float->heightForWidth(width) : sizeHint().height();
}

bool Sticky::event(QEvent *event)
{
    // As a sibling, the content can leave the place that is kept for it.
    if (event->type() == QEvent::ParentChange)
        m_float->setParent(parentWidget());
    if (event->type() == QEvent::Show)
        watchAncestors();
    if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize)
        place();
    return QWidget::event(event);
}

bool Sticky::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_float && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    else if (watched != m_float && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        place();
    return false;
}

void Sticky::watchAncestors()
{
    for (QWidget *ancestor = parentWidget(); ancestor && !m_area; ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        m_area = qobject_cast<QScrollArea *>(ancestor);
    }
}

void Sticky::place()
{
    const int overhang = m_area ? mapTo(m_area->viewport(), QPoint(0, height())).y() - m_area->viewport()->height() : 0;
    m_float->setGeometry(geometry().translated(0, -std::max(0, std::min(overhang, y()))));
    m_float->raise();
}
