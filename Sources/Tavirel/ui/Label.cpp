/*
 * A QLabel that paints its own text, with an optional symbol, a filled background and a cheap
 * fade. paintEvent() chooses between three ways: paintContent() directly, paintFading() from a
 * cached picture while m_fade runs, or QLabel's own text drawing when the text is selectable. The
 * size methods add symbol and margins through outerSize(), and painting leaves the same room, so
 * the two must change together. Setters that alter the look have to call forgetFadePicture(), or a
 * running fade would go on showing the old picture. The functions at the end put together common
 * kinds of label.
 */
#include "ui/Label.h"

#include "platform/Tr.h"
#include "ui/Indicators.h"
#include "ui/Layout.h"

#include <QVariantAnimation>

namespace {

/// What a wrapping label asks for before it is told its width.
constexpr int preferredParagraphWidth = 480;

} // namespace

Label::Label(const QString &text, TextStyle style, Tint tint) : m_tint(tint)
{
    // Plain text keeps QLabel from reading markup into a text that happens to contain tags.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setTextStyle(style);
    setText(text);
}

Label::Label(Symbol symbol, const QString &text, TextStyle style, Tint tint) : Label(text, style, tint)
{
    setSymbol(symbol);
}

void Label::setTextOrHide(const std::optional<QString> &text)
{
    setText(text.value_or(QString()));
    setShown(this, text.has_value());
}

void Label::setOutsideText(const QString &text)
{
    // Word wrap decides how the text is prepared, so it has to be set before this call.
    setText(wordWrap() ? shownMessage(text) : shownName(text));
}

void Label::setTextStyle(TextStyle style)
{
    forgetFadePicture();
    m_style = style;
    setFont(style.font());
    // The indent makes room for the symbol where QLabel draws the text itself. It depends on the
    // text size, so it is worked out after m_style has changed.
    setIndent(symbolRoom());
}

void Label::setTint(Tint tint)
{
    if (std::exchange(m_tint, tint) != tint) {
        forgetFadePicture();
        update();
    }
}

void Label::setSymbol(std::optional<Symbol> symbol, std::optional<Tint> tint)
{
    // Without a tint of its own the symbol is painted in the colour of the text.
    if (symbol == m_symbol && tint == m_symbolTint)
        return;
    forgetFadePicture();
    m_symbol = symbol;
    m_symbolTint = tint;
    setIndent(symbolRoom());
}

void Label::setMinimumScale(qreal scale)
{
    m_minimumScale = scale;
}

void Label::setShorterForms(const QStringList &forms)
{
    m_shorterForms = forms;
    forgetFadePicture();
    update();
}

void Label::setFill(Tint fill, qreal cornerRadius)
{
    m_fill = fill;
    m_cornerRadius = cornerRadius;
    forgetFadePicture();
    update();
}

void Label::setSelectable()
{
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setCursor(Qt::IBeamCursor);
}

void Label::setRigid()
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// A selectable label handed to the global fadeIn() does not come back here, because onlyLabelsIn()
// turns it down and the opacity effect is used.
void Label::fadeIn(int milliseconds)
{
    if (!isVisible())
        return;
    // QLabel draws a selectable text itself, out of reach of the label's painter: that label fades as any widget does.
    if (isSelectable()) {
        ::fadeIn(this, milliseconds);
        return;
    }

    // The animation is made at the first fade and then reused; only its duration changes from call
    // to call.
    if (!m_fade) {
        m_fade = new QVariantAnimation(this);
        m_fade->setStartValue(fadeInStartOpacity);
        m_fade->setEndValue(1.0);
        m_fade->setEasingCurve(QEasingCurve::InOutQuad);
        connect(m_fade, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
        // The last step has asked for a frame at full strength already, which paints the label as it always does.
        connect(m_fade, &QAbstractAnimation::finished, this, [this] { forgetFadePicture(); });
    }
    // Stopping does not emit finished(), and starting again begins at fadeInStartOpacity, so a
    // fade that interrupts another runs its full length.
    m_fade->stop();
    forgetFadePicture();
    m_fade->setDuration(milliseconds);
    m_fade->start();
    update();
}

void Label::easeInText(const QString &text, int milliseconds)
{
    if (text == this->text())
        return;
    // m_drawnText still holds what the last frame at full strength showed. If "12" was drawn and
    // "13" and then "12" are set before the next frame, the second call finds its text on screen
    // already and ends the fade begun by the first.
    setText(text);
    // A text that went and came back before any frame showed the other one is no change to the player.
    if (text == m_drawnText) {
        if (m_fade)
            m_fade->stop();
        forgetFadePicture();
        return;
    }
    fadeIn(milliseconds);
}

QSize Label::sizeHint() const
{
    if (!wordWrap())
        return outerSize(m_style.width(text()), m_style.lineHeight());
    // A paragraph whose text would be 1000 wide on one line asks for 480 plus symbol and margins,
    // and for the height that this width leads to.
    const int width = outerSize(std::min(m_style.width(text()) + 1, preferredParagraphWidth), 0).width();
    return {width, heightForWidth(width)};
}

QSize Label::minimumSizeHint() const
{
    // Lets a layout squeeze the label down to twice the text size: at size 12 a text 80 wide still
    // accepts 24. A shorter text keeps its full width.
    return outerSize(std::min(m_style.width(text()), 2 * m_style.size), m_style.lineHeight());
}

int Label::heightForWidth(int width) const
{
    // -1 is Qt's answer for a widget whose height does not depend on its width.
    if (!wordWrap())
        return -1;
    // QLabel lays out the selectable text, so the height has to come from its layout too.
    if (isSelectable())
        return QLabel::heightForWidth(width);
    // The symbol and the margins come off the width before the text is wrapped: of 300, with 21
    // for the symbol and no margins, 279 are left. The outer call adds the vertical margins.
    return outerSize(0, paragraphHeight(text(), m_style, width - outerSize(0, 0).width())).height();
}

void Label::paintEvent(QPaintEvent *event)
{
    if (!isSelectable()) {
        QPainter painter(this);
        if (m_fade && m_fade->state() == QAbstractAnimation::Running) {
            paintFading(painter);
            // A faint frame does not count as having shown the text, so easeInText() will not take
            // it for one already seen.
            m_drawnText.clear();
        } else {
            paintContent(painter);
            m_drawnText = text();
        }
        return;
    }

    // The selection is QLabel's business, and QLabel takes its colour from the palette.
    {
        // This painter must end before QLabel::paintEvent() runs, as a widget can have only one
        // active painter at a time.
        QPainter painter(this);
        paintContent(painter);
    }
    setInk(this, foregroundRole(), isEnabled() ? m_tint.resolved() : colour(Colour::tertiary));
    QLabel::paintEvent(event);
}

void Label::paintFading(QPainter &painter)
{
    // Drawing the text anew would lay it out again in every frame; the picture keeps it as it was laid out once.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    // The picture is made anew if the label has been resized, has moved to a screen of another
    // scale or has a different text. It is measured in device pixels: 100 by 20 at a ratio of 1.5
    // makes 150 by 30.
    if (m_fadePicture.isNull() || m_fadePicture.devicePixelRatio() != ratio || m_fadePicture.size() != pixels
        || m_fadePictureText != text()) {
        m_fadePicture = QPixmap(pixels);
        m_fadePicture.setDevicePixelRatio(ratio);
        m_fadePicture.fill(Qt::transparent);
        QPainter picture(&m_fadePicture);
        // A painter on a pixmap does not start with the widget's font.
        picture.setFont(font());
        paintContent(picture);
        m_fadePictureText = text();
    }
    painter.setOpacity(m_fade->currentValue().toReal());
    painter.drawPixmap(0, 0, m_fadePicture);
}

void Label::changeEvent(QEvent *event)
{
    // A new palette, font or state may change how the label looks.
    forgetFadePicture();
    QLabel::changeEvent(event);
}

void Label::forgetFadePicture()
{
    m_fadePicture = {};
    m_fadePictureText.clear();
}

void Label::paintContent(QPainter &painter) const
{
    const QColor ink = isEnabled() ? m_tint.resolved() : colour(Colour::tertiary);
    fillRounded(painter, rect(), m_cornerRadius, m_fill.resolved());

    QRect area = contentsRect();
    // Centres the paragraph vertically: 40 needed in a height of 60 starts 10 further down. One
    // that needs more than there is starts at the top, so its beginning stays visible.
    if (wordWrap())
        area.setTop(area.top() + std::max(0, (height() - heightForWidth(width())) / 2));
    if (m_symbol) {
        // In a paragraph the symbol gets a box one line high, which keeps it beside the first line
        // instead of the middle of the text.
        const int firstLine = wordWrap() ? m_style.lineHeight() : area.height();
        paintSymbol(painter, QRect(area.left(), area.top(), symbolSide(), firstLine), *m_symbol,
                    m_symbolTint ? m_symbolTint->resolved() : ink);
    }
    if (!isSelectable())
        paintOwnText(painter, area.adjusted(symbolRoom(), 0, 0, 0), ink);
}

void Label::paintOwnText(QPainter &painter, const QRect &area, const QColor &ink) const
{
    if (wordWrap())
        paintParagraph(painter, area, text(), m_style, ink, alignment());
    else {
        // The full text heads the list of forms. The one chosen is then fitted to the same width
        // with the same smallest scale, so both calls need the same arguments.
        const QString shown = fittingForm(QStringList{text()} + m_shorterForms, m_style, area.width(), m_minimumScale);
        paintText(painter, area, shown, m_style.fitted(shown, area.width(), m_minimumScale), ink, alignment());
    }
}

bool Label::isSelectable() const
{
    return textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
}

int Label::symbolSide() const
{
    return m_style.size + 2;
}

int Label::symbolRoom() const
{
    // The symbol's side and a gap of half that: a text size of 12 gives 14 + 7 = 21. Without a
    // symbol no room is kept.
    return m_symbol ? symbolSide() + (m_style.size + 2) / 2 : 0;
}

QSize Label::outerSize(int textWidth, int textHeight) const
{
    return QSize(symbolRoom() + textWidth, textHeight).grownBy(contentsMargins());
}

Label *paragraph(const QString &text, TextStyle style, Tint tint)
{
    auto *label = new Label(text, style, tint);
    label->setWordWrap(true);
    return label;
}

Label *paragraph(Symbol symbol, const QString &text, TextStyle style, Tint tint)
{
    Label *label = paragraph(text, style, tint);
    label->setSymbol(symbol);
    return label;
}

QLayout *centredParagraph(const QString &text, TextStyle style, Tint tint, int width)
{
    Label *label = paragraph(text, style, tint);
    label->setAlignment(Qt::AlignCenter);
    // The fixed width is where the text wraps; the stretches on both sides keep the label in the
    // middle.
    label->setFixedWidth(width);
    return row({stretch(), label, stretch()});
}

Label *footnote(const QString &text)
{
    return paragraph(text, Text::caption, Colour::secondary);
}

Label *cardHeading(const QString &text)
{
    return new Label(text.toUpper(), Text::caption.semibold(), Colour::secondary);
}

Label *badge(const QString &text, TextStyle style, Tint ink, Tint fill, QSize padding)
{
    auto *label = new Label(text, style, ink);
    // The padding is made of contents margins, so the size hint includes it and the fill, which
    // covers the whole label, extends under it.
    label->setContentsMargins(padding.width(), padding.height(), padding.width(), padding.height());
    label->setAlignment(Qt::AlignCenter);
    label->setFill(fill);
    // Keeps a layout from stretching or squeezing the badge away from its size hint.
    label->setRigid();
    return label;
}

Label *comingSoonBadge()
{
    return badge(Tr::tr("bald"), Text::caption2.medium(), Colour::secondary, Colour::quaternary);
}
