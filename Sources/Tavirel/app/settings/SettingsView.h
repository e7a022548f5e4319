#pragma once

#include "app/SharedObjects.h"

#include <QWidget>

/// The settings window. Every change takes effect, and is stored, at once.
class SettingsView : public QWidget
{
public:
    explicit SettingsView(const SharedObjects &shared);
};
