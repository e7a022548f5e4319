/*
 * Gives Qt an accessible root for the application that also lists open menus, popovers and
 * tooltips, so that assistive tools can reach them. install() registers a factory, which Qt asks
 * when it needs an interface for an object. The count, the index and the child all come from the
 * same windows() list.
 */
#include "ui/Accessibility.h"

#include <QAccessibleApplication>
#include <QGuiApplication>
#include <QWindow>

namespace {

/// The application's windows, with the menus and popovers that are open at this moment.
class WindowsWithPopups : public QAccessibleApplication
{
public:
    int childCount() const override { return int(windows().size()); }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(windows().indexOf(child->object())) : -1;
    }

    QAccessibleInterface *child(int index) const override
    {
        const QObjectList shown = windows();
        // The list is rebuilt on each call, and a popup may have closed since the caller asked for
        // the count, so the index is checked again.
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }

private:
    static QObjectList windows()
    {
        QObjectList found;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            const bool isPopup = window->type() == Qt::Popup || window->type() == Qt::ToolTip;
            // Popups and tooltips count only while visible, but an ordinary window is listed even
            // when hidden.
            if (window->type() == Qt::Desktop || (isPopup && !window->isVisible()))
                continue;
            // A window without an accessible root is left out, as it has no object to offer as a
            // child.
            if (const QAccessibleInterface *root = window->accessibleRoot(); root && root->object())
                found.append(root->object());
        }
        return found;
    }
};

QAccessibleInterface *application(const QString &, QObject *object)
{
    // Null for any other object lets Qt go on to its other factories. Qt takes ownership of the
    // new interface.
    return object == qApp ? new WindowsWithPopups : nullptr;
}

} // namespace

void Accessibility::install()
{
    // Qt keeps an interface once it has made one, so this has to run before the application's is
    // first asked for.
    QAccessible::installFactory(application);
}
