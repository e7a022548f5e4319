/*
 * Replays the painting of a window into a paint engine that records texts instead of drawing them,
 * then judges each recorded rectangle on a picture of the window. The rectangles from textsOf()
 * are used on the picture unscaled, so measure() needs a picture with one pixel for each pixel of
 * the window, taken in the same state. measureSegments() works without recorded texts and takes
 * its rectangles from the buttons themselves. Both set the most common colour of an area against
 * the pixel that differs most from it.
 */
#include "driver/Legibility.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace Legibility {

namespace {

/// Large text, which needs less contrast: 18 points, or 14 points in bold.
bool isLarge(const QFont &font)
{
    // At 96 dots per inch 18 points are 24 pixels, and 14 points are 18.7, rounded up to 19.
    // QFontInfo gives a pixel size also for a font that was set in points.
    const int pixels = QFontInfo(font).pixelSize();
    return pixels >= 24 || (font.weight() >= QFont::DemiBold && pixels >= 19);
}

/// Draws nothing, and keeps where each text would have gone.
class TextRecorder final : public QPaintEngine
{
public:
    // With all features claimed, QPainter has no reason to emulate one by other drawing calls,
    // which could keep a text from arriving as text.
    explicit TextRecorder(QList<Place> &places) : QPaintEngine(AllFeatures), m_places(places) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    Type type() const override { return User; }

    /// The widget drawn next, and what its window shows of it.
    void setDrawn(const QWidget *widget, const QRect &visible)
    {
        m_widget = widget;
        m_visible = visible;
    }

    void drawTextItem(const QPointF &origin, const QTextItem &item) override
    {
        // A text with neither letter nor digit, such as "+", is not recorded.
        const QString text = item.text();
        if (!std::ranges::any_of(text, [](QChar c) { return c.isLetterOrNumber(); }) || isChessPieces(text))
            return;
        // The origin lies on the baseline. With y = 20, an ascent of 12 and a descent of 3, the
        // box reaches from 8 to 23.
        const QRectF logical(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        const QRectF whole = painter()->deviceTransform().mapRect(logical);
        QRectF shown = whole;
        // The clip is given in the painter's logical coordinates, so it takes the same transform
        // as the text before the two are intersected.
        if (painter()->hasClipping())
            shown &= painter()->deviceTransform().mapRect(painter()->clipBoundingRect());
        shown &= QRectF(m_visible);
        // A line that a scroll area cuts through is read once it is scrolled into view.
        const bool isCutThrough = shown.height() < whole.height() - 1;
        if (shown.width() >= 2 && !isCutThrough && !isCovered(shown.center().toPoint()))
            m_places.append({item.text(), shown.toAlignedRect(), isLarge(item.font())});
    }

private:
    /// The pieces are pictures that happen to come from a font; their outline is what makes them stand out.
    static bool isChessPieces(const QString &text)
    {
        return std::ranges::all_of(text, [](QChar c) { return (c >= u'\u2654' && c <= u'\u265f') || c == u'\ufe0e'; });
    }

    /// Whether another widget lies over the drawn one there, such as a control that floats over a scrolled column.
    bool isCovered(QPoint point) const
    {
        const QWidget *window = m_widget->window();
        const QWidget *hit = window->childAt(point);
        // childAt() gives null where no child lies, and there the window itself is what one sees.
        if (!hit)
            hit = window;
        // Parents and children share the spot with the drawn widget as a matter of course, so only
        // a widget from another branch counts as lying over it.
        return hit != m_widget && !m_widget->isAncestorOf(hit) && !hit->isAncestorOf(m_widget);
    }

    QList<Place> &m_places;
    // isCovered() uses it unchecked, so setDrawn() has to come before anything is painted.
    const QWidget *m_widget = nullptr;
    QRect m_visible;
};

// Stands in for the window's surface: it has the window's size at a fixed 96 dots per inch, and
// its engine is the recorder.
class TextCanvas final : public QPaintDevice
{
public:
    TextCanvas(QSize size, QList<Place> &places) : m_size(size), m_engine(places) {}
    ~TextCanvas() override = default;
    Q_DISABLE_COPY_MOVE(TextCanvas)

    QPaintEngine *paintEngine() const override { return &m_engine; }
    void setDrawn(const QWidget *widget, const QRect &visible) { m_engine.setDrawn(widget, visible); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // An inch is 25.4 mm, written as 254 / 960 to stay with integers: 960 pixels give 254
            // mm.
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            // The plain pixel ratio is the 1 of the default branch; this is the same 1 in Qt's
            // fixed-point form.
            return int(devicePixelRatioFScale());
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }

private:
    QSize m_size;
    // Mutable, because paintEngine() is const but has to hand out an engine that painting changes.
    mutable TextRecorder m_engine;
};

// The channels are made linear before they are weighted. White gives 1, black 0 and pure green
// 0.7152.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

QRgb mostCommonColour(const QImage &picture, const QRegion &area)
{
    QHash<QRgb, int> counts;
    for (const QRect &rect : area &picture.rect()) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                ++counts[picture.pixel(x, y) | 0xff000000];
        }
    }
    // Iterating over a QHash yields its values, here the counts, and key() leads back to the
    // colour. An area outside the picture has no counts and no largest one, so it gets black.
    return counts.isEmpty() ? 0xff000000
                            : std::ranges::max_element(counts, {}, [](const auto &entry) { return entry; }).key();
}

/// The highest contrast that a pixel of `area` has against `background`.
double strongest(const QImage &picture, const QRegion &area, QRgb background)
{
    // A colour has the ratio 1 with itself, so an empty area or one of a single colour ends at 1.
    double ratio = 1;
    for (const QRect &rect : area &picture.rect()) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                ratio = std::max(ratio, contrast(picture.pixel(x, y), background));
        }
    }
    return ratio;
}

/// Marks the segments of a segmented control.
constexpr auto segmentMark = "tavirelSegment";
/// How far a segment lies inside its track.
constexpr int trackInset = 2;

} // namespace

double contrast(QRgb one, QRgb other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    // The 0.05 keeps the divisor above zero: white on black is 1.05 / 0.05 = 21. The order of the
    // arguments makes no difference.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QList<Place> textsOf(QWidget *window)
{
    QList<Place> places;
    TextCanvas canvas(window->size(), places);
    // Each widget is rendered by itself, with flags that leave its children out, so that the
    // recorder knows whose text it gets and no text comes twice.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        const QRegion visible = widget->visibleRegion();
        // Dialogs and popups are found as children too, but they are windows of their own and not
        // part of this one's picture.
        if (!widget->isEnabled() || !widget->isVisible() || visible.isEmpty()
            || (widget != window && widget->isWindow()))
            continue;
        const QPoint offset = widget->mapTo(window, QPoint());
        canvas.setDrawn(widget, visible.boundingRect().translated(offset));
        widget->render(&canvas, offset, visible, {});
    }
    return places;
}

QList<Finding> measure(const QImage &picture, const QList<Place> &places)
{
    QList<Finding> findings;
    for (const Place &place : places) {
        // What is less than 2 pixels wide or high yields no finding, so the result can be shorter
        // than `places`.
        const QRect rect = place.rect & picture.rect();
        if (rect.width() < 2 || rect.height() < 2)
            continue;
        const double ratio = strongest(picture, rect, mostCommonColour(picture, rect));
        // A colour of luminance 0.2 on white has 1.05 / 0.25 = 4.2, enough for large text but not
        // for small.
        findings.append({place.text, rect, ratio, place.large ? 3.0 : 4.5});
    }
    return findings;
}

QList<Finding> measureSegments(const QImage &picture, QWidget *window)
{
    constexpr int edge = 2;
    QList<Finding> findings;
    for (const QAbstractButton *segment : window->findChildren<QAbstractButton *>()) {
        // A button without the mark has an invalid property, which reads as false.
        if (!segment->property(segmentMark).toBool() || !segment->isChecked() || segment->visibleRegion().isEmpty())
            continue;
        const QRect rect(segment->mapTo(window, QPoint()), segment->size());
        const QRegion outline = QRegion(rect) - QRegion(rect.adjusted(edge, edge, -edge, -edge));
        // For a segment of 60 by 20 at (10, 10), the outline is the frame 2 pixels deep inside
        // that rectangle, and the track is the frame of 64 by 24 around it, from (8, 8).
        const QRegion track = QRegion(rect.adjusted(-trackInset, -trackInset, trackInset, trackInset)) - QRegion(rect);
        const double ratio = strongest(picture, outline, mostCommonColour(picture, track));
        findings.append({segment->text(), rect, ratio, 3.0});
    }
    return findings;
}

} // namespace Legibility
