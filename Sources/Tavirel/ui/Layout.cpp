/*
 * Builds nested Qt box layouts from lists of items and changes what stands in them later. row()
 * and column() go through filled() to addTo(), where the fields of an item become calls on the
 * layout; grow(), aligned() and gap() only fill in those fields beforehand. The other functions
 * work on finished layouts and widgets: they wrap, show, clear or put them in order for the Tab
 * key.
 */
#include "ui/Layout.h"

#include <QSplitter>

namespace {

constexpr int standardSpacing = 8;

QBoxLayout *filled(QBoxLayout *layout, int spacing, const LayoutItems &items)
{
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    addTo(layout, items);
    return layout;
}

} // namespace

void addTo(QBoxLayout *layout, const LayoutItems &items)
{
    // The first field that is set decides, in the order widget, layout, stretch, gap. A bare null
    // widget has none of them and adds nothing, but one passed through grow() has stretch 1 and
    // becomes flexible space.
    for (const LayoutItem &item : items) {
        if (item.widget) {
            layout->addWidget(item.widget, item.stretch, item.alignment);
        } else if (item.layout) {
            layout->addLayout(item.layout, item.stretch);
            item.layout->setAlignment(item.alignment);
        } else if (item.stretch > 0) {
            layout->addStretch(item.stretch);
        } else if (item.gap > 0) {
            layout->addSpacing(item.gap);
        }
    }
}

QBoxLayout *row(int spacing, const LayoutItems &items)
{
    return filled(new QHBoxLayout, spacing, items);
}

QBoxLayout *row(const LayoutItems &items)
{
    return row(standardSpacing, items);
}

QBoxLayout *column(int spacing, const LayoutItems &items)
{
    return filled(new QVBoxLayout, spacing, items);
}

LayoutItem stretch()
{
    return grow({});
}

LayoutItem gap(int size)
{
    LayoutItem item;
    item.gap = size;
    return item;
}

LayoutItem grow(LayoutItem item)
{
    item.stretch = 1;
    return item;
}

LayoutItem aligned(LayoutItem item, Qt::Alignment alignment)
{
    item.alignment = alignment;
    return item;
}

QLayout *padded(int all, QLayout *layout)
{
    return padded({all, all, all, all}, layout);
}

QLayout *padded(QMargins margins, QLayout *layout)
{
    layout->setContentsMargins(margins);
    return layout;
}

QWidget *box(QLayout *layout)
{
    auto *widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

QSplitter *split(Qt::Orientation orientation, QWidget *first, int firstSize, QWidget *second)
{
    auto *splitter = new QSplitter(orientation);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(first);
    splitter->addWidget(second);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({firstSize, 1});
    return splitter;
}

void useHeightForWidth(QWidget *widget)
{
    // Replaces the whole policy, so one that the widget was given earlier is lost.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    widget->setSizePolicy(policy);
}

void setShown(QWidget *widget, bool shown)
{
    // Showing a widget that is not in a layout yet would open it as a window.
    if (!shown || widget->parentWidget())
        widget->setVisible(shown);
}

QWidget *shownWhile(const Observable &source, std::function<bool()> condition, QWidget *widget)
{
    observe(widget, {&source}, [widget, condition = std::move(condition)] { setShown(widget, condition()); });
    return widget;
}

void clearLayout(QLayout *layout)
{
    // takeAt() hands over the item, which is why it is deleted here. Deleting a nested layout
    // leaves its widgets alive, so it has to be cleared first.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // The deletion waits for the event loop, and until then the widget would still be
            // drawn at its old place.
            widget->hide();
            widget->deleteLater();
        } else if (item->layout()) {
            clearLayout(item->layout());
        }
        delete item;
    }
}

namespace {

/// The widgets inside `container` that can take the focus, in the order of the Tab key.
QList<QWidget *> inTabOrder(const QWidget *container)
{
    QList<QWidget *> found;
    QWidget *window = container->window();
    // The focus chain is a ring: the walk ends when it is back at the window, which is itself not
    // in the result.
    for (QWidget *widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if ((widget == container || container->isAncestorOf(widget)) && widget->focusPolicy() != Qt::NoFocus)
            found.append(widget);
    }
    return found;
}

} // namespace

void keepTabOrder(QWidget *earlier, QWidget *later)
{
    const QList<QWidget *> laterOnes = inTabOrder(later);
    if (laterOnes.isEmpty())
        return;
    // Those of the earlier part that come after the later one are moved, in their order, to just before it.
    QWidget *previous = laterOnes.first()->previousInFocusChain();
    // Stops at a widget that can take the focus, or, once round the ring, at the starting point if
    // there is no other.
    while (previous != laterOnes.first() && previous->focusPolicy() == Qt::NoFocus)
        previous = previous->previousInFocusChain();
    bool isAfter = false;
    // The list is complete before the first move, so relinking the chain does not disturb the
    // loop. With A, L1, L2, E1, E2 and `previous` at A, E1 goes behind A and E2 behind E1, which
    // gives A, E1, E2, L1, L2.
    for (QWidget *widget : inTabOrder(later->window())) {
        isAfter = isAfter || widget == laterOnes.first();
        if (isAfter && (widget == earlier || earlier->isAncestorOf(widget))) {
            QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
}
