#pragma once

#include "ui/Layout.h"

/// A group of rows on a card, with an optional heading above and small print below.
QLayout *formSection(const QString &header, const LayoutItems &rows, const QString &footer = {});

/// A text, and at the end of the row its value or controls.
QLayout *formRow(const QString &label, const LayoutItems &value);

/// The sections of one settings tab, one below the other.
QLayout *form(const LayoutItems &sections);
