#pragma once

#include "ui/Layout.h"
#include "ui/Theme.h"

/// A widget in the card style, a translucent rounded fill without border or shadow:
/// `new Panel(10, padded(8, row({...})))`.
class Panel : public QWidget
{
public:
    explicit Panel(qreal cornerRadius, QLayout *content = nullptr);

    /// A wash of colour over the card.
    void setTint(Tint tint);
    void setOutline(Tint outline, qreal width);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    qreal m_cornerRadius;
    Tint m_tint;
    Tint m_outline;
    qreal m_outlineWidth = 0;
};

/// A group of controls under a small heading, which an empty title leaves out.
class Card : public Panel
{
public:
    static constexpr int cornerRadius = 14;
    static constexpr int padding = 14;

    explicit Card(const QString &title = {}, const LayoutItems &content = {});

    /// Appends items below those it has.
    void add(const LayoutItems &content);
};

/// A smaller card without a heading, for a line or two of news.
class Notice : public Panel
{
public:
    explicit Notice(QLayout *content);
};

/// A notice in orange.
Panel *warningCard(const QString &text);
