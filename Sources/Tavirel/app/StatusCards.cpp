#include "app/StatusCards.h"

#include "app/BoardPickerView.h"
#include "board/BoardManager.h"
#include "board/DGTClock.h"
#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Painting.h"

#include <QMenu>

namespace {

constexpr int cardRadius = 12;
constexpr int iconSide = 32;
constexpr int widestNameInMenu = 260;

Colour statusColour(ConnectionState::Kind link)
{
    if (link == ConnectionState::idle)
        return Colour::secondary;
    return link == ConnectionState::connected ? Colour::green : Colour::orange;
}

QString title(const BoardManager &board)
{
    const ConnectionState &link = board.connection();
    if (link.kind == ConnectionState::connecting || link.kind == ConnectionState::connected)
        return link.boardName;
    return board.savedBoardName().value_or(Tr::tr("Kein Brett"));
}

QString subtitle(const BoardManager &board)
{
    switch (board.connection().kind) {
    case ConnectionState::connecting:
        return Tr::tr("Wartet – Brett einschalten");
    case ConnectionState::connected:
        if (const std::optional<int> percent = board.battery())
            return (board.charging() ? Tr::tr("Akku %1 % · lädt") : Tr::tr("Akku %1 %")).arg(*percent);
        return Tr::tr("Verbunden");
    case ConnectionState::scanning:
        return Tr::tr("Suche …");
    case ConnectionState::idle:
        if (board.bluetoothOn())
            return Tr::tr("Nicht verbunden");
        return board.bluetoothRemedy().value_or(Tr::tr("Bluetooth: %1").arg(board.bluetoothState()));
    }
    Q_UNREACHABLE();
}

/// A menu would take an ampersand for a mnemonic and a tab for the start of a shortcut, and grow without limit.
QString fitForMenu(const QString &name, const QMenu &menu)
{
    return elidedName(name, menu.fontMetrics(), widestNameInMenu).replace('&', "&&");
}

} // namespace

ClockStatusView::ClockStatusView(const DGTClock &clock)
    : Panel(cardRadius)
    , m_clock(clock)
    , m_symbol(new SymbolView(Symbol::timer))
    , m_status(new Label({}, Text::caption, Colour::secondary))
{
    QWidget *icon = box(row({aligned(m_symbol, Qt::AlignCenter)}));
    icon->setFixedWidth(iconSide);
    setLayout(padded({10, 6, 10, 6},
                     row(10, {icon, grow(column(2, {new Label("DGT 3000", Text::callout.semibold()), m_status}))})));
    observe(this, {&clock}, [this] { refresh(); });
}

void ClockStatusView::refresh()
{
    setShown(this, m_clock.isConnected() || m_clock.state() == DGTClock::State::connecting);
    m_symbol->setSymbol(Symbol::timer, m_clock.isConnected() ? Colour::green : Colour::orange);
    m_status->setText(m_clock.statusText());
}

BoardStatusView::BoardStatusView(BoardManager &board)
    : Panel(cardRadius)
    , m_board(board)
    , m_symbol(new SymbolView(Symbol::chessboard))
    , m_disc(new Panel(capsule, row({aligned(m_symbol, Qt::AlignCenter)})))
    , m_title(new Label({}, Text::callout.semibold()))
    , m_subtitle(new Label({}, Text::caption, Colour::secondary))
{
    m_disc->setFixedSize(iconSide, iconSide);
    // A remedy for Bluetooth takes a few lines.
    m_subtitle->setWordWrap(true);
    Button *menuButton = symbolButton(Symbol::more, Tr::tr("Brett-Menü"))->borderless();
    menuButton->withMenu([this](QMenu &menu) { fillMenu(menu); });

    // The button brings some of the margin with it.
    setLayout(padded({10, 10, 6, 10}, row(6, {m_disc, gap(4), grow(column(2, {m_title, m_subtitle})), menuButton})));
    observe(this, {&board}, [this] { refresh(); });
}

void BoardStatusView::refresh()
{
    const Colour status = statusColour(m_board.connection().kind);
    m_disc->setTint({status, 0.18});
    m_symbol->setSymbol(Symbol::chessboard, status);
    m_title->setOutsideText(title(m_board));
    m_subtitle->setText(subtitle(m_board));
    setHelp(m_title, m_title->text());
    setHelp(m_subtitle, m_subtitle->text());
}

void BoardStatusView::fillMenu(QMenu &menu)
{
    const bool remembersBoard = m_board.savedBoardID().has_value();
    if (m_board.isConnected()) {
        menu.addAction(Tr::tr("&Herz zeigen"), [this] { m_board.showGreeting(); });
        menu.addAction(Tr::tr("&Akkustand abfragen"), [this] { m_board.readBattery(); });
        menu.addSeparator();
        menu.addAction(Tr::tr("&Trennen"), [this] { m_board.disconnectBoard(); });
    } else {
        if (m_board.connection().kind == ConnectionState::connecting) {
            menu.addAction(Tr::tr("&Warten abbrechen"), [this] { m_board.disconnectBoard(); });
        } else if (remembersBoard) {
            const QString name = fitForMenu(m_board.savedBoardName().value_or(Tr::tr("Brett")), menu);
            menu.addAction(Tr::tr("Mit %1 &verbinden").arg(name), [this] { m_board.connectSaved(); });
        }
        menu.addAction(Tr::tr("Brett &suchen …"), [this] { openPicker(); });
    }
    if (remembersBoard) {
        menu.addSeparator();
        menu.addAction(Tr::tr("Gespeichertes Brett ver&gessen"), [this] { m_board.forgetBoard(); });
    }
}

void BoardStatusView::openPicker()
{
    (new BoardPickerView(m_board, this))->show();
}
