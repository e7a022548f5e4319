#pragma once

#include <QLayout>

/// Sets its items in rows, as many rows as its width makes necessary.
class WrappingLayout : public QLayout
{
public:
    ~WrappingLayout() override;

    void addItem(QLayoutItem *item) override { m_items.append(item); }
    int count() const override { return m_items.size(); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

protected:
    explicit WrappingLayout(int spacing);

    /// The place of each item, measured from the top left corner.
    virtual QList<QRect> arrange(const QList<QLayoutItem *> &items, int width) const = 0;

private:
    QList<QLayoutItem *> visibleItems() const;

    QList<QLayoutItem *> m_items;
};

/// Items at their own size, wrapping like words.
class FlowRow : public WrappingLayout
{
public:
    explicit FlowRow(int spacing) : WrappingLayout(spacing) {}

private:
    QList<QRect> arrange(const QList<QLayoutItem *> &items, int width) const override;
};

/// As many columns of equal width as fit, with the items of a row equally high.
class AdaptiveGrid : public WrappingLayout
{
public:
    AdaptiveGrid(int spacing, int minimumColumnWidth);

private:
    QList<QRect> arrange(const QList<QLayoutItem *> &items, int width) const override;

    int m_minimumColumnWidth;
};
