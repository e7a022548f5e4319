/*
 * Puts the board beside a column of cards for its power, its position and the clock. The power
 * switches act on the devices directly, and the status labels follow the devices' changed signal.
 * Positions reach the board through BoardArea::setUp, from the start button or from a FEN that
 * parses.
 */
#include "TableWindow.h"

#include "BoardArea.h"
#include "ClockArea.h"
#include "SimulatedBoard.h"
#include "ui/Button.h"
#include "ui/Card.h"
#include "ui/Label.h"
#include "ui/Toggle.h"

#include <QLineEdit>

namespace {

constexpr int sideWidth = 280;

Toggle *powerSwitch(Peripheral &device)
{
    auto *toggle = new Toggle("Power");
    toggle->setAccessibleName(device.identity.name + " power");
    // Set before connecting, so that showing the starting state does not switch the device.
    toggle->setChecked(device.powered());
    QObject::connect(toggle, &Toggle::toggled, &device, &Peripheral::setPowered);
    return toggle;
}

Label *linkStatus(const Peripheral &device)
{
    auto *label = new Label({}, Text::callout);
    // The label is the connection's context, so the captured pointer is not used after the label
    // is gone.
    const auto refresh = [label, &device] {
        label->setTint(device.connected() ? Colour::green : Colour::secondary);
        // Power is checked first: a device that is off says so whatever its link.
        if (!device.powered())
            label->setText("Switched off");
        else
            label->setText(device.connected() ? "Connected" : "Waiting as “" + device.identity.name + "”");
    };
    QObject::connect(&device, &Peripheral::changed, label, refresh);
    // The signal reports changes only, so the first text has to be set here.
    refresh();
    return label;
}

} // namespace

TableWindow::TableWindow(SimulatedBoard &board, SimulatedClock &clock)
    : m_boardArea(new BoardArea(board))
    , m_fen(new QLineEdit)
    , m_fenError(paragraph("This is not a FEN.", Text::callout, Colour::red))
{
    setWindowTitle("Simulated board");

    auto *boardCard = new Card(
        "Board",
        {
            powerSwitch(board),
            linkStatus(board),
            footnote(
                "Click a piece to lift it and again to set it down, or drag it. Escape puts it back. A right click "
                "takes a piece off. For a promotion, take one from the tray."),
        });
    auto *clockCard = new Card("Clock", {
                                            powerSwitch(clock),
                                            linkStatus(clock),
                                            new ClockArea(clock),
                                            footnote("Click a side to press the lever down there."),
                                        });
    QWidget *side = box(column(12, {boardCard, positionCard(), clockCard, stretch()}));
    // The width is fixed first because the height that wrapped text needs depends on it.
    side->setFixedWidth(sideWidth);
    // A window's smallest size does not allow for text that wraps.
    side->setMinimumHeight(side->heightForWidth(sideWidth));
    setLayout(padded(16, row(16, {grow(m_boardArea), side})));
    // The message takes part in the layout from the start but appears only after a FEN has failed.
    m_fenError->hide();
    // Key presses, such as Escape for the hand, then go to the board and not to the FEN field.
    m_boardArea->setFocus();
}

QWidget *TableWindow::positionCard()
{
    m_fen->setPlaceholderText("FEN");
    m_fen->setAccessibleName("FEN");
    connect(m_fen, &QLineEdit::returnPressed, this, &TableWindow::setUpFEN);
    // The error concerns the text as it was entered, so typing takes it away. textEdited is
    // emitted for the user's edits, not for setText.
    connect(m_fen, &QLineEdit::textEdited, m_fenError, &QWidget::hide);

    // Like a FEN, this replaces all pieces and drops whatever the hand holds.
    auto *start = button("Start position", [this] { m_boardArea->setUp(ChessPosition::start().grid()); });
    auto *seat = button("Change seat", [this] { m_boardArea->changeSeat(); });
    return new Card("Position", {
                                    row(8, {start->fillingWidth(), seat->fillingWidth()}),
                                    row(8, {grow(m_fen), button("Set up", [this] { setUpFEN(); })}),
                                    m_fenError,
                                });
}

void TableWindow::setUpFEN()
{
    // Return and the button both end up here. A text that fails to parse leaves the board and the
    // hand as they were and shows the parser's message.
    const Result<ChessPosition> position = ChessPosition::fromOutsideFEN(m_fen->text());
    if (!position)
        m_fenError->setText(position.error().message);
    // This also hides an error left from an earlier attempt once a FEN is accepted.
    m_fenError->setVisible(!position);
    if (position)
        m_boardArea->setUp(position->grid());
}
