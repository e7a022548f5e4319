/*
 * Stacks two labels in a column and exposes both, so that the owner can fill in the number, which
 * starts out empty.
 */
#pragma once

#include "ui/Label.h"
#include "ui/Layout.h"

/// A large number above a small caption.
class FigureView : public QWidget
{
public:
    explicit FigureView(int spacing, const QString &captionText = {})
        : value(new Label({}, Text::title3.semibold().tabular()))
        , caption(new Label(captionText, Text::caption, Colour::secondary))
    {
        setLayout(column(spacing, {value, caption}));
    }

    Label *const value;
    Label *const caption;
};
