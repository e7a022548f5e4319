#include "app/Sidebar.h"

#include "app/StatusCards.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Page.h"
#include "ui/Painting.h"
#include "ui/Text.h"

#include <QListWidget>
#include <QStyledItemDelegate>

namespace {

/// Headings have none.
constexpr int sectionRole = Qt::UserRole;

constexpr int rowHeight = 32;
constexpr int headingHeight = 34;
constexpr int rowInset = 10;
constexpr int rowRadius = 8;
constexpr int symbolSide = 16;

std::optional<AppSection> sectionAt(const QModelIndex &index)
{
    return sectionFromRawValue(index.data(sectionRole).toString());
}

/// Paints the badge at the end of `row`, and returns its width. On the chosen row it darkens the accent instead of
/// lightening it, so that its white word keeps its contrast.
int paintComingSoonBadge(QPainter &painter, const QRect &row, bool selected)
{
    constexpr TextStyle style = Text::caption2.medium();
    const QString text = Tr::tr("bald");
    QRect badge = QRect(0, 0, style.width(text), style.lineHeight()) + QMargins(6, 1, 6, 1);
    badge.moveCenter(row.center());
    badge.moveRight(row.right());
    fillRounded(painter, badge, capsule, selected ? colour(Colour::black, 0.2) : colour(Colour::quaternary));
    paintText(painter, badge, text, style, colour(selected ? Colour::white : Colour::secondary), Qt::AlignHCenter);
    return badge.width();
}

class SectionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return {0, sectionAt(index) ? rowHeight : headingHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        if (const std::optional<AppSection> section = sectionAt(index))
            paintRow(*painter, option, *section);
        else
            paintText(*painter, option.rect.adjusted(2 * rowInset, 10, 0, 0), index.data().toString(),
                      Text::caption.semibold(), colour(Colour::secondary));
        painter->restore();
    }

private:
    static void paintRow(QPainter &painter, const QStyleOptionViewItem &option, AppSection section)
    {
        const bool selected = option.state & QStyle::State_Selected;
        const bool enabled = option.state & QStyle::State_Enabled;

        const QRect face = option.rect.adjusted(rowInset, 1, -rowInset, -1);
        if (selected)
            fillRounded(painter, face, rowRadius, colour(Colour::accent));
        else
            paintPointerFeedback(painter, face, rowRadius, enabled && option.state & QStyle::State_MouseOver, false);
        if (selected && showsFocus(option.widget))
            paintFocusRing(painter, face, rowRadius);

        const auto ink = [selected](Colour usual) { return colour(selected ? Colour::white : usual); };
        QRect content = face.adjusted(rowInset, 0, -rowInset, 0);
        // A locked row fades its symbol; its words stay legible, in the dimmed text colour.
        painter.setOpacity(enabled ? 1 : disabledOpacity);
        paintSymbol(painter, QRect(content.topLeft(), QSize(symbolSide, content.height())), sectionSymbol(section),
                    ink(Colour::accent));
        painter.setOpacity(1);
        if (!isAvailable(section))
            content.setWidth(content.width() - paintComingSoonBadge(painter, content, selected));
        paintText(painter, content.adjusted(symbolSide + rowInset, 0, 0, 0), sectionTitle(section),
                  selected ? Text::body.medium() : Text::body, ink(enabled ? Colour::primary : Colour::secondary));
    }
};

class SectionList : public QListWidget
{
public:
    SectionList(SelectedSection &selected, const LichessController &session) : m_selected(selected), m_session(session)
    {
        setAccessibleName(Tr::tr("Bereiche"));
        setItemDelegate(new SectionDelegate(this));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setAttribute(Qt::WA_Hover);
        makeTransparent(this);

        using enum AppSection;
        addGroup(Tr::tr("Training"), {training, tactics, openings, endgames});
        addGroup(Tr::tr("Spielen"), {playLocal, lichess, chesscom});
        addGroup(Tr::tr("Verlauf"), {history});

        observe(this, {&selected, &session}, [this] { refresh(); });
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &SectionList::choose);
    }

protected:
    // The highlight follows the setting alone, so no click can leave the list without one.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &, const QEvent *) const override
    {
        return QItemSelectionModel::NoUpdate;
    }

private:
    void addGroup(const QString &title, std::initializer_list<AppSection> sections)
    {
        (new QListWidgetItem(title, this))->setFlags(Qt::NoItemFlags);
        for (const AppSection section : sections)
            (new QListWidgetItem(sectionTitle(section), this))->setData(sectionRole, rawValue(section));
    }

    void choose(const QModelIndex &index)
    {
        const std::optional<AppSection> section = sectionAt(index);
        if (section && section != m_selected.section() && !isLocked(*section, m_selected.section(), m_session.phase()))
            m_selected.section.set(*section);
    }

    void refresh()
    {
        for (int row = 0; row < count(); ++row) {
            const std::optional<AppSection> section = sectionAt(indexFromItem(item(row)));
            if (!section)
                continue;
            const bool locked = isLocked(*section, m_selected.section(), m_session.phase());
            item(row)->setFlags(locked ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item(row)->setToolTip(
                plainToolTip(locked ? Tr::tr("Erst die laufende Partie beenden") : sectionSummary(*section)));
            if (section == m_selected.section())
                setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        }
    }

    SelectedSection &m_selected;
    const LichessController &m_session;
};

} // namespace

bool isLocked(AppSection section, AppSection current, GamePhase phase)
{
    return phase != GamePhase::idle && section != current;
}

Sidebar::Sidebar(SelectedSection &selected, LichessController &session, BoardManager &board)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setLayout(column(0, {
                            grow(new SectionList(selected, session)),
                            padded(10, column(6, {new ClockStatusView(session.clock), new BoardStatusView(board)})),
                        }));
}

void Sidebar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), colour(Colour::sidebar));
}
