/*
 * Turns whatever is shown into a flat list of targets and looks names up in it. The walk goes
 * through the windows from front to back and down each widget tree, where rows, tabs and menu
 * entries become targets of their own beside the widget that draws them. Its order matters,
 * because click() takes the first match. The list is built afresh for each lookup, and its targets
 * hold plain pointers, positions and model indexes, so use them before the interface changes.
 */
#include "support/OnScreen.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>
#include <stdexcept>

namespace OnScreen {

// The match takes the character after the mark along with it, so a doubled mark leaves one behind:
// "Save && E&xit" becomes "Save & Exit".
QString withoutMnemonic(QString text)
{
    static const QRegularExpression marker("&(.)");
    return text.replace(marker, "\\1");
}

namespace {

/// As it appears on the screen: markup that Qt would act on is not text.
QString rendered(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    // A label set to plain text keeps its tags, as they are then visible; under AutoText
    // "<b>Hi</b>" becomes "Hi".
    const bool isRich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return isRich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Empty and repeated texts may be among the result; visibleTargets() drops them. Labels and text
// editors return early, so their accessible interface is not consulted.
QStringList shownTexts(QWidget *widget)
{
    if (const auto *label = qobject_cast<QLabel *>(widget))
        return {rendered(label->text(), label->textFormat()), label->accessibleName()};
    if (const auto *edit = qobject_cast<QTextEdit *>(widget))
        return {edit->toPlainText(), edit->placeholderText(), edit->accessibleName()};
    if (const auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return {edit->toPlainText(), edit->placeholderText(), edit->accessibleName()};

    QStringList texts;
    if (const auto *button = qobject_cast<QAbstractButton *>(widget))
        texts << withoutMnemonic(button->text());
    else if (const auto *box = qobject_cast<QComboBox *>(widget))
        texts << box->currentText();
    else if (const auto *field = qobject_cast<QLineEdit *>(widget))
        texts << field->displayText() << field->placeholderText();
    texts << widget->accessibleName();
    // This name can differ from accessibleName(): Qt also derives one, for instance from a label
    // whose buddy the widget is.
    if (const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget))
        texts << accessible->text(QAccessible::Name);
    return texts;
}

// The closure holds the bare pointer, so check Target::widget, which turns null with the widget,
// before calling reveal().
Target widgetTarget(QWidget *widget)
{
    const auto *button = qobject_cast<QAbstractButton *>(widget);
    return {.widget = widget,
            .texts = shownTexts(widget),
            .toolTip = rendered(widget->toolTip()),
            .enabled = widget->isEnabled(),
            .checked = button && button->isChecked(),
            .reveal = [widget] { return widget->rect(); }};
}

// Recurses through a tree below `parent`. The view must have a selection model, which addTargets()
// checks.
void addRows(QList<Target> &targets, QAbstractItemView *view, const QModelIndex &parent)
{
    const QAbstractItemModel *model = view->model();
    const auto *list = qobject_cast<QListView *>(view);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        if (list && list->isRowHidden(row))
            continue;
        // A list view displays a single column, however many its model has.
        for (int column = 0; column < (list ? 1 : model->columnCount(parent)); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            // The viewport is the target, not the view, because visualRect() is in viewport
            // coordinates and the mouse events have to arrive there.
            targets << Target{.widget = view->viewport(),
                              .texts = {index.data().toString(), index.data(Qt::AccessibleTextRole).toString()},
                              .toolTip = rendered(index.data(Qt::ToolTipRole).toString()),
                              .enabled = view->isEnabled() && index.flags().testFlag(Qt::ItemIsEnabled),
                              .checked = view->selectionModel()->isSelected(index),
                              .isRow = true,
                              .reveal = [view, index] {
                                  // Scrolling has to come first, since the rectangle depends on
                                  // it. In a tree it also opens collapsed parents, which is why
                                  // rows below them can be listed at all.
                                  view->scrollTo(index);
                                  return view->visualRect(index);
                              }};
        }
        if (view->inherits("QTreeView"))
            addRows(targets, view, model->index(row, 0, parent));
    }
}

void addTabs(QList<Target> &targets, QTabBar *bar)
{
    for (int tab = 0; tab < bar->count(); ++tab) {
        targets << Target{.widget = bar,
                          .texts = {withoutMnemonic(bar->tabText(tab))},
                          .enabled = bar->isEnabled() && bar->isTabEnabled(tab),
                          .checked = tab == bar->currentIndex(),
                          .reveal = [bar, tab] { return bar->tabRect(tab); }};
    }
}

// A template because QMenu and QMenuBar each have an actionGeometry() of their own, with no common
// base that declares it.
template <typename Menu>
void addEntries(QList<Target> &targets, Menu *menu)
{
    for (QAction *action : menu->actions()) {
        if (!action->isVisible())
            continue;
        targets << Target{.widget = menu,
                          .texts = {withoutMnemonic(action->text())},
                          .enabled = action->isEnabled(),
                          .checked = action->isChecked(),
                          .reveal = [menu, action] { return menu->actionGeometry(action); }};
    }
}

// Declared early because it and addTargets() call each other.
void addTargetsWithin(QList<Target> &targets, const QWidget &widget);

// The parts precede the widget itself, and its children come last, so a part wins over its
// container when both bear the same name.
void addTargets(QList<Target> &targets, QWidget *widget)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->selectionModel())
        addRows(targets, view, view->rootIndex());
    else if (auto *bar = qobject_cast<QTabBar *>(widget))
        addTabs(targets, bar);
    else if (auto *menu = qobject_cast<QMenu *>(widget))
        addEntries(targets, menu);
    else if (auto *menuBar = qobject_cast<QMenuBar *>(widget))
        addEntries(targets, menuBar);
    targets << widgetTarget(widget);
    addTargetsWithin(targets, *widget);
}

void addTargetsWithin(QList<Target> &targets, const QWidget &widget)
{
    // Only direct children are asked for, so that a hidden one takes its whole subtree with it.
    // Child windows are left out because visibleTargets() reaches them through the window list and
    // would otherwise have them twice.
    for (QWidget *child : widget.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(&widget) && !child->isWindow())
            addTargets(targets, child);
    }
}

bool isControl(const Target &target)
{
    const QWidget *widget = target.widget;
    // StrongFocus includes the TabFocus bit and passes; ClickFocus alone does not.
    return target.isRow || widget->inherits("QAbstractButton") || widget->inherits("QMenu")
           || (widget->focusPolicy() & Qt::TabFocus);
}

} // namespace

void pressOn(QWidget &control, Qt::Key key)
{
    control.setFocus(Qt::TabFocusReason);
    // Qt sets this on a window when the focus moves by keyboard, and styles may draw the focus
    // frame only then. setFocus() does not set it.
    control.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    QTest::keyClick(&control, key);
}

// Throws if the control has no accessible interface, offers no actions or lacks this one, so a
// misspelt action cannot pass unnoticed.
void actOn(QWidget &control, const QString &action)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&control);
    QAccessibleActionInterface *actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action))
        throw std::logic_error("no accessible action " + action.toStdString());
    actions->doAction(action);
}

QList<QWidget *> windowsFrontToBack()
{
    QList<QWidget *> windows = QApplication::topLevelWidgets();
    // Windows marked WA_DontShowOnScreen count as visible to Qt, so they need a test of their own.
    windows.removeIf([](const QWidget *window) {
        return !window->isVisible() || window->testAttribute(Qt::WA_DontShowOnScreen)
               || window->windowType() == Qt::ToolTip;
    });
    // Each one found is moved to the very front, so the last in this list ends up first: with a
    // menu open over a dialog, the order is menu, dialog, then the rest. A null pointer matches
    // nothing and is skipped.
    for (QWidget *front :
         {QApplication::activeWindow(), QApplication::activeModalWidget(), QApplication::activePopupWidget()}) {
        if (windows.removeOne(front))
            windows.prepend(front);
    }
    return windows;
}

QList<Target> visibleTargets(const QWidget *view)
{
    QList<Target> targets;
    for (QWidget *window : windowsFrontToBack()) {
        // With a view given, only windows that descend from it count, such as its dialogs. They
        // come before the content of the view, which is itself no target.
        if (!view || view->findChildren<QWidget *>().contains(window))
            addTargets(targets, window);
    }
    if (view)
        addTargetsWithin(targets, *view);
    for (Target &target : targets) {
        target.texts.removeAll(QString());
        target.texts.removeDuplicates();
    }
    return targets;
}

QList<Target> targetsNamed(const QString &name, const QWidget *view)
{
    QList<Target> exact;
    QList<Target> rows;
    for (const Target &target : visibleTargets(view)) {
        if (target.texts.contains(name))
            exact << target;
        else if (target.isRow && target.texts.join('\n').contains(name))
            rows << target;
    }
    // The partition is stable, so among controls, and among the others, the frontmost still comes
    // first.
    std::stable_partition(exact.begin(), exact.end(), isControl);
    return exact.isEmpty() ? rows : exact;
}

// Looks one level deep: an entry that opens a submenu can be found, but not what is inside it.
// Gives null if there is no match.
QAction *menuItemNamed(const QString &name)
{
    for (const QWidget *window : windowsFrontToBack()) {
        for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
            for (const QAction *title : bar->actions()) {
                for (QAction *item : title->menu()->actions()) {
                    if (item->isVisible() && withoutMnemonic(item->text()) == name)
                        return item;
                }
            }
        }
    }
    return nullptr;
}

void settle()
{
    // One turn for the refresh, and one for the layouts that it upsets.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Reads the Qt property "text", which line edits have too; a widget without it yields an empty
// string, removed below. Mnemonic marks stay in, so a button made as "&Save" is listed with its
// mark.
QStringList texts(const QWidget &view)
{
    QStringList found;
    for (const QWidget *widget : all<QWidget>(view))
        found.append(widget->property("text").toString());
    found.removeAll(QString());
    return found;
}

// Compares whole texts; a part of a longer one does not count.
bool shows(const QWidget &view, const QString &text)
{
    return texts(view).contains(text);
}

void click(const QString &name, const QWidget *view, Qt::KeyboardModifiers modifiers)
{
    settle();
    // Without a match, value(0) gives a default Target, whose widget is null.
    const Target target = targetsNamed(name, view).value(0);
    if (!target.widget)
        throwNotFound(name);
    // A disabled target is clicked all the same, and whether anything happens is up to the widget.
    QTest::mouseClick(target.widget, Qt::LeftButton, modifiers, target.reveal().center());
    settle();
}

void throwNotFound(const QString &name)
{
    throw std::invalid_argument("nothing on screen is called " + name.toStdString());
}

} // namespace OnScreen
