#pragma once

#include "ui/Layout.h"
#include "ui/Symbols.h"

#include <QScrollArea>

#include <functional>

class Label;

/// What fills the main window beside the sidebar: a bar with title, subtitle and tools above the content, all on the
/// page gradient. The title is also the page's windowTitle(), for the window to follow.
class Page : public QWidget
{
public:
    explicit Page(const QString &title = {});

    void setTitle(const QString &title, const QString &subtitle = {});
    QString subtitle() const;

    /// Puts a control at the end of the bar, usually a borderless symbolButton().
    void addTool(QWidget *tool);

    /// Call it once.
    void setContent(LayoutItem content);

    /// The gradient, for a part of the page that has to hide what lies under it.
    QBrush background() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Label *m_title;
    Label *m_subtitle;
    QBoxLayout *m_tools;
    QBoxLayout *m_body;
};

/// Scrolls its content up and down, and shows what lies behind it. The content stays at the top.
class ScrollColumn : public QScrollArea
{
public:
    enum class Bar { hidden, asNeeded };

    explicit ScrollColumn(QLayout *content, Bar bar = Bar::asNeeded);
};

/// Takes the frame and background from a list or other scroll area, so that the card behind it shows.
void makeTransparent(QAbstractScrollArea *area);

/// A large symbol, a title and an explanation, centred where there is nothing to show yet.
QWidget *emptyState(Symbol symbol, const QString &title, const QString &explanation);
