/*
 * Lays out a page as a title bar of fixed height with the content below it, on a gradient that the
 * page paints itself. The constructor builds the bar and the body; addTool() and setContent() add
 * to them later. ScrollColumn and makeTransparent() switch off the backgrounds of scrolling areas,
 * so that the gradient shows through.
 */
#include "ui/Page.h"

#include "ui/Label.h"

namespace {

constexpr int barHeight = 52;

} // namespace

Page::Page(const QString &title)
    : m_title(new Label({}, Text::title3.semibold()))
    , m_subtitle(new Label({}, Text::caption, Colour::secondary))
    , m_tools(row(4, {}))
{
    QWidget *bar =
        box(padded({24, 6, 16, 0}, row({grow(column(0, {stretch(), m_title, m_subtitle, stretch()})), m_tools})));
    bar->setFixedHeight(barHeight);
    m_body = column(0, {aligned(bar, Qt::AlignTop)});
    setLayout(m_body);
    // Qt no longer clears the area before painting, so paintEvent() has to cover all of it with
    // opaque colours.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setTitle(title);
}

void Page::setTitle(const QString &title, const QString &subtitle)
{
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    // Hidden, it takes no room, and the stretches in the bar centre the title alone.
    m_subtitle->setVisible(!subtitle.isEmpty());
    setWindowTitle(title);
}

QString Page::subtitle() const
{
    return m_subtitle->text();
}

void Page::addTool(QWidget *tool)
{
    m_tools->addWidget(tool);
}

void Page::setContent(LayoutItem content)
{
    // Adds below what is there already and replaces nothing.
    addTo(m_body, {grow(content)});
}

QBrush Page::background() const
{
    // Opaque colours, because blending the whole page would cost more than painting the board on it.
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, colour(Colour::window));
    gradient.setColorAt(1, mixed(colour(Colour::window), colour(Colour::accent), 0.07F));
    return gradient;
}

void Page::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), background());
}

ScrollColumn::ScrollColumn(QLayout *content, Bar bar)
{
    setWidgetResizable(true);
    // The area itself is no stop for the Tab key; the controls inside it still are.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(bar == Bar::hidden ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The stretch keeps content that is shorter than the area at the top.
    setWidget(box(column(0, {content, stretch()})));
    // Must follow setWidget(), which switches this fill on.
    widget()->setAutoFillBackground(false);
    makeTransparent(this);
}

void makeTransparent(QAbstractScrollArea *area)
{
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
}

QWidget *emptyState(Symbol symbol, const QString &title, const QString &explanation)
{
    return box(padded(40, column(8, {
                                        stretch(),
                                        aligned(new SymbolView(symbol, Colour::tertiary, 48), Qt::AlignHCenter),
                                        gap(8),
                                        aligned(new Label(title, Text::title2.bold()), Qt::AlignHCenter),
                                        centredParagraph(explanation, Text::body, Colour::secondary, 420),
                                        stretch(),
                                    })));
}
