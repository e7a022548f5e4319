#pragma once

#include <QKeySequence>
#include <QWidget>

/// Events as they come from the window system, so that they pass popups, modal dialogs, focus and shortcuts.
namespace Input {

/// `point` is in the coordinates of `window`.
void click(QWidget *window, QPoint point, Qt::MouseButton button = Qt::LeftButton);
/// Moves the pointer there and leaves it.
void hover(QWidget *window, QPoint point);

void press(QWidget *window, QKeyCombination keys, const QString &text = {});

} // namespace Input
