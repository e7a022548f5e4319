#include "ui/Sticky.h"

#include "ui/Layout.h"
#include "ui/Page.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {

/// As much as lies between the items of a set-up, so that it shows only while the content floats.
constexpr QMargins clearance(0, 12, 0, 0);

/// Covers what scrolls past with the background of the page.
class Backing : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (const Page *page = ancestorOf<Page>(this)) {
            QPainter painter(this);
            painter.setBrushOrigin(mapFrom(page, QPoint()));
            painter.fillRect(rect(), page->background());
        }
    }
};

} // namespace

Sticky::Sticky()
{
    // Not in the initialiser: a new child sends an event, and event() reads the member.
    m_float = new Backing(this);
    useHeightForWidth(this);
    m_float->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](const QWidget *, const QWidget *now) { uncover(now); });
}

Sticky::~Sticky()
{
    // The focus may move while the content goes.
    qApp->disconnect(this);
    delete m_float;
}

void Sticky::setContent(QLayout *content)
{
    m_float->setLayout(padded(clearance, content));
}

QSize Sticky::sizeHint() const
{
    return m_float->sizeHint().shrunkBy(clearance);
}

int Sticky::heightForWidth(int width) const
{
    return m_float->hasHeightForWidth() ? m_float->heightForWidth(width) - clearance.top() : sizeHint().height();
}

bool Sticky::event(QEvent *event)
{
    if (!m_float)
        return QWidget::event(event);

    switch (event->type()) {
    case QEvent::ParentChange:
        // As a sibling, the content can leave the place that is kept for it.
        m_float->setParent(parentWidget());
        break;
    case QEvent::HideToParent:
        m_float->hide();
        break;
    case QEvent::Show:
        m_float->show();
        watchAncestors();
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
        place();
        break;
    default:
        break;
    }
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
    m_area = ancestorOf<QScrollArea>(this);
    for (QWidget *ancestor = parentWidget(); m_area && ancestor != m_area; ancestor = ancestor->parentWidget())
        ancestor->installEventFilter(this);
}

void Sticky::place()
{
    const int overhang = m_area ? mapTo(m_area->viewport(), QPoint(0, height())).y() - m_area->viewport()->height() : 0;
    m_float->setGeometry(geometry().translated(0, -std::max(0, std::min(overhang, y()))) + clearance);
    m_float->raise();
}

/// The scroll area would take a control that lies under the floating content for visible.
void Sticky::uncover(const QWidget *control)
{
    if (!control || !isVisible() || !m_area || !m_area->widget()->isAncestorOf(control)
        || m_float->isAncestorOf(control))
        return;
    const QPoint bottom = control->mapTo(m_area->widget(), QPoint(0, control->height()));
    m_area->ensureVisible(0, bottom.y(), 0, m_float->height());
}
