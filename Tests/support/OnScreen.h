#pragma once

#include "support/Testing.h"

#include <QAbstractButton>

/// Looking at a view, and working it, in the test's own process. Each function first lets the view catch up.
namespace OnScreen {

void settle();

/// The widgets of that type that can be seen, in the order of their making.
template <typename Widget>
QList<Widget *> all(const QWidget &view)
{
    settle();
    QList<Widget *> found;
    for (QWidget *child : view.findChildren<QWidget *>()) {
        if (auto *widget = dynamic_cast<Widget *>(child); widget && widget->isVisibleTo(&view))
            found.append(widget);
    }
    return found;
}

/// The first of them with that text or accessible name. Throws if there is none, which fails the test.
template <typename Widget = QAbstractButton>
Widget &named(const QWidget &view, const QString &name)
{
    for (Widget *widget : all<Widget>(view)) {
        if (widget->property("text") == name || widget->accessibleName() == name)
            return *widget;
    }
    throw std::invalid_argument("nothing on screen is called " + name.toStdString());
}

/// Of the labels and buttons.
QStringList texts(const QWidget &view);
bool shows(const QWidget &view, const QString &text);

void click(const QWidget &view, const QString &button);

} // namespace OnScreen
