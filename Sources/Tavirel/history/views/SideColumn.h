#pragma once

#include <QWidget>

/// A column of a set width beside the board. It gives way only in a window so narrow that the board would not fit.
class SideColumn : public QWidget
{
public:
    SideColumn(int width, QLayout *content)
    {
        setLayout(content);
        setMaximumWidth(width);
        setMinimumWidth(width * 7 / 10);
    }

    QSize sizeHint() const override { return {maximumWidth(), QWidget::sizeHint().height()}; }
};
