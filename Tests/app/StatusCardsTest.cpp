#include "app/ShellTest.h"
#include "board/ChessnutProtocol.h"
#include "platform/OutsideText.h"

#include <QLabel>

using testing::ElementsAre;

namespace {

struct StatusCards : ShellTest
{
    StatusCards() { windows.showMain(); }

    static QStringList menuTexts()
    {
        click("Brett-Menü");
        QWidget *menu = QApplication::activePopupWidget();
        QStringList texts;
        // Separators become "-", so the expected lists also fix how the entries are grouped.
        for (const QAction *action : menu->actions())
            texts << (action->isSeparator() ? "-" : OnScreen::withoutMnemonic(action->text()));
        // Left open, the menu would still be the active popup at the next step.
        menu->close();
        return texts;
    }

    void choose(const QString &item)
    {
        click("Brett-Menü");
        click(item);
        board.central.deliver();
    }
};

TEST_F(StatusCards, TheBoardCardOffersWhatFitsTheLink)
{
    const QString name = board.manager.connection().boardName;
    const char *forget = "Gespeichertes Brett vergessen";
    EXPECT_THAT(menuTexts(), ElementsAre("Herz zeigen", "Akkustand abfragen", "-", "Trennen", "-", forget));

    EXPECT_TRUE(shows("Verbunden"));
    board.central.notify(ChessnutUUID::opNotify, QByteArray::fromHex("2a02d000"));
    EXPECT_TRUE(shows("Akku 80 % · lädt"));

    // The board is still remembered, so the card waits for it instead of reporting it as
    // disconnected.
    board.switchOff();
    EXPECT_TRUE(shows("Wartet – Brett einschalten"));
    EXPECT_THAT(menuTexts(), ElementsAre("Warten abbrechen", "Brett suchen …", "-", forget));

    // This ends the waiting but not the memory: the name stays, and the menu offers to connect to
    // it.
    choose("Warten abbrechen");
    EXPECT_TRUE(shows(name) && shows("Nicht verbunden"));
    EXPECT_THAT(menuTexts(), ElementsAre("Mit " + name + " verbinden", "Brett suchen …", "-", forget));

    // With no board remembered, the card falls back on the state of Bluetooth, and searching is
    // all the menu has left.
    choose(forget);
    board.central.setState(BluetoothCentral::State::resetting);
    EXPECT_TRUE(shows("Kein Brett") && shows("Bluetooth: " + board.manager.bluetoothState()));
    EXPECT_THAT(menuTexts(), ElementsAre("Brett suchen …"));
}

TEST_F(StatusCards, WhereBluetoothCannotBeUsedTheCardAndThePickerSayWhatToDo)
{
    using enum BluetoothCentral::State;
    // The remedies are to appear on a card without a board, so the remembered one is dropped
    // first.
    choose("Trennen");
    choose("Gespeichertes Brett vergessen");
    const std::pair<BluetoothCentral::State, QString> cases[] = {
        {unauthorized, "Keine Bluetooth-Berechtigung: Gruppe „bluetooth“ nötig, dann neu anmelden"},
        {unsupported, "Kein Bluetooth gefunden: Adapter anschließen, Paket „bluez“ installieren"},
        {poweredOff, "Bluetooth ist aus: in den Einstellungen des Systems einschalten"},
    };
    for (const auto &[state, remedy] : cases) {
        board.central.setState(state);
        const QList<Target> shown = find(remedy);
        // One match is the card. The picker opened below repeats the remedy, hence two further
        // down.
        ASSERT_EQ(shown.size(), 1) << qPrintable(remedy);
        // Whole, without hovering.
        const auto &subtitle = dynamic_cast<const QLabel &>(*shown.first().widget);
        // A wrapping label needs the height for its present width, a single line the width of its
        // size hint.
        const auto isWhole = [&subtitle] {
            return subtitle.wordWrap() ? subtitle.height() >= subtitle.heightForWidth(subtitle.width())
                                       : subtitle.width() >= subtitle.sizeHint().width();
        };
        // The layouts above it take a few turns of the event loop to give it its lines.
        EXPECT_TRUE(waitUntil(isWhole)) << qPrintable(remedy);
        // Being large enough is not all: no widget around the label may cut it off either.
        EXPECT_EQ(subtitle.visibleRegion().boundingRect(), subtitle.rect()) << qPrintable(remedy);

        choose("Brett suchen …");
        EXPECT_EQ(find(remedy).size(), 2) << qPrintable(remedy);
        EXPECT_FALSE(shows("Schalte dein Brett ein und halte es in die Nähe des Computers."));
        // Closes the picker, so the next state starts with a single match again.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
}

TEST_F(StatusCards, ThePickerScansForAsLongAsItIsOpen)
{
    choose("Trennen");
    choose("Gespeichertes Brett vergessen");
    // With the board off the picker finds nothing and keeps showing its advice.
    board.switchOff();
    choose("Brett suchen …");
    EXPECT_TRUE(board.central.isScanning());
    EXPECT_TRUE(shows("Schalte dein Brett ein und halte es in die Nähe des Computers."));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_FALSE(board.central.isScanning());
    EXPECT_TRUE(shows("Nicht verbunden"));

    choose("Brett suchen …");
    // Closes the main window under the open picker. The scan has to end then too, not just on
    // Escape.
    QApplication::activePopupWidget()->parentWidget()->window()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(board.central.isScanning());

    windows.showMain();
    choose("Brett suchen …");
    board.switchOn();
    EXPECT_FALSE(shows("Schalte dein Brett ein und halte es in die Nähe des Computers."));
    click("Verbinden");
    // The picker closes at the click; the connection is there only after the delivery below.
    EXPECT_FALSE(shows("Bretter in der Nähe"));
    board.central.deliver();
    EXPECT_TRUE(board.manager.isConnected());
}

TEST_F(StatusCards, ManyDevicesWithHostileNamesLeaveTheLayoutAsItIs)
{
    // Markup, an ampersand that Qt could take for a mnemonic, a tab and 500 wide letters, to try
    // both escaping and shortening.
    const QString name = "<h1>A & B</h1>\t" + QString(500, 'W');
    choose("Trennen");
    board.manager.showAllDevices.set(true);
    board.switchOff();
    choose("Brett suchen …");
    // The names are equal but each identifier is new, so 60 separate rows are expected.
    for (int device = 0; device < 60; ++device)
        emit board.central.discovered({QUuid::createUuid(), name}, name, -70);
    EXPECT_EQ(find(OutsideText::shown(name)).size(), 60);
    const QWidget *picker = QApplication::activePopupWidget();
    EXPECT_LT(picker->width(), 340);
    EXPECT_LT(picker->height(), 500);
    QApplication::activePopupWidget()->close();

    board.prefs.set("boardName", name);
    const QString item = menuTexts().first();
    // The markup stands there as plain text, the tab has become a space, and the shortening falls
    // on the name, not on the verb after it.
    EXPECT_TRUE(item.startsWith("Mit <h1>A & B</h1> W") && item.endsWith("… verbinden")) << qPrintable(item);
}

TEST_F(StatusCards, TheClockCardIsThereOnlyWithAClock)
{
    EXPECT_FALSE(shows("DGT 3000"));
    clock.connect();
    EXPECT_TRUE(shows("DGT 3000"));

    // The new window did not see the clock connect, so its card has to come from the clock's
    // present state.
    windowsFrontToBack().first()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    windows.showMain();
    EXPECT_TRUE(shows("DGT 3000"));
    EXPECT_EQ(windowsFrontToBack().size(), 1);

    clock.switchOff();
    EXPECT_FALSE(shows("DGT 3000"));
}

} // namespace
