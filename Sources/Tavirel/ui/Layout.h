#pragma once

#include "platform/Observable.h"

#include <QBoxLayout>
#include <QWidget>

class QSplitter;

/// What stands in a row or column: a widget, a nested layout, or a gap. A null widget is left out.
struct LayoutItem
{
    LayoutItem() = default;
    LayoutItem(QWidget *widget) : widget(widget) {}
    LayoutItem(QLayout *layout) : layout(layout) {}

    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
    int gap = 0;
    int stretch = 0;
    Qt::Alignment alignment;
};

using LayoutItems = QList<LayoutItem>;

/// Layouts without margins. Widgets that are hidden take neither room nor spacing.
QBoxLayout *row(int spacing, const LayoutItems &items);
QBoxLayout *row(const LayoutItems &items);
QBoxLayout *column(int spacing, const LayoutItems &items);

void addTo(QBoxLayout *layout, const LayoutItems &items);

/// Flexible space, and fixed space on top of the spacing.
LayoutItem stretch();
LayoutItem gap(int size);

/// The item takes the room that the others leave.
LayoutItem grow(LayoutItem item);

/// The item keeps its own size across the row or column: `aligned(button, Qt::AlignLeft)`.
LayoutItem aligned(LayoutItem item, Qt::Alignment alignment);

QLayout *padded(int all, QLayout *layout);
QLayout *padded(QMargins margins, QLayout *layout);

/// A bare widget around a layout, to hide, disable or size its items as one.
QWidget *box(QLayout *layout);

/// Two panes with a handle between them. The first starts with `firstSize`; the second takes the rest, also when the
/// window grows.
QSplitter *split(Qt::Orientation orientation, QWidget *first, int firstSize, QWidget *second);

/// Makes layouts ask the widget's heightForWidth().
void useHeightForWidth(QWidget *widget);

/// The nearest widget of that type among those that `widget` lies in, or null.
template <typename Ancestor>
Ancestor *ancestorOf(const QWidget *widget)
{
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *ancestor = dynamic_cast<Ancestor *>(parent))
            return ancestor;
    }
    return nullptr;
}

/// Like setVisible(), but safe for a widget that is still to be put into a layout.
void setShown(QWidget *widget, bool shown);

/// Returns `widget`, which from now on is visible only while `condition` holds for the state that `source` publishes.
QWidget *shownWhile(const Observable &source, std::function<bool()> condition, QWidget *widget);

/// Removes all items and deletes their widgets, at the next turn of the event loop.
void clearLayout(QLayout *layout);

/// Lets the Tab key reach the controls inside `later` only after those inside `earlier`, as they read on the screen.
/// Controls made after their neighbours, such as rows filled in later, otherwise come last.
void keepTabOrder(QWidget *earlier, QWidget *later);
