#pragma once

#include <QAbstractButton>
#include <QPointer>

#include <functional>

/// Finds what is on screen by its name: in tests of single views, and from the driver inside the running program.
namespace OnScreen {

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

/// Everything within `view` and its dialogs, or else in all shown windows; also what is scrolled out of view.
QList<Target> visibleTargets(const QWidget *view = nullptr);

/// Those that bear exactly this text, controls before labels; failing that, the rows that contain it.
QList<Target> targetsNamed(const QString &name, const QWidget *view = nullptr);

/// The entry of that name in a menu of the menu bar, open or not.
QAction *menuItemNamed(const QString &name);

/// The text as the user reads it, without the marks of the keyboard mnemonics.
QString withoutMnemonic(QString text);

// The rest runs the event loop to let the views catch up, so it is for the test's own process only.

void settle();

/// Fails the test.
[[noreturn]] void throwNotFound(const QString &name);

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

/// The first widget of that type among the targets of that name.
template <typename Widget = QAbstractButton>
Widget &named(const QWidget &view, const QString &name)
{
    settle();
    for (const Target &target : targetsNamed(name, &view)) {
        if (auto *widget = dynamic_cast<Widget *>(target.widget.data()))
            return *widget;
    }
    throwNotFound(name);
}

/// What the labels and buttons have written on them, without the names that only a screen reader tells.
QStringList texts(const QWidget &view);
bool shows(const QWidget &view, const QString &text);

/// Clicks the first target of that name.
void click(const QString &name, const QWidget *view = nullptr, Qt::KeyboardModifiers modifiers = {});

inline void click(const QWidget &view, const QString &name)
{
    click(name, &view);
}

/// Gives the control the focus as the Tab key would, and presses the key there.
void pressOn(QWidget &control, Qt::Key key);

/// Invokes the control's accessible action as a screen reader would, such as "Press" or "Toggle".
void actOn(QWidget &control, const QString &action);

} // namespace OnScreen
