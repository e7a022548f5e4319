#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

/// Something that a person can read or point at: a widget, a row of a list, a tab, an entry of a menu.
struct Target
{
    QPointer<QWidget> widget;
    QStringList texts; ///< what it shows, and what a screen reader calls it
    QString toolTip;
    bool enabled = true;
    bool checked = false;
    bool isRow = false; ///< of a list or tree, whose text may be made of several

    /// Scrolls it into view within its widget, and says where it then is in the widget.
    std::function<QRect()> reveal;
};

/// The shown windows, beginning with the one that would take a key press.
QList<QWidget *> windowsFrontToBack();

/// Everything in the shown windows, also what is scrolled out of view.
QList<Target> visibleTargets();

/// Those that bear exactly this text, controls before labels; failing that, the rows that contain it.
QList<Target> targetsNamed(const QString &name);

/// The entry of that name in a menu of the menu bar, open or not.
QAction *menuItemNamed(const QString &name);
