#include "ui/Text.h"

#include "platform/OutsideText.h"

#include <QCache>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>

namespace {

constexpr int longestUnwrappedToolTip = 90;

/// Qt cannot ask a font for its tabular figures, so each digit is centred in a cell as wide as the zero.
qreal cellWidth(const QFontMetricsF &metrics, QChar character)
{
    return metrics.horizontalAdvance(character.isDigit() ? u'0' : character);
}

void paintTabular(QPainter &painter, QPointF origin, const QString &text)
{
    const QFontMetricsF metrics(painter.font());
    for (const QChar character : text) {
        const qreal cell = cellWidth(metrics, character);
        painter.drawText(origin + QPointF((cell - metrics.horizontalAdvance(character)) / 2, 0), character);
        origin.rx() += cell;
    }
}

/// What the caches of measured and shaped text know an entry by: the text, its style, and whatever else changes it.
using TextKey = std::pair<QString, QList<int>>;

TextKey textKey(const QString &text, TextStyle style, std::initializer_list<int> more = {})
{
    QList<int> numbers{style.size, style.weight, int(style.design)};
    numbers.append(more);
    return {text, numbers};
}

/// Breaks the text of `layout` into lines and returns their height.
int breakIntoLines(QTextLayout &layout, TextStyle style, qreal width, Qt::Alignment alignment)
{
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(style.font());
    layout.setText(layout.text().replace(u'\n', QChar::LineSeparator));

    const int lineHeight = style.lineHeight();
    int height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, height + (lineHeight - line.ascent() - line.descent()) / 2});
        height += lineHeight;
    }
    layout.endLayout();
    return height;
}

/// A paragraph broken into lines, kept with its glyphs: the width that a label is measured at is the width that it is
/// painted at, and shaping is the dearest step of both.
struct Paragraph
{
    QTextLayout layout;
    int height = 0;
};

const Paragraph &paragraphLayout(const QString &text, TextStyle style, qreal width, Qt::Alignment alignment)
{
    static QCache<TextKey, Paragraph> known(200);
    // Lines are broken at widths of a 64th of a pixel.
    const TextKey key = textKey(text, style, {qRound(width * 64), int(alignment & Qt::AlignHorizontal_Mask)});
    if (const Paragraph *paragraph = known.object(key))
        return *paragraph;
    auto *paragraph = new Paragraph;
    paragraph->layout.setText(text);
    paragraph->layout.setCacheEnabled(true);
    paragraph->height = breakIntoLines(paragraph->layout, style, width, alignment);
    known.insert(key, paragraph);
    return *paragraph;
}

/// One line of text, shaped once for all its paints: the first paint of a text that no layout has measured would
/// otherwise shape it twice, once to measure it and once to draw it.
const QTextLayout &shapedLine(const QString &text, TextStyle style)
{
    static QCache<TextKey, QTextLayout> known(300);
    const TextKey key = textKey(text, style);
    if (const QTextLayout *layout = known.object(key))
        return *layout;
    auto *layout = new QTextLayout(text, style.font());
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    known.insert(key, layout);
    return *layout;
}

int measureWidth(const QString &text, TextStyle style)
{
    const QFontMetricsF metrics(style.font());
    if (style.design != TextStyle::Design::tabular)
        return qCeil(metrics.horizontalAdvance(text));

    qreal total = 0;
    for (const QChar character : text)
        total += cellWidth(metrics, character);
    return qCeil(total);
}

/// Layouts ask for the same sizes over and over, and shaping a text is the dearest thing they do.
class Measurements
{
public:
    int get(const QString &text, TextStyle style, int width, const std::function<int()> &measure)
    {
        const TextKey key = textKey(text, style, {width});
        if (const int *known = m_known.object(key))
            return *known;
        const int measured = measure();
        m_known.insert(key, new int(measured));
        return measured;
    }

private:
    QCache<TextKey, int> m_known{2000};
};

} // namespace

QFont TextStyle::font() const
{
    const bool isMonospaced = design == Design::monospaced;
    QFont font(QStringList{isMonospaced ? "DejaVu Sans Mono" : "Inter"}, -1, weight);
    font.setStyleHint(isMonospaced ? QFont::Monospace : QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(size);
    return font;
}

int TextStyle::lineHeight() const
{
    return qRound(size * 1.34);
}

int TextStyle::width(const QString &text) const
{
    static Measurements widths;
    return widths.get(text, *this, 0, [&] { return measureWidth(text, *this); });
}

TextStyle TextStyle::fitted(const QString &text, qreal available, qreal minimumScale) const
{
    TextStyle style = *this;
    while (style.size - 1 >= size * minimumScale && style.width(text) > available)
        --style.size;
    return style;
}

QString fittingForm(const QStringList &forms, TextStyle style, qreal width, qreal minimumScale)
{
    const auto fits = [&](const QString &form) { return style.fitted(form, width, minimumScale).width(form) <= width; };
    const auto found = std::ranges::find_if(forms, fits);
    return found != forms.end() ? *found : forms.value(forms.size() - 1);
}

QString shownName(const QString &name)
{
    return OutsideText::shown(name);
}

QString shownMessage(const QString &text)
{
    return OutsideText::shown(text, OutsideText::paragraphLength);
}

QString elidedName(const QString &name, const QFontMetrics &metrics, int width)
{
    return metrics.elidedText(shownName(name).simplified(), Qt::ElideRight, width);
}

void paintText(QPainter &painter, const QRectF &rect, const QString &text, TextStyle style, const QColor &colour,
               Qt::Alignment alignment)
{
    painter.setFont(style.font());
    painter.setPen(colour);
    const QFontMetricsF metrics(painter.font());

    // No line is wider than a name is ever shown, and a name from outside may be of any length: what is drawn is cut,
    // so that even a megabyte costs no more to measure than a real name.
    QString line = shownName(text).replace(u'\n', u' ');
    const auto widthOf = [&](const QString &form) {
        return style.design == TextStyle::Design::tabular
                   ? style.width(form)
                   : qCeil(shapedLine(form, style).lineAt(0).horizontalAdvance());
    };
    if (widthOf(line) > qCeil(rect.width())) {
        style.design = style.design == TextStyle::Design::tabular ? TextStyle::Design::standard : style.design;
        line = metrics.elidedText(line, Qt::ElideRight, rect.width());
    }

    const qreal spare = rect.width() - widthOf(line);
    const qreal indent = alignment & Qt::AlignRight ? spare : alignment & Qt::AlignHCenter ? spare / 2 : 0;
    // On whole pixels, where the stems of the letters are sharpest.
    const QPointF origin(qRound(rect.left() + indent), qRound(rect.center().y() + metrics.capHeight() / 2 - 0.25));
    if (style.design == TextStyle::Design::tabular) {
        paintTabular(painter, origin, line);
        return;
    }
    const QTextLayout &shaped = shapedLine(line, style);
    shaped.draw(&painter, origin - QPointF(0, shaped.lineAt(0).ascent()));
}

void paintParagraph(QPainter &painter, const QRectF &rect, const QString &text, TextStyle style, const QColor &colour,
                    Qt::Alignment alignment)
{
    painter.setPen(colour);
    paragraphLayout(text, style, rect.width(), alignment).layout.draw(&painter, rect.topLeft());
}

int paragraphHeight(const QString &text, TextStyle style, int width)
{
    if (style.width(text) < width && !text.contains(u'\n'))
        return style.lineHeight();

    static Measurements heights;
    return heights.get(text, style, width,
                       [&] { return paragraphLayout(text, style, std::max(width, style.size), Qt::AlignLeft).height; });
}

void setInk(QWidget *widget, QPalette::ColorRole role, const QColor &ink)
{
    if (widget->palette().color(role) == ink)
        return;
    QPalette inked;
    inked.setColor(role, ink);
    widget->setPalette(inked);
}

QString plainToolTip(const QString &text)
{
    // Tooltips have no plain-text mode, and only those in rich text wrap.
    if (text.size() <= longestUnwrappedToolTip && !Qt::mightBeRichText(text))
        return text;
    return "<p style='white-space:pre-wrap'>" + text.toHtmlEscaped() + "</p>";
}

void setHelp(QWidget *widget, const QString &text)
{
    widget->setToolTip(plainToolTip(text));
    widget->setAccessibleDescription(text);
}
