/*
 * Turns symbols into tinted pixmaps through two caches: drawingOf() keeps one parsed SVG per
 * symbol, and tintedPixmap() keeps the result per symbol, size and colour in QPixmapCache. Icons
 * and SymbolView both end there, and resolve their tint at each paint.
 */
#include "ui/Symbols.h"

#include "ui/Painting.h"
#include "ui/SymbolFiles.h"
#include "ui/Text.h"

#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QMutex>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <memory>

namespace {

/// Each drawing, read from its file once. Reading is the dearest part of a symbol's first paint, so the program reads
/// them all on another thread as it starts; one that the window wants before then it reads itself.
std::shared_ptr<QSvgRenderer> drawingOf(Symbol symbol)
{
    static QMutex guard;
    static QHash<Symbol, std::shared_ptr<QSvgRenderer>> drawings;
    {
        // Held only for the lookup, so that reading a file on one thread does not hold up the
        // other.
        const QMutexLocker locked(&guard);
        if (const auto known = drawings.value(symbol))
            return known;
    }
    auto drawing = std::make_shared<QSvgRenderer>(QString(":/symbols/") + symbolFile(symbol));
    const QMutexLocker locked(&guard);
    // Another thread may have read the same symbol meanwhile; its drawing wins and this one is
    // dropped.
    if (const auto known = drawings.value(symbol))
        return known;
    // Only the main thread paints them.
    drawing->moveToThread(QCoreApplication::instance()->thread());
    // Shared only after the move, which must be made from the thread that created the drawing.
    drawings.insert(symbol, drawing);
    return drawing;
}

QPixmap tintedPixmap(Symbol symbol, int side, const QColor &colour)
{
    // Opaque black arrowRight at 32 pixels gives "symbol 1 32 4278190080".
    const QString key = QString("symbol %1 %2 %3").arg(int(symbol)).arg(side).arg(colour.rgba());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = transparentPixmap({side, side}, 1);
    QPainter painter(&pixmap);
    drawingOf(symbol)->render(&painter);
    // Keeps the drawing's alpha, soft edges included, and replaces its colours.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), colour);
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

class SymbolIconEngine : public QIconEngine
{
public:
    SymbolIconEngine(Symbol symbol, Tint tint) : m_symbol(symbol), m_tint(tint) {}

    QIconEngine *clone() const override { return new SymbolIconEngine(m_symbol, m_tint); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        paintSymbol(*painter, rect, m_symbol, colourIn(mode));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // At least 1, as nothing can be painted on an empty pixmap.
        return tintedPixmap(m_symbol, std::max(1, std::min(size.width(), size.height())), colourIn(mode));
    }

private:
    QColor colourIn(QIcon::Mode mode) const
    {
        return mode == QIcon::Disabled ? colour(Colour::tertiary) : m_tint.resolved();
    }

    Symbol m_symbol;
    Tint m_tint;
};

} // namespace

void paintSymbol(QPainter &painter, const QRectF &rect, Symbol symbol, const QColor &colour)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    // A 16 by 20 rect at ratio 1.5 gives 24 pixels.
    const int pixels = qRound(std::min(rect.width(), rect.height()) * ratio);
    if (pixels > 0)
        paintSharp(painter, rect.center(), tintedPixmap(symbol, pixels, colour));
}

void prepareSymbols()
{
    // Relies on the enum counting up from 0 without gaps.
    for (int symbol = 0; symbol <= int(Symbol::warningFilled); ++symbol)
        drawingOf(Symbol(symbol));
}

QIcon symbolIcon(Symbol symbol, Tint tint)
{
    // The icon takes ownership of the engine.
    return QIcon(new SymbolIconEngine(symbol, tint));
}

SymbolView::SymbolView(Symbol symbol, Tint tint, int size) : m_symbol(symbol), m_tint(tint), m_size(size)
{
    setFixedSize(size, size);
}

void SymbolView::setSymbol(Symbol symbol, Tint tint)
{
    m_symbol = symbol;
    m_tint = tint;
    m_number.clear();
    update();
}

void SymbolView::setNumber(int number, Tint tint)
{
    setSymbol(Symbol::circle, tint);
    // Set after setSymbol(), which clears it.
    m_number = QString::number(number);
}

void SymbolView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSymbol(painter, centredSquare(QRectF(rect()).center(), m_size), m_symbol, m_tint.resolved());
    if (!m_number.isEmpty())
        paintText(painter, rect(), m_number, TextStyle{m_size * 5 / 8}.semibold(), m_tint.resolved(), Qt::AlignCenter);
}
