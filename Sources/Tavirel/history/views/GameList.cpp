/*
 * Shows the games of a GameListModel as rows painted by a delegate, and turns selection changes
 * and the context menu into signals that carry a game's id. Copying and deleting are left to
 * whoever receives these. A new selection is reported as chosen() unless showGames() is making it,
 * which m_isUpdating tells. m_menuRow holds the row whose context menu is open, and painting a
 * spinning row starts the timer that repaints it.
 */
#include "history/views/GameList.h"

#include "platform/Tr.h"
#include "ui/Indicators.h"
#include "ui/Page.h"
#include "ui/Painting.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolTip>

namespace {

constexpr int rowCornerRadius = 9;
constexpr int layoutBatch = 5000;

class RowDelegate : public QAbstractItemDelegate
{
public:
    explicit RowDelegate(GameListModel *model) : QAbstractItemDelegate(model), m_model(*model) {}

    // Every row has the same height, which the list relies on when it sets uniform item sizes.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {0, HistoryRow::height}; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        if (selected)
            fillRounded(*painter, option.rect, rowCornerRadius, colour(Colour::accent, 0.18));
        else
            paintPointerFeedback(*painter, option.rect, rowCornerRadius, option.state.testFlag(QStyle::State_MouseOver),
                                 false);
        if (option.state.testFlag(QStyle::State_HasFocus) && showsFocus(option.widget))
            paintFocusRing(*painter, option.rect, rowCornerRadius);
        // Comes last, so that the row's contents lie on top of the background and the focus ring.
        m_model.row(index).paint(*painter, option.rect);
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const QString help = index.isValid() ? m_model.row(index).helpAt(event->pos(), option.rect) : QString();
        QToolTip::showText(event->globalPos(), plainToolTip(help), view);
        return true;
    }

private:
    // The model is also the delegate's parent and deletes it, so the delegate does not outlive
    // this reference.
    const GameListModel &m_model;
};

} // namespace

GameList::GameList(const GameHistory &history) : m_model(new GameListModel(history, this))
{
    setAccessibleName(Tr::tr("Partien"));
    setModel(m_model);
    setItemDelegate(new RowDelegate(m_model));
    setUniformItemSizes(true);
    // Years of games are laid out a part at a time, so that the window goes on answering meanwhile.
    setLayoutMode(Batched);
    setBatchSize(layoutBatch);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    verticalScrollBar()->setSingleStep(HistoryRow::height / 2);
    viewport()->setAttribute(Qt::WA_Hover);
    makeTransparent(this);

    // Fires once for each start; paintEvent() starts it again while a spinning row is in view.
    m_nextFrame.setSingleShot(true);
    m_nextFrame.setInterval(Spinner::frameMilliseconds);
    m_nextFrame.callOnTimeout(this, [this] { viewport()->update(spinningRows()); });

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection &selection) {
        // The selection passed in holds only the newly selected rows, so a change that merely
        // deselects reports nothing.
        if (!m_isUpdating && !selection.isEmpty())
            emit chosen(m_model->game(selection.first().topLeft()).id);
    });
}

void GameList::showGames(QList<GameSummary> games, std::optional<QUuid> selected)
{
    // The owner asked for this selection, so chosen() must not report it back. The flag regains
    // its earlier value when the function returns.
    const QScopedValueRollback updating(m_isUpdating, true);
    m_model->setGames(std::move(games));

    // The list stays where the user has scrolled it, however far away the highlighted row is.
    setAutoScroll(false);
    // Must follow setGames(): indexOf() searches the model's new list, and a reset of the model
    // would drop a selection made before it.
    selectionModel()->setCurrentIndex(selected ? m_model->indexOf(*selected) : QModelIndex(),
                                      QItemSelectionModel::ClearAndSelect);
    setAutoScroll(true);
}

// Ctrl-clicking would take the highlight from a game that stays open.
QItemSelectionModel::SelectionFlags GameList::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const auto command = QListView::selectionCommand(index, event);
    // Other commands pass through unchanged, so a plain click or an arrow key still moves the
    // highlight.
    return command.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : command;
}

// Only a left click on a row opens its game: the context menu leaves the open one alone.
void GameList::mousePressEvent(QMouseEvent *event)
{
    // A click below the last row is not passed on either, so it leaves the highlight as it is.
    if (event->button() == Qt::LeftButton && indexAt(event->pos()).isValid())
        QListView::mousePressEvent(event);
}

void GameList::contextMenuEvent(QContextMenuEvent *event)
{
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    m_menuRow = byKey ? currentIndex() : indexAt(event->pos());
    if (!m_menuRow.isValid())
        return;

    // The actions keep the id and not the row: popup() returns at once, and the list can change
    // while the menu is open.
    const QUuid id = m_model->game(m_menuRow).id;
    auto *menu = new QMenu(this);
    menu->setAccessibleName(m_menuRow.data(Qt::AccessibleTextRole).toString());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(Tr::tr("PGN &kopieren"), this, [this, id] { emit copyRequested(id); });
    menu->addSeparator();
    menu->addAction(Tr::tr("&Löschen …"), this, [this, id] { emit deleteRequested(id); });
    // m_menuRow is already empty when update() gets the old row, so that row is repainted without
    // its ring.
    connect(menu, &QMenu::aboutToHide, this, [this] { update(std::exchange(m_menuRow, {})); });

    update(m_menuRow);
    menu->popup(byKey ? viewport()->mapToGlobal(visualRect(m_menuRow).center()) : event->globalPos());
}

void GameList::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    // Drawn after the rows, since they would otherwise cover the ring.
    if (m_menuRow.isValid()) {
        QPainter painter(viewport());
        paintFocusRing(painter, visualRect(m_menuRow), rowCornerRadius);
    }
    // Each frame of a spinner asks for the next, so nothing ticks while none is in view.
    if (!m_nextFrame.isActive() && !spinningRows().isEmpty())
        m_nextFrame.start();
}

QRegion GameList::spinningRows() const
{
    QRegion rows;
    // Starts with the row at the top edge and stops at the first one below the viewport, so the
    // cost depends on the height of the view and not on the number of games.
    for (QModelIndex index = indexAt({0, 0}); index.isValid(); index = index.siblingAtRow(index.row() + 1)) {
        if (visualRect(index).top() >= viewport()->height())
            break;
        if (m_model->isAnalyzing(index))
            rows += visualRect(index);
    }
    return rows;
}
