#pragma once

#include <QWidget>

/// Floats to the right of `anchor` and points at it, growing upwards with its content. A click outside or Esc closes
/// it, and closing deletes it.
class Popover : public QWidget
{
public:
    Popover(QWidget *anchor, int contentWidth);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    void place();
    QPainterPath outline() const;
};
