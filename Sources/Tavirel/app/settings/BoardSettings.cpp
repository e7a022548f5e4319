#include "app/settings/Form.h"
#include "app/settings/SettingsTabs.h"
#include "board/BoardManager.h"
#include "board/DGTClock.h"
#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Toggle.h"

namespace {

constexpr auto testDuration = 2s;

Button *whileConnected(Button *button, const BoardManager &board)
{
    observe(button, {&board}, [button, &board] { button->setEnabled(board.isConnected()); });
    return button;
}

QLayout *savedBoardRow(BoardManager &board)
{
    auto *name = new Label({}, Text::body, Colour::secondary);
    Button *forget = button(Tr::tr("Vergessen"), [&board] { board.forgetBoard(); })->small();
    QWidget *value = box(row({name, forget}));
    observe(value, {&board}, [=, &board] {
        name->setOutsideText(board.savedBoardName().value_or("–"));
        forget->setVisible(board.savedBoardID().has_value());
    });
    return formRow(Tr::tr("Gespeichertes Brett"), {value});
}

QLayout *connectionSection(BoardManager &board)
{
    Button *greet = button(Tr::tr("Herz zeigen"), [&board] { board.showGreeting(); })->small();
    const LayoutItems rows{
        new Toggle(Tr::tr("Gespeichertes Brett automatisch verbinden"), board.autoConnect),
        savedBoardRow(board),
        new Toggle(Tr::tr("Echtzeit-Stellung nach dem Verbinden aktivieren"), board.autoEnableFen),
        row({grow(new Toggle(Tr::tr("Beim Verbinden ein Herz zeigen"), board.greetingOnConnect)),
             whileConnected(greet, board)}),
    };
    return formSection(Tr::tr("Verbindung"), rows);
}

/// Lights a1 for a moment, then whatever was lit before.
Button *a1TestButton(BoardManager &board, Scheduler &scheduler)
{
    return button(Tr::tr("a1 leuchten lassen"), [&board, &scheduler, restores = std::make_shared<TaskGroup>()] {
        LEDGrid grid;
        grid.at(7, 0) = true;
        board.sendLEDGrid(grid, "Test a1");
        restores->add(scheduler.after(testDuration, [&board] { board.sendLEDGrid(board.leds(), "LEDs"); }));
    });
}

QLayout *orientationSection(BoardManager &board, Scheduler &scheduler)
{
    Label *question = paragraph(Tr::tr("Prüfen: Leuchtet das Feld a1 (links unten aus Sicht von Weiß)?"), Text::callout,
                                Colour::secondary);
    question->setContentsMargins(0, 4, 0, 4);
    const LayoutItems rows{
        new Toggle(Tr::tr("Brettdaten um 180° drehen"), board.rotateBoardData),
        new Toggle(Tr::tr("LED-Daten um 180° drehen"), board.ledRotate180),
        new Toggle(Tr::tr("LED-Bitreihenfolge spiegeln"), board.ledMirror),
        new Toggle(Tr::tr("LED-Befehl auf 34 Byte auffüllen"), board.ledPad34),
        row({grow(question), whileConnected(a1TestButton(board, scheduler), board)}),
    };
    return formSection(
        Tr::tr("Ausrichtung"), rows,
        Tr::tr("Für das Chessnut Air+ sind beide Drehungen an. Andere Modelle brauchen eventuell andere Werte."));
}

QLayout *clockSection(const DGTClock &clock)
{
    auto *status = new Label;
    observe(status, {&clock}, [status, &clock] {
        status->setText(clock.statusText());
        status->setTint(clock.isConnected() ? Colour::green : Colour::secondary);
    });
    return formSection(Tr::tr("Schachuhr"), {formRow("DGT 3000", {status})},
                       Tr::tr("Eine DGT 3000 mit Bluetooth-Gateway verbindet sich von selbst. In Partien (nicht im "
                              "Training) bestätigt die Wippe deinen Zug, und die Uhr zeigt die Zeit – online die Zeit "
                              "des Servers. Drück die Wippe auch nach dem Gegnerzug, sobald du ihn auf dem Brett "
                              "ausgeführt hast."));
}

} // namespace

QWidget *boardSettings(BoardManager &board, const DGTClock &clock, Scheduler &scheduler)
{
    return box(form({connectionSection(board), orientationSection(board, scheduler), clockSection(clock)}));
}
