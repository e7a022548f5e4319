#include "ui/Button.h"

#include "ui/Painting.h"

#include <QKeyEvent>
#include <QMenu>

Button::Button(const QString &text, std::optional<Symbol> symbol, Action action) : QPushButton(text), m_symbol(symbol)
{
    // A click leaves the focus where it is, so that Space or an arrow key never repeats it by accident.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (action)
        connect(this, &QPushButton::clicked, this, std::move(action));
}

Button *Button::prominent()
{
    m_style.weight = std::max(m_style.weight, QFont::Medium);
    return as(Kind::prominent);
}

Button *Button::destructive()
{
    return as(Kind::destructive);
}

Button *Button::borderless()
{
    m_metrics.padding = 6;
    return as(Kind::borderless);
}

Button *Button::link()
{
    m_metrics = {22, 3, 5};
    setCursor(Qt::PointingHandCursor);
    return as(Kind::link);
}

Button *Button::small()
{
    m_metrics = {24, std::min(m_metrics.padding, 9), 6};
    return withTextStyle({Text::callout.size, m_style.weight});
}

Button *Button::large()
{
    m_metrics = {36, 16, 9};
    return withTextStyle(Text::headline);
}

Button *Button::fillingWidth()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return this;
}

Button *Button::withHelp(const QString &help)
{
    setHelp(this, help);
    return this;
}

Button *Button::withTextStyle(TextStyle style)
{
    m_style = style;
    updateGeometry();
    return this;
}

Button *Button::withMenu(std::function<void(QMenu &)> fill)
{
    auto *menu = new QMenu(this);
    connect(this, &QPushButton::clicked, menu, [this, menu, fill = std::move(fill)] {
        menu->setAccessibleName(accessibleName().isEmpty() ? text() : accessibleName());
        menu->clear();
        fill(*menu);

        // Near the window's edges the menu opens towards its middle.
        const QSize size = menu->sizeHint();
        const QPoint below = mapTo(window(), rect().bottomLeft());
        const int x = below.x() + size.width() > window()->width() ? width() - size.width() : 0;
        const int y = below.y() + size.height() > window()->height() ? -size.height() - 4 : height() + 4;
        menu->popup(mapToGlobal(QPoint(x, y)));
    });
    return this;
}

QSize Button::sizeHint() const
{
    if (text().isEmpty())
        return {m_metrics.height + (m_kind == Kind::borderless ? 0 : 4), m_metrics.height};
    return {symbolRoom() + m_style.width(text()) + 2 * m_metrics.padding, m_metrics.height};
}

QSize Button::minimumSizeHint() const
{
    return sizeHint();
}

void Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : disabledOpacity);
    paintFace(painter);

    const int contentWidth = text().isEmpty() ? symbolSide() : symbolRoom() + m_style.width(text());
    const QRect content = rect().adjusted(std::max(0, (width() - contentWidth) / 2), 0, 0, 0);
    if (m_symbol)
        paintSymbol(painter, QRect(content.left(), 0, symbolSide(), height()), *m_symbol, ink().resolved());
    paintText(painter, content.adjusted(symbolRoom(), 0, 0, 0), text(), m_style, ink().resolved());

    if (showsFocus(this))
        paintFocusRing(painter, rect(), m_metrics.cornerRadius);
}

void Button::keyPressEvent(QKeyEvent *event)
{
    if (isReturnKey(event->key()))
        click();
    else
        QPushButton::keyPressEvent(event);
}

Button *Button::as(Kind kind)
{
    m_kind = kind;
    updateGeometry();
    update();
    return this;
}

Tint Button::ink() const
{
    switch (m_kind) {
    case Kind::prominent:
        return isEnabled() ? Colour::white : Colour::primary;
    case Kind::destructive:
        return Colour::red;
    case Kind::link:
        return Colour::blue;
    case Kind::ordinary:
    case Kind::borderless:
        break;
    }
    return Colour::primary;
}

int Button::symbolSide() const
{
    return m_style.size + (text().isEmpty() ? 3 : 1);
}

int Button::symbolRoom() const
{
    return m_symbol ? symbolSide() + 6 : 0;
}

void Button::paintFace(QPainter &painter) const
{
    const bool hasFace = m_kind != Kind::borderless && m_kind != Kind::link;
    if (m_kind == Kind::prominent && isEnabled()) {
        // Under the pointer the face darkens in both looks, so that its white text keeps its contrast.
        fillRounded(painter, rect(), m_metrics.cornerRadius, colour(Colour::accent));
        fillRounded(painter, rect(), m_metrics.cornerRadius,
                    colour(Colour::black, isDown()       ? 0.2
                                          : underMouse() ? 0.1
                                                         : 0));
        return;
    }
    if (hasFace)
        paintControlFace(painter, rect(), m_metrics.cornerRadius);
    paintPointerFeedback(painter, rect(), m_metrics.cornerRadius, isEnabled() && underMouse(), isDown());
}

Button *button(const QString &text, Button::Action action)
{
    return new Button(text, {}, std::move(action));
}

Button *button(const QString &text, Symbol symbol, Button::Action action)
{
    return new Button(text, symbol, std::move(action));
}

Button *symbolButton(Symbol symbol, const QString &name, Button::Action action)
{
    Button *result = button({}, symbol, std::move(action));
    result->setAccessibleName(name);
    result->setToolTip(plainToolTip(name));
    return result;
}
