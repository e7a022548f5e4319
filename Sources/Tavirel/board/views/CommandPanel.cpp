/*
 * Builds a panel of three cards for sending commands to the board by hand: fixed commands, LEDs
 * and raw hex bytes. The buttons call the board directly, and the panel keeps no board state of
 * its own. Changes come back through observe(), which runs refresh() to update the greeting button
 * and the LED preview. Raw input goes through Hex::parse() first, and only what it accepts is
 * sent.
 */
#include "board/views/CommandPanel.h"

#include "board/BoardManager.h"
#include "board/ChessnutProtocol.h"
#include "board/Hex.h"
#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/Card.h"
#include "ui/Label.h"
#include "ui/Page.h"
#include "ui/Toggle.h"

#include <QLineEdit>
#include <QShortcut>

namespace {

constexpr TextStyle bytesStyle = Text::caption.monospaced();

// `bytes` is only displayed; what goes out is decided by `send`, so the caller has to pass two
// that belong together.
QLayout *commandRow(const QString &title, const QByteArray &bytes, Button::Action send)
{
    return row({button(title, std::move(send)), grow(new Label(Hex::string(bytes), bytesStyle, Colour::secondary))});
}

} // namespace

// The widgets that refresh() and sendRaw() reach later are made here as members; the card
// functions only place them.
CommandPanel::CommandPanel(BoardManager &board)
    : m_board(board)
    , m_greet(button(Tr::tr("Herz zeigen"), [&board] { board.showGreeting(); }))
    , m_ledPreview(paragraph({}, bytesStyle, Colour::secondary))
    , m_rawHex(new QLineEdit(Hex::string(ChessnutCommand::enableRealtimeFen)))
    , m_hexError(new Label(Tr::tr("Ungültige Hex-Eingabe"), Text::caption, Colour::red))
{
    auto *title = new Label(Tr::tr("Befehle"), Text::title2.bold());
    setLayout(column(0, {new ScrollColumn(padded(16, column(12, {title, commandsCard(), ledCard(), rawCard()})))}));
    setMinimumHeight(260);

    observe(this, {&board}, [this] { refresh(); });
}

QWidget *CommandPanel::commandsCard()
{
    return new Card(
        Tr::tr("Dokumentierte Befehle"),
        {column(
            8,
            {
                commandRow(Tr::tr("Echtzeit-Stellung aktivieren"), ChessnutCommand::enableRealtimeFen,
                           [this] { m_board.enableRealtimeFen(); }),
                commandRow(Tr::tr("Akkustand lesen"), ChessnutCommand::readBattery, [this] { m_board.readBattery(); }),
                new Toggle(Tr::tr("Echtzeit-Stellung nach dem Verbinden aktivieren"), m_board.autoEnableFen),
                row({grow(new Toggle(Tr::tr("Beim Verbinden ein Herz zeigen"), m_board.greetingOnConnect)), m_greet}),
            })});
}

QWidget *CommandPanel::ledCard()
{
    // Lets the user copy the bytes.
    m_ledPreview->setSelectable();
    QLayout *buttons = row({
        button(Tr::tr("LEDs senden"), [this] { m_board.sendLEDs(); }),
        button(Tr::tr("Alle an"), [this] { m_board.setAllLEDs(true); }),
        button(Tr::tr("Alle aus"), [this] { m_board.setAllLEDs(false); }),
        button(Tr::tr("Belegte Felder"), [this] { m_board.ledsFromPieces(); }),
        stretch(),
    });
    // The mirror and padding toggles are given the same board properties that refresh() reads for
    // the preview.
    return new Card(Tr::tr("LEDs  (0A 08 + 8 Byte)"),
                    {column(8, {
                                   buttons,
                                   new Toggle(Tr::tr("Beim Klick aufs Brett sofort senden"), m_board.ledLive),
                                   new Toggle(Tr::tr("Bit-Reihenfolge spiegeln (falls a/h vertauscht leuchten)"),
                                              m_board.ledMirror),
                                   new Toggle(Tr::tr("LED-Daten um 180° drehen (falls a1 ↔ h8 vertauscht leuchten)"),
                                              m_board.ledRotate180),
                                   new Toggle(Tr::tr("Auf 34 Byte mit Nullen auffüllen"), m_board.ledPad34),
                                   m_ledPreview,
                               })});
}

QWidget *CommandPanel::rawCard()
{
    const QString title = Tr::tr("Roh-Befehl (Hex) an Write-Characteristic");
    m_rawHex->setAccessibleName(title);
    m_rawHex->setPlaceholderText(Tr::tr("z. B. 21 01 00 oder 0x29,0x01,0x00"));
    m_rawHex->setFont(Text::body.monospaced().font());
    // Stays hidden until sendRaw() meets input that it cannot read.
    m_hexError->hide();

    const auto send = [this] { sendRaw(); };
    connect(m_rawHex, &QLineEdit::returnPressed, this, send);
    // Works from anywhere in the window, while plain Return needs the focus in the field. Both,
    // and the button, end in sendRaw().
    new QShortcut(Qt::CTRL | Qt::Key_Return, this, send);

    return new Card(title, {column(6, {row({grow(m_rawHex), button(Tr::tr("Senden"), send)}), m_hexError})});
}

void CommandPanel::refresh()
{
    m_greet->setEnabled(m_board.isConnected());

    // The rows as they stand on screen, before the turn that sending may add.
    m_ledPreview->setText(Hex::string(ChessnutCommand::leds(m_board.leds(), m_board.ledMirror(), m_board.ledPad34())));
}

void CommandPanel::sendRaw()
{
    const std::optional<QByteArray> bytes = Hex::parse(m_rawHex->text());
    // Set on every attempt, so a valid input also takes away the message of an earlier one. An
    // empty field counts as invalid, as parse() gives no empty result.
    m_hexError->setVisible(!bytes);
    // The bytes go out as typed, without a check that they form a known command: "0x29,1" sends 29
    // 01.
    if (bytes)
        m_board.send(*bytes, Tr::tr("manuell"));
}
