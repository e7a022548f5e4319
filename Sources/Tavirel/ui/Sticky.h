#pragma once

#include <QPointer>
#include <QWidget>

class QScrollArea;

/// Stands for its content in a column inside a scroll area. While that place lies below the visible part, the content
/// floats at the bottom edge instead, so that the one control everybody needs is never out of sight.
class Sticky : public QWidget
{
public:
    Sticky();
    ~Sticky() override;

    void setContent(QLayout *content);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchAncestors();
    void place();
    void uncover(const QWidget *control);

    QPointer<QWidget> m_float;
    QScrollArea *m_area = nullptr;
};
