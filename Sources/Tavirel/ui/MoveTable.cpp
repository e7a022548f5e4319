/*
 * Shows the moves of a game as a table with a number, White's move and Black's move in each row,
 * and reports the ply that the user chooses. MoveTable::setMoves() hands the moves to the model,
 * which tells the view what changed; the delegate then paints straight from the model's moves.
 * After that, setMoves() puts the keyboard's cell and the scroll position where they belong. Mouse
 * and keyboard both end in choose(), which emits plyChosen() and leaves the highlight to the next
 * setMoves().
 */
#include "ui/MoveTable.h"

#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/GradeScheme.h"
#include "ui/Label.h"
#include "ui/Page.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// The values count: plyAt() and indexOf() calculate with them, so White must stay 1 and Black 2.
enum Column { numberColumn, whiteColumn, blackColumn };

constexpr int numberWidth = 30;
constexpr int cellWidth = 112;
constexpr int cellRadius = 5;
constexpr int rowHeight = 24;

struct Spacing
{
    int betweenColumns;
    // Width is the room before the text, height the room above and below it.
    QSize inCell;
};

constexpr Spacing spacingFor(MoveTable::Use use)
{
    return use == MoveTable::Use::liveGame ? Spacing{10, {5, 1}} : Spacing{8, {6, 2}};
}

} // namespace

class MoveTableModel : public QAbstractTableModel
{
public:
    struct Moves
    {
        // Ply 1 is at index 0, whereas the grades and the highlight below use the ply itself.
        QStringList sans;
        QMap<int, MoveGrade> grades;
        std::optional<int> highlighted;

        // Rounds up, so that a move without a reply has a row: 5 plies make 3 rows.
        int rows() const { return int(sans.size() + 1) / 2; }
        // A ply without a grade looks like a good move.
        GradeLook look(int ply) const { return lookOf(grades.value(ply, MoveGrade::good)); }
        bool operator==(const Moves &) const = default;
    };

    MoveTableModel(QString help, QObject *parent) : QAbstractTableModel(parent), m_help(std::move(help)) {}

    const Moves &moves() const { return m_moves; }

    void setMoves(const Moves &moves)
    {
        // Stepping through a game changes two cells, and painting all the others would be a third of its cost.
        if (moves.sans == m_moves.sans && moves.grades == m_moves.grades) {
            // The new highlight is stored before either signal goes out, so the old cell is
            // repainted without it and the new one with it.
            touch(std::exchange(m_moves.highlighted, moves.highlighted));
            touch(moves.highlighted);
            return;
        }

        // The view has to hear of added or removed rows before and after the moves are replaced.
        // From 4 to 5 plies, row 2 is inserted; from 5 to 6 the rows stay and only dataChanged()
        // is sent.
        const int before = m_moves.rows();
        const int after = moves.rows();
        if (after > before)
            beginInsertRows({}, before, after - 1);
        else if (after < before)
            beginRemoveRows({}, after, before - 1);
        m_moves = moves;
        if (after > before)
            endInsertRows();
        else if (after < before)
            endRemoveRows();
        if (after > 0)
            emit dataChanged(index(0, numberColumn), index(after - 1, blackColumn));
    }

    /// Nothing for a move number, and for Black's half of the last row before the reply.
    std::optional<int> plyAt(const QModelIndex &index) const
    {
        // Row 2 holds plies 5 (column 1) and 6 (column 2); with 5 moves the latter gives nothing.
        // An invalid index has column -1 and gives nothing either, so callers need not check for
        // it.
        const int ply = 2 * index.row() + index.column();
        return index.column() > numberColumn && ply <= m_moves.sans.size() ? std::optional(ply) : std::nullopt;
    }

    // The reverse of plyAt(), for plies from 1: ply 6 is in row (6 - 1) / 2 = 2, column 1 + 5 % 2
    // = 2. A ply beyond the last row gives an invalid index.
    QModelIndex indexOf(int ply) const { return index((ply - 1) / 2, whiteColumn + (ply - 1) % 2); }

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_moves.rows(); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : blackColumn + 1; }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Cells with a move are enabled but not selectable, because a choice is reported by
        // plyChosen() and not by a selection.
        return plyAt(index) ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const std::optional<int> ply = plyAt(index);
        if (role == Qt::DisplayRole && index.column() == numberColumn)
            return QString::number(index.row() + 1) + u'.';
        if (role == Qt::DisplayRole && ply)
            return m_moves.sans[*ply - 1] + m_moves.look(*ply).mark;
        if (role == Qt::ToolTipRole && ply)
            return m_help;
        return {};
    }

private:
    void touch(std::optional<int> ply)
    {
        // The highlight is stored unchecked and may be absent or outside the list; then there is
        // no cell to repaint.
        if (!ply || *ply < 1 || *ply > m_moves.sans.size())
            return;
        emit dataChanged(indexOf(*ply), indexOf(*ply));
    }

    Moves m_moves;
    QString m_help;
};

namespace {

class MoveDelegate : public QStyledItemDelegate
{
public:
    // The model is also the parent, since a view does not own its delegate.
    MoveDelegate(MoveTableModel *model, MoveTable::Use use) : QStyledItemDelegate(model), m_model(model), m_use(use) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int height = Text::body.lineHeight() + 2 * spacingFor(m_use).inCell.height();
        // The first two columns include the gap to their right. It is left out here, so that fills
        // and focus ring end before it.
        const int width = option.rect.width() - (index.column() == blackColumn ? 0 : spacingFor(m_use).betweenColumns);
        const QRect cell(option.rect.left(), option.rect.top() + (rowHeight - height) / 2, width, height);
        if (index.column() == numberColumn)
            paintText(*painter, cell, index.data().toString(), Text::body.tabular(), colour(Colour::secondary),
                      Qt::AlignRight);

        if (const std::optional<int> ply = m_model->plyAt(index)) {
            paintPointerFeedback(*painter, cell, cellRadius, option.state & QStyle::State_MouseOver, false);
            paintMove(*painter, cell, *ply);
            if (option.state & QStyle::State_HasFocus && showsFocus(option.widget))
                paintFocusRing(*painter, cell, cellRadius);
        }
    }

private:
    void paintMove(QPainter &painter, const QRect &cell, int ply) const
    {
        const MoveTableModel::Moves &moves = m_model->moves();
        if (moves.highlighted == ply)
            fillRounded(painter, cell, cellRadius, colour(Colour::accent, 0.3));

        // Being bold changes the width, so paintMove() measures the text in the same style before
        // it places the mark 3 pixels behind it.
        const bool newest = m_use == MoveTable::Use::liveGame && ply == moves.sans.size();
        const TextStyle style = newest ? Text::body.bold() : Text::body;
        const QString &san = moves.sans[ply - 1];
        const QRect text = cell.adjusted(spacingFor(m_use).inCell.width(), 0, 0, 0);
        paintText(painter, text, san, style, colour(Colour::primary));
        paintText(painter, text.adjusted(style.width(san) + 3, 0, 0, 0), moves.look(ply).mark, Text::body.bold(),
                  colour(moves.look(ply).colour));
    }

    const MoveTableModel *m_model;
    MoveTable::Use m_use;
};

/// Its cells get narrower, both alike, where Black's would otherwise be cut off.
class FittingTable : public QTableView
{
public:
    explicit FittingTable(int gap) : m_gap(gap) {}

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // In a replay (gap 8) with 200 pixels, each cell gets (200 - 30 - 16) / 2 = 77, and the
        // columns of 38, 85 and 77 fill the viewport exactly. From 270 pixels on, the cells stay
        // at 112.
        const int width = std::min(cellWidth, (viewport()->width() - numberWidth - 2 * m_gap) / 2);
        setColumnWidth(numberColumn, numberWidth + m_gap);
        setColumnWidth(whiteColumn, width + m_gap);
        setColumnWidth(blackColumn, width);
        QTableView::resizeEvent(event);
    }

private:
    int m_gap;
};

QTableView *tableOf(MoveTableModel *model, MoveTable::Use use)
{
    auto *view = new FittingTable(spacingFor(use).betweenColumns);
    view->setAccessibleName(Tr::tr("Zugliste"));
    view->setModel(model);
    view->setItemDelegate(new MoveDelegate(model, use));
    makeTransparent(view);
    // Needed for State_MouseOver, from which the delegate paints its pointer feedback.
    view->viewport()->setAttribute(Qt::WA_Hover);
    view->setShowGrid(false);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    // Not a stop for the Tab key while it has no move to be on.
    view->setFocusPolicy(Qt::NoFocus);
    // Tab leaves the table instead of going from cell to cell.
    view->setTabKeyNavigation(false);
    // positionOfEnd() and positionCentring() return pixels; scrolling per item would make the bar
    // count rows.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setMinimumHeight(rowHeight);
    view->horizontalHeader()->hide();
    view->horizontalHeader()->setMinimumSectionSize(numberWidth);
    view->verticalHeader()->hide();
    // Rows must be exactly `rowHeight` high, because the scroll positions are calculated from it.
    // A larger minimum from the style would prevent that.
    view->verticalHeader()->setMinimumSectionSize(rowHeight);
    view->verticalHeader()->setDefaultSectionSize(rowHeight);
    return view;
}

} // namespace

MoveTable::MoveTable(Use use)
    : Card(Tr::tr("ZÜGE"))
    , m_use(use)
    , m_model(new MoveTableModel(use == Use::liveGame ? Tr::tr("Stellung nach diesem Zug zeigen") : QString(), this))
    , m_view(tableOf(m_model, use))
    , m_noMoves(new Label(Tr::tr("Noch keine Züge"), Text::callout, Colour::secondary))
    , m_scrolling(m_view->verticalScrollBar(), "value")
{
    layout()->setSpacing(6);
    add({m_noMoves, grow(m_view)});
    m_noMoves->setVisible(use == Use::liveGame);
    m_scrolling.setEasingCurve(QEasingCurve::InOutQuad);

    m_view->installEventFilter(this);
    connect(m_view, &QTableView::clicked, this, &MoveTable::choose);

    // The list also gets shorter when a card above it grows; whoever was looking at the newest move keeps seeing it.
    QScrollBar *bar = m_view->verticalScrollBar();
    // `end` keeps the previous maximum, which tells whether the list stood at its end before the
    // change. If the maximum goes from 100 to 148, a value of 100 follows to 148 and a value of 60
    // stays. A scroll under way gets the new end as its target instead.
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar, end = 0](int, int newEnd) mutable {
        const bool scrolling = m_scrolling.state() == QAbstractAnimation::Running;
        if (m_use == Use::liveGame && scrolling)
            m_scrolling.setEndValue(newEnd);
        else if (m_use == Use::liveGame && bar->value() >= end)
            bar->setValue(newEnd);
        end = newEnd;
    });
}

void MoveTable::setMoves(const QStringList &sans, const QMap<int, MoveGrade> &grades, std::optional<int> highlightedPly)
{
    // A copy, because the model's moves are overwritten below and still compared with afterwards.
    const MoveTableModel::Moves before = m_model->moves();
    const MoveTableModel::Moves after{sans, grades, highlightedPly};
    if (after == before)
        return;
    m_model->setMoves(after);
    m_noMoves->setVisible(m_use == Use::liveGame && sans.isEmpty());
    m_view->setFocusPolicy(sans.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    if (highlightedPly != before.highlighted || sans.size() != before.sans.size())
        putKeyboardOn(highlightedPly.value_or(int(sans.size())));

    // A live game scrolls only when the number of moves changes, so highlighting an earlier move
    // leaves the list where it is. In a replay, no highlight counts as ply 0 and leads to the top.
    if (m_use == Use::liveGame && sans.size() != before.sans.size())
        scrollTo(positionOfEnd());
    else if (m_use == Use::replay && highlightedPly != before.highlighted)
        scrollTo(positionCentring(highlightedPly.value_or(0)));
}

bool MoveTable::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool chooses = key == Qt::Key_Space || isReturnKey(key);
    if (chooses)
        choose(m_view->currentIndex());
    // Space and Return go no further, even on a cell without a move; other keys, such as the
    // arrows, reach the view.
    return chooses;
}

void MoveTable::choose(const QModelIndex &index)
{
    if (const std::optional<int> ply = m_model->plyAt(index))
        emit plyChosen(*ply);
}

void MoveTable::putKeyboardOn(int ply)
{
    // The view's own jump to the cell would cut into our scrolling.
    m_view->setAutoScroll(false);
    // Ply 0 puts the keyboard on the first move. In an empty list the index is invalid and there
    // is no current cell.
    m_view->setCurrentIndex(m_model->indexOf(std::max(ply, 1)));
    m_view->setAutoScroll(true);
}

void MoveTable::scrollTo(int position)
{
    // A running animation ignores start(). Without a start value of its own, it sets out from
    // where the bar is now.
    m_scrolling.stop();
    if (!isVisible()) {
        m_view->verticalScrollBar()->setValue(position);
        return;
    }
    // An unlimited target would let the animation run on after the bar has reached its limit.
    m_scrolling.setEndValue(std::clamp(position, 0, positionOfEnd()));
    m_scrolling.start();
}

int MoveTable::positionOfEnd() const
{
    // Calculated from the rows, as the bar's own range may not include a new row yet. 41 plies
    // make 21 rows or 504 pixels; a viewport of 200 gives 304.
    return std::max(0, m_model->moves().rows() * rowHeight - m_view->viewport()->height());
}

int MoveTable::positionCentring(int ply) const
{
    // Can lie outside the range, which scrollTo() corrects. With a viewport of 200, ply 41 in row
    // 20 gives 480 - 88 = 392, and ply 1 gives -88.
    return std::max((ply - 1) / 2, 0) * rowHeight + (rowHeight - m_view->viewport()->height()) / 2;
}
