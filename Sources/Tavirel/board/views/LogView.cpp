/*
 * Shows the developer log as a list whose rows are painted by a delegate, under a header with
 * buttons to copy and clear it. Painting, measuring and editing share one division of the row, so
 * the text wraps alike in each of them. The current row holds a persistent editor in place of its
 * painted text, which makes that text selectable. New rows start a timer that scrolls to the end.
 */
#include "board/views/LogView.h"

#include "board/BoardManager.h"
#include "board/views/SelectableText.h"
#include "platform/Desktop.h"
#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Page.h"
#include "ui/Toggle.h"

#include <QAbstractItemDelegate>
#include <QResizeEvent>
#include <QTimer>
#include <QTreeView>

namespace {

constexpr TextStyle rowStyle = Text::caption.monospaced();
constexpr QMargins rowMargins(4, 2, 4, 2);
constexpr int partSpacing = 6;

// A new kind needs its own case, because running past the switch is undefined behaviour.
Colour colourOf(LogEntry::Kind kind)
{
    switch (kind) {
    case LogEntry::Kind::tx:
        return Colour::blue;
    case LogEntry::Kind::rx:
        return Colour::green;
    case LogEntry::Kind::info:
        return Colour::secondary;
    case LogEntry::Kind::error:
        return Colour::red;
    }
    Q_UNREACHABLE();
}

/// Time, symbol and source on the first line, and beside them the text, wrapping. Its editor only lets one select.
class LogDelegate : public QAbstractItemDelegate
{
public:
    LogDelegate(const DeveloperLog &log, QAbstractItemView *view)
        : QAbstractItemDelegate(view)
        , m_log(log)
        , m_view(view)
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The list turns selection off, so this background is what marks the current row.
        if (index == m_view->currentIndex())
            fillRounded(*painter, option.rect, 4, colour(Colour::quaternary));

        const LogEntry &entry = entryAt(index);
        const Parts parts = partsOf(entry, option.rect);
        paintText(*painter, parts.time, entry.time(), rowStyle, colour(Colour::secondary));
        paintText(*painter, parts.symbol, entry.symbol(), rowStyle.bold(), colour(colourOf(entry.kind)));
        paintText(*painter, parts.source, sourceOf(entry), rowStyle, colour(Colour::secondary));
        // The open editor draws the same text in the same place, and painting it here too would
        // show it twice.
        if (!m_view->isPersistentEditorOpen(index))
            paintParagraph(*painter, parts.text, entry.text, rowStyle, colour(Colour::primary));
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const LogEntry &entry = entryAt(index);
        // The height depends on where the text wraps, so it is measured at the viewport's width,
        // which is also returned as the row's width.
        const QRect row = m_view->viewport()->rect();
        const int textHeight = paragraphHeight(entry.text, rowStyle, partsOf(entry, row).text.width());
        return {row.width(), textHeight + rowMargins.top() + rowMargins.bottom()};
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *text = new SelectableText(rowStyle, parent);
        // The text is handed over once, on creation. There is no setEditorData here, so an open
        // editor does not follow a later change to its entry.
        text->showText(entryAt(index).text);
        return text;
    }

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override
    {
        editor->setGeometry(partsOf(entryAt(index), option.rect).text);
    }

private:
    struct Parts
    {
        QRect time;
        QRect symbol;
        QRect source;
        QRect text;
    };

    // The model's row number serves as the index into the entries, so both must have the same
    // order.
    const LogEntry &entryAt(const QModelIndex &index) const { return m_log.entries()[index.row()]; }
    static QString sourceOf(const LogEntry &entry) { return '[' + entry.source + ']'; }

    static Parts partsOf(const LogEntry &entry, const QRect &row)
    {
        // Measured once and kept, as the row style is constant.
        static const int timeWidth = rowStyle.width("00:00:00.000");
        static const int symbolWidth = rowStyle.bold().width("→");

        // With a row starting at 0 and a time 90 wide, the time begins at 4 and the symbol at 4 +
        // 90 + 6 = 100. Moving the left edge leaves the right one in place, so the rest shrinks
        // with each part.
        QRect rest = row - rowMargins;
        const auto take = [&rest](int width) {
            const QRect part(rest.topLeft(), QSize(width, rowStyle.lineHeight()));
            rest.setLeft(rest.left() + width + partSpacing);
            return part;
        };
        // A source may be a whole UUID, which must leave room for the text.
        const int sourceWidth = std::min(rowStyle.width(sourceOf(entry)), row.width() / 3);
        // A braced list is evaluated from left to right, so the text gets what the three parts
        // before it have left.
        return {take(timeWidth), take(symbolWidth), take(sourceWidth), rest};
    }

    const DeveloperLog &m_log;
    QAbstractItemView *m_view;
};

/// A tree, because of Qt's views only that one measures no more rows than it shows.
class LogList : public QTreeView
{
public:
    explicit LogList(DeveloperLog &log)
    {
        setModel(&log);
        // A view does not own its delegate; the parent passed here deletes it.
        setItemDelegate(new LogDelegate(log, this));
        setAccessibleName(Tr::tr("Log"));
        setHeaderHidden(true);
        setRootIsDecorated(false);
        setSelectionMode(NoSelection);
        setVerticalScrollMode(ScrollPerItem);
        makeTransparent(this);

        // One scroll for a whole burst of entries.
        m_follow.setSingleShot(true);
        m_follow.callOnTimeout(this, &QTreeView::scrollToBottom);
        // Starting a running timer restarts it, and without an interval it fires only once control
        // is back in the event loop.
        connect(&log, &DeveloperLog::rowsInserted, &m_follow, qOverload<>(&QTimer::start));
    }

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        QTreeView::currentChanged(current, previous);
        // The editor moves along with the current row, so the row left behind is painted by the
        // delegate again.
        closePersistentEditor(previous);
        openPersistentEditor(current);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        // Only the width changes how the texts wrap and so how high the rows are; a new height
        // needs no new measuring.
        if (event->size().width() != event->oldSize().width())
            scheduleDelayedItemsLayout();
        QTreeView::resizeEvent(event);
    }

private:
    QTimer m_follow;
};

} // namespace

LogView::LogView(BoardManager &board, Desktop &desktop)
{
    // The buttons use the log, the board and the desktop long after this constructor has returned,
    // so all three must outlive the view.
    DeveloperLog &log = board.log();
    QLayout *header = row({
        new Label(Tr::tr("Log"), Text::headline),
        stretch(),
        new Toggle(Tr::tr("FEN-Änderungen loggen"), board.logFenUpdates, Text::caption),
        symbolButton(Symbol::copy, Tr::tr("Log kopieren"), [&] { desktop.copyText(board.logAsText()); }),
        symbolButton(Symbol::trash, Tr::tr("Log leeren"), [&] { log.clear(); }),
    });
    setLayout(padded(16, column(6, {header, grow(new LogList(log))})));
    setMinimumHeight(200);
}
