#include "driver/Input.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

// QTest's own functions run the event loop between press and release, in which a view could move the button away.
// These are the two entry points that they are built on.

namespace {

void activate(QWidget *window)
{
    if (window->windowType() == Qt::Popup || QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

} // namespace

void Input::click(QWidget *window, QPoint point, Qt::MouseButton button)
{
    // Each click is stamped well after the last, so that two never make a double click.
    static int timestamp = 0;
    timestamp += 2 * QApplication::doubleClickInterval();

    activate(window);
    const QPointer handle = window->windowHandle();
    const QPoint origin = window->mapToGlobal(QPoint());
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::MouseButton button) {
        if (handle)
            qt_handleMouseEvent(handle, at, origin + at, held, button, type, Qt::NoModifier, timestamp);
    };
    send(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, point, button, button);
    send(QEvent::MouseButtonRelease, point, Qt::NoButton, button);
}

void Input::hover(QWidget *window, QPoint point)
{
    activate(window);
    if (const QPointer handle = window->windowHandle())
        qt_handleMouseEvent(handle, point, window->mapToGlobal(point), Qt::NoButton, Qt::NoButton, QEvent::MouseMove,
                            Qt::NoModifier, 0);
}

void Input::press(QWidget *window, QKeyCombination keys, const QString &text)
{
    activate(window);
    const QPointer handle = window->windowHandle();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (handle)
            qt_handleKeyEvent(handle, type, keys.key(), keys.keyboardModifiers(), text);
    }
}
