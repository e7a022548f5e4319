#include "app/BoardPickerView.h"

#include "board/BoardManager.h"
#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/Indicators.h"
#include "ui/Label.h"
#include "ui/Page.h"
#include "ui/Toggle.h"

namespace {

constexpr int pickerWidth = 320;
constexpr int spacing = 10;
constexpr int rowHeight = 32;
/// With every Bluetooth device of a busy place listed, the rest is scrolled.
constexpr qsizetype mostRowsShown = 8;

} // namespace

BoardPickerView::BoardPickerView(BoardManager &board, QWidget *anchor)
    : Popover(anchor, pickerWidth)
    , m_board(board)
    , m_spinner(new Spinner)
    , m_hint(paragraph({}, Text::callout, Colour::secondary))
    , m_list(column(spacing, {}))
    , m_scroller(new ScrollColumn(m_list))
{
    setAccessibleName(Tr::tr("Bretter in der Nähe"));
    setLayout(padded(
        16, column(spacing, {
                                row({new Label(Tr::tr("Bretter in der Nähe"), Text::headline), stretch(), m_spinner}),
                                m_hint,
                                m_scroller,
                                new Divider,
                                new Toggle(Tr::tr("Alle Bluetooth-Geräte zeigen"), board.showAllDevices, Text::caption),
                            })));
    observe(this, {&board}, [this] { refresh(); });
}

// When it goes with its window, the hide event would come too late to reach this class.
BoardPickerView::~BoardPickerView()
{
    hide();
}

void BoardPickerView::showEvent(QShowEvent *)
{
    if (!m_board.isConnected())
        m_board.startScan();
}

void BoardPickerView::hideEvent(QHideEvent *)
{
    m_board.stopScanning();
}

void BoardPickerView::refresh()
{
    const QList<DiscoveredBoard> &found = m_board.discovered();
    m_spinner->setVisible(m_board.connection().kind == ConnectionState::scanning);
    m_hint->setText(
        m_board.bluetoothRemedy().value_or(Tr::tr("Schalte dein Brett ein und halte es in die Nähe des Computers.")));
    m_hint->setVisible(found.isEmpty());
    m_scroller->setVisible(!found.isEmpty());
    m_scroller->setFixedHeight(int(std::clamp<qsizetype>(found.size(), 1, mostRowsShown)) * (rowHeight + spacing)
                               - spacing);

    while (m_rows.size() < found.size())
        addRow();
    for (qsizetype index = 0; index < m_rows.size(); ++index) {
        const Row &row = m_rows[index];
        row.widget->setVisible(index < found.size());
        if (index >= found.size())
            continue;
        row.name->setOutsideText(found[index].name);
        row.signal->setText(Tr::tr("Signal %1 dBm").arg(found[index].rssi));
        row.connect->setAccessibleDescription(row.name->text());
        row.connect->setEnabled(!m_board.isConnected());
    }
}

void BoardPickerView::addRow()
{
    auto *name = new Label;
    auto *signal = new Label({}, Text::caption, Colour::secondary);
    Button *connect = button(Tr::tr("Verbinden"), [this, index = m_rows.size()] { connectBoard(index); });
    QWidget *widget = box(row(spacing, {new SymbolView(Symbol::chessboard), grow(column(0, {name, signal})), connect}));
    widget->setFixedHeight(rowHeight);
    m_list->addWidget(widget);
    // Tab goes down the picker as it reads, though the rows are made after the toggle below them: each row after the
    // one above it, the first right at the top. Qt takes any order of two stops for the right one, so the picker
    // itself stands for the top while the order is set.
    QWidget *above = m_rows.isEmpty() ? static_cast<QWidget *>(this) : m_rows.last().connect;
    setFocusPolicy(Qt::TabFocus);
    setTabOrder(above, connect);
    setFocusPolicy(Qt::NoFocus);
    m_rows.append({widget, name, signal, connect});
}

void BoardPickerView::connectBoard(qsizetype index)
{
    if (index >= m_board.discovered().size())
        return;
    m_board.connectBoard(DiscoveredBoard(m_board.discovered()[index]));
    close();
}
