#pragma once

#include "ui/Painting.h"
#include "ui/Symbols.h"
#include "ui/Text.h"

#include <QLabel>
#include <QPixmap>

#include <optional>

class QVariantAnimation;

/// Plain text, never rich text, with an optional symbol before it. One line that is elided when room is short, or
/// after setWordWrap(true) as many lines as it needs. setText(), setAlignment() and setContentsMargins() are QLabel's.
class Label : public QLabel
{
public:
    explicit Label(const QString &text = {}, TextStyle style = Text::body, Tint tint = Colour::primary);
    Label(Symbol symbol, const QString &text, TextStyle style = Text::body, Tint tint = Colour::primary);

    /// Shows the label with this text, or hides it if there is none.
    void setTextOrHide(const std::optional<QString> &text);

    /// A name or message that came from outside the program, kept whole by whoever holds it: the label takes as much
    /// of it as it could ever lay out (a line's worth, or a few paragraphs when it wraps), in whole characters and
    /// without control characters.
    void setOutsideText(const QString &text);

    void setTextStyle(TextStyle style);
    void setTint(Tint tint);

    /// The symbol has the colour of the text unless it is given its own.
    void setSymbol(std::optional<Symbol> symbol, std::optional<Tint> tint = {});

    /// A line that is too long first shrinks, down to this share of its size.
    void setMinimumScale(qreal scale);

    /// Shorter forms of the text, most telling first, for a line too long for its room: it shows the first that fits,
    /// and elides the last. Set them after the text.
    void setShorterForms(const QStringList &forms);

    /// A rounded fill behind the text and its contents margins.
    void setFill(Tint fill, qreal cornerRadius = capsule);

    /// The user can select and copy the text.
    void setSelectable();

    /// The line is never elided: its neighbours give way.
    void setRigid();

    /// Eases the label in again, to show that its content has changed: it starts faint but legible and reaches full
    /// strength after `milliseconds`. Only the label itself repaints meanwhile, from a picture of it taken once.
    void fadeIn(int milliseconds);

    /// Shows a new text, eased in. The text that the screen shows already at full strength stays as it is, also when
    /// another one came and went in between without being drawn.
    void easeInText(const QString &text, int milliseconds);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool isSelectable() const;
    int symbolSide() const;
    int symbolRoom() const;
    QSize outerSize(int textWidth, int textHeight) const;
    void paintOwnText(QPainter &painter, const QRect &area, const QColor &ink) const;
    void paintContent(QPainter &painter) const;
    void paintFading(QPainter &painter);
    void forgetFadePicture();

    TextStyle m_style;
    Tint m_tint;
    std::optional<Symbol> m_symbol;
    std::optional<Tint> m_symbolTint;
    qreal m_minimumScale = 1;
    QStringList m_shorterForms;
    Tint m_fill;
    qreal m_cornerRadius = 0;
    QVariantAnimation *m_fade = nullptr;
    QPixmap m_fadePicture;
    QString m_fadePictureText;
    QString m_drawnText; ///< at full strength, in the last paint
};

/// A label that wraps.
Label *paragraph(const QString &text = {}, TextStyle style = Text::callout, Tint tint = Colour::primary);
Label *paragraph(Symbol symbol, const QString &text, TextStyle style = Text::callout, Tint tint = Colour::primary);

/// Centred lines of a fixed width, in the middle of a column.
QLayout *centredParagraph(const QString &text, TextStyle style, Tint tint, int width);

/// Small print in the secondary colour, wrapping.
Label *footnote(const QString &text = {});

/// The small upper-case heading of a card.
Label *cardHeading(const QString &text);

/// A short text on a capsule; `padding` is the room on each side and above and below.
Label *badge(const QString &text, TextStyle style, Tint ink, Tint fill, QSize padding = {6, 1});

/// The badge of what is not there yet.
Label *comingSoonBadge();
