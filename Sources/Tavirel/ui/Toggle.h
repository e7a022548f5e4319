#pragma once

#include "platform/Observable.h"
#include "ui/Text.h"

#include <QCheckBox>
#include <QVariantAnimation>

class QMenu;

/// A text, wrapping if it must, and a switch at the end of the row.
class Toggle : public QCheckBox
{
public:
    explicit Toggle(const QString &text, TextStyle style = Text::body);

    /// Shows and sets `value`, which must outlive the toggle.
    Toggle(const QString &text, Property<bool> &value, TextStyle style = Text::body);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool hitButton(const QPoint &position) const override;
    void paintEvent(QPaintEvent *) override;

private:
    void slideKnob(bool on);

    TextStyle m_style;
    QVariantAnimation m_knob;
};

/// Adds a checkable item that shows and sets `value`.
QAction *addToggle(QMenu &menu, const QString &text, Property<bool> &value);
