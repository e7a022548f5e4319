#pragma once

#include <QWidget>

#include <functional>

/// Calls `look` whenever `widget` is shown or its window becomes active: the moments when the user comes back to it,
/// who may have changed something outside the program meanwhile.
void onComingBack(QWidget *widget, std::function<void()> look);
