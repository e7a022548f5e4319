/*
 * Places items in rows, for layouts whose height depends on their width. A subclass's arrange()
 * computes one rectangle for each item it is given, in the same order and measured from (0, 0).
 * The height reported and the geometry set both come from it, so they agree for the same width.
 * Empty items are left out beforehand.
 */
#include "courses/views/WrappingLayouts.h"

namespace {

constexpr int preferredWidth = 300;

} // namespace

WrappingLayout::WrappingLayout(int spacing)
{
    setContentsMargins({});
    setSpacing(spacing);
}

WrappingLayout::~WrappingLayout()
{
    qDeleteAll(m_items);
}

QLayoutItem *WrappingLayout::takeAt(int index)
{
    return itemAt(index) ? m_items.takeAt(index) : nullptr;
}

int WrappingLayout::heightForWidth(int width) const
{
    int height = 0;
    // QRect::bottom() would be one less than this sum.
    for (const QRect &place : arrange(visibleItems(), width))
        height = std::max(height, place.y() + place.height());
    return height;
}

QSize WrappingLayout::sizeHint() const
{
    return {preferredWidth, heightForWidth(preferredWidth)};
}

void WrappingLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QList<QLayoutItem *> items = visibleItems();
    const QList<QRect> places = arrange(items, rect.width());
    for (qsizetype index = 0; index < items.size(); ++index)
        items[index]->setGeometry(places[index].translated(rect.topLeft()));
}

QList<QLayoutItem *> WrappingLayout::visibleItems() const
{
    QList<QLayoutItem *> items = m_items;
    items.removeIf([](const QLayoutItem *item) { return item->isEmpty(); });
    return items;
}

QList<QRect> FlowRow::arrange(const QList<QLayoutItem *> &items, int width) const
{
    QList<QRect> places;
    QPoint next;
    int rowHeight = 0;
    for (const QLayoutItem *item : items) {
        const QSize size = item->sizeHint();
        // The first item of a row stays there even if it is too wide. With width 100, spacing 10
        // and items 40 wide, the second ends at 90; the third would end at 140 and wraps.
        if (next.x() > 0 && next.x() + size.width() > width)
            next = {0, next.y() + std::exchange(rowHeight, 0) + spacing()};
        places.append({next, size});
        rowHeight = std::max(rowHeight, size.height());
        next.rx() += size.width() + spacing();
    }
    return places;
}

AdaptiveGrid::AdaptiveGrid(int spacing, int minimumColumnWidth)
    : WrappingLayout(spacing)
    , m_minimumColumnWidth(minimumColumnWidth)
{}

QList<QRect> AdaptiveGrid::arrange(const QList<QLayoutItem *> &items, int width) const
{
    // One spacing is added because n columns have n - 1 gaps. Width 620, spacing 20 and minimum
    // 200 give 640 / 220 = 2 columns of 640 / 2 - 20 = 300.
    const int columns = std::max(1, (width + spacing()) / (m_minimumColumnWidth + spacing()));
    const int columnWidth = (width + spacing()) / columns - spacing();

    QList<QRect> places;
    int top = 0;
    for (qsizetype first = 0; first < items.size(); first += columns) {
        const QList<QLayoutItem *> row = items.mid(first, columns);
        // An item without height for width answers -1 below, so its minimum height decides.
        int height = 0;
        for (const QLayoutItem *item : row)
            height = std::max({height, item->minimumSize().height(), item->heightForWidth(columnWidth)});
        for (int column = 0; column < row.size(); ++column)
            places.append({column * (columnWidth + spacing()), top, columnWidth, height});
        top += height + spacing();
    }
    return places;
}
