#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QRectF>

class QPainter;
class QWidget;

/// A font by its role. Start from one of the named styles: `Text::callout.semibold().tabular()`.
struct TextStyle
{
    enum class Design { standard, tabular, monospaced };

    int size = 13; ///< pixels
    QFont::Weight weight = QFont::Normal;
    Design design = Design::standard;

    constexpr TextStyle medium() const { return {size, QFont::Medium, design}; }
    constexpr TextStyle semibold() const { return {size, QFont::DemiBold, design}; }
    constexpr TextStyle bold() const { return {size, QFont::Bold, design}; }
    /// Digits of equal width, so that a changing number stands still. For single lines.
    constexpr TextStyle tabular() const { return {size, weight, Design::tabular}; }
    constexpr TextStyle monospaced() const { return {size, weight, Design::monospaced}; }

    QFont font() const;
    int lineHeight() const;
    int width(const QString &text) const;

    /// This style, made smaller until `text` is no wider than `available`, but at most down to `minimumScale`.
    TextStyle fitted(const QString &text, qreal available, qreal minimumScale) const;

    bool operator==(const TextStyle &) const = default;
};

namespace Text {

inline constexpr TextStyle largeTitle{27};
inline constexpr TextStyle title{22};
inline constexpr TextStyle title2{17};
inline constexpr TextStyle title3{15};
inline constexpr TextStyle headline{13, QFont::DemiBold};
inline constexpr TextStyle body{13};
inline constexpr TextStyle callout{12};
inline constexpr TextStyle caption{11};
inline constexpr TextStyle caption2{10};

} // namespace Text

/// Of the forms of one text, most telling first, the first that fits `width` in the style shrunk down to
/// `minimumScale`; the last one when none does.
QString fittingForm(const QStringList &forms, TextStyle style, qreal width, qreal minimumScale = 1);

/// A name that came from outside the program, for a list, a screen reader or a sentence: as much of it as a line could
/// ever show, in whole characters and without control characters. What holds the name keeps it whole.
QString shownName(const QString &name);

/// A message that came from outside the program, such as a server's or the system's answer: as much of it as a few
/// paragraphs could ever show.
QString shownMessage(const QString &text);

/// A sentence, already translated, with its places `%1`, `%2` … filled by names that came from outside the program,
/// each cut on its own, so that one long name does not crowd out the others.
template <typename... Names>
QString withNames(const QString &sentence, const Names &...names)
{
    return sentence.arg(shownName(names)...);
}

/// A name that came from outside the program, on one line and elided to `width`, for a sentence or a menu that shows
/// it. It is cut first, so that a name of any length takes no longer to measure than a real one.
QString elidedName(const QString &name, const QFontMetrics &metrics, int width);

/// Draws one line of plain text, centred vertically in `rect` and elided to its width.
void paintText(QPainter &painter, const QRectF &rect, const QString &text, TextStyle style, const QColor &colour,
               Qt::Alignment alignment = Qt::AlignLeft);

/// Draws plain text from the top of `rect`, wrapped between words, and within a word that is too long for a line.
void paintParagraph(QPainter &painter, const QRectF &rect, const QString &text, TextStyle style, const QColor &colour,
                    Qt::Alignment alignment = Qt::AlignLeft);
int paragraphHeight(const QString &text, TextStyle style, int width);

/// Colours the text of a widget that Qt paints. Call it from paintEvent(), so that it follows the appearance.
void setInk(QWidget *widget, QPalette::ColorRole role, const QColor &ink);

/// Hover help that is never taken for HTML and wraps when it is long. The first form is for Qt::ToolTipRole.
QString plainToolTip(const QString &text);
void setHelp(QWidget *widget, const QString &text);
