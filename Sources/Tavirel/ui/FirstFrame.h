#pragma once

#include <QWidget>

#include <functional>

/// Calls `then` once `window` has drawn its first frame, at the next turn of the event loop: for work that the window
/// does not show, so that the start does not wait for it. A window that is not drawn soon, as one started minimised,
/// does not hold the work back for longer than a moment.
void afterFirstFrame(QWidget *window, std::function<void()> then);
