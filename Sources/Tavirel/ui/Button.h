#pragma once

#include "ui/Painting.h"
#include "ui/Symbols.h"
#include "ui/Text.h"

#include <QPushButton>

#include <functional>
#include <optional>

/// A push button with a text, a symbol or both. It keeps its own width unless told to fill. The setters chain:
///
///     button(Tr::tr("Neue Partie"), Symbol::plus, [&] { session.resetGame(); })->prominent()
class Button : public QPushButton
{
public:
    using Action = std::function<void()>;

    Button(const QString &text, std::optional<Symbol> symbol, Action action = {});

    /// Filled with the accent colour.
    Button *prominent();
    /// With red text.
    Button *destructive();
    /// No face until the pointer is over it.
    Button *borderless();
    /// Just the text, in the accent colour.
    Button *link();

    Button *small();
    Button *large();
    Button *fillingWidth();
    Button *withHelp(const QString &help);
    Button *withTextStyle(TextStyle style);

    /// A click opens a menu, which `fill` builds afresh each time.
    Button *withMenu(std::function<void(QMenu &)> fill);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Kind { ordinary, prominent, destructive, borderless, link };

    struct Metrics
    {
        int height;
        int padding;
        int cornerRadius;
    };

    Button *as(Kind kind);
    Tint ink() const;
    int symbolSide() const;
    int symbolRoom() const;
    void paintFace(QPainter &painter) const;

    std::optional<Symbol> m_symbol;
    Kind m_kind = Kind::ordinary;
    TextStyle m_style = Text::body;
    Metrics m_metrics{controlHeight, 11, controlRadius};
};

/// Return or the keypad's Enter, which press a button just as Space does.
constexpr bool isReturnKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

Button *button(const QString &text, Button::Action action = {});
Button *button(const QString &text, Symbol symbol, Button::Action action = {});

/// A button that shows only a symbol. `name` is its accessible name and, unless withHelp() follows, its hover help.
Button *symbolButton(Symbol symbol, const QString &name, Button::Action action = {});
