#include "online/views/ChessComLayer.h"

#include "online/ChessComBridge.h"
#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/DropShadow.h"
#include "ui/Label.h"
#include "ui/Layout.h"

#include <QEvent>
#include <QTimer>

namespace {

constexpr QSize panelSize(900, 680);
constexpr int cornerRadius = 12;
constexpr qreal backdropOpacity = 0.35;

class LoginPanel : public QWidget
{
public:
    LoginPanel(QWidget *close, QWidget *pageHost)
    {
        auto *title = new Label(Symbol::person, Tr::tr("Bei chess.com anmelden"), Text::headline);
        auto *note = footnote(Tr::tr("Melde dich mit Benutzername und Passwort an. Die App sieht dein Passwort nicht; "
                                     "danach verschwindet die Seite wieder."));
        note->setContentsMargins(14, 0, 14, 8);
        setLayout(column(0, {padded({14, 10, 14, 10}, row({title, stretch(), close})), note, grow(pageHost)}));
        setFixedSize(panelSize);

        // The page knows nothing of the panel's round corners.
        setMask(roundedShape(QRectF(rect()).adjusted(-1, -1, 1, 1), cornerRadius).toFillPolygon().toPolygon());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        fillRounded(painter, rect(), cornerRadius, colour(Colour::popover));
    }
};

} // namespace

ChessComLayer::ChessComLayer(ChessComBridge &bridge, QWidget *window)
    : QWidget(window)
    , m_bridge(bridge)
    , m_close(button(Tr::tr("Schließen"), [&bridge] { bridge.closePage(); }))
    , m_pageHost(box(column(0, {})))
{
    auto *panel = new LoginPanel(m_close, m_pageHost);
    setLayout(row({aligned(panel, Qt::AlignCenter)}));
    new DropShadow(panel, {.cornerRadius = cornerRadius, .blur = 20, .opacity = 0.33});
    setAttribute(Qt::WA_NoMousePropagation);
    setGeometry(window->rect());
    window->installEventFilter(this);

    observe(this, {&bridge}, [this] { refresh(); });

    // Starting the web engine takes a moment, which the section should spend on screen.
    QTimer::singleShot(0, this, [&bridge] { bridge.page(); });
}

ChessComLayer::~ChessComLayer()
{
    holdPage(false);
}

bool ChessComLayer::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

// What lies beneath takes no clicks, so Tab must not lead there either.
bool ChessComLayer::focusNextPrevChild(bool next)
{
    const QLayoutItem *page = m_pageHost->layout()->itemAt(0);
    if (!page || !isVisible())
        return QWidget::focusNextPrevChild(next);
    // The page hands Tab back only after the key event, too late for Qt to know that a focus ring is due.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    (m_close->hasFocus() ? page->widget() : m_close)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void ChessComLayer::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), colour(Colour::black, backdropOpacity));
}

void ChessComLayer::refresh()
{
    setVisible(m_bridge.showPage());
    raise();
}

void ChessComLayer::holdPage(bool hold)
{
    if (std::exchange(m_holdsPage, hold) == hold)
        return;
    if (WebPage *page = m_bridge.page())
        page->showIn(hold ? m_pageHost : nullptr);
}
