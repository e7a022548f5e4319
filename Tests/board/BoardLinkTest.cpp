/*
 * Takes the Bluetooth link to a board through scan, connection, loss and return, with a simulated
 * adapter and peripheral. The tests switch the adapter, bring the board in reach or emit the
 * adapter's signals themselves, then compare the connection state, the saved preferences and the
 * log. What a connect sets off stays pending until the simulation delivers it, so the states in
 * between can be checked. takeLog() also empties the log, which is why some tests call it just to
 * drop the lines of their preparation.
 */
#include "board/BoardTest.h"

namespace {

using State = BluetoothCentral::State;

// Upper case and without braces, because the preference and the log lines are compared with it as
// text.
const QString boardID = "00000000-0000-0000-0000-C0FFEE000001";

struct BoardLinkTest : BoardTest
{
    void powerOn()
    {
        central.setState(State::poweredOn);
        takeLog();
    }

    // The name differs from the peripheral's own Chessnut Air, so a test can tell whether the
    // saved or the advertised name was used.
    void saveBoard()
    {
        rig.prefs.set("boardID", boardID);
        rig.prefs.set("boardName", "Küchenbrett");
    }

    QStringList listedNames() const
    {
        QStringList names;
        for (const DiscoveredBoard &found : board.discovered())
            names.append(found.name);
        return names;
    }

    ConnectionState::Kind state() const { return board.connection().kind; }
};

} // namespace

TEST_F(BoardLinkTest, ScansConnectsAndRemembersTheBoard)
{
    central.setState(State::poweredOn);
    board.startScan();
    central.bringInReach(BoardRig::peripheral());
    ASSERT_THAT(listedNames(), ElementsAre("Chessnut Air"));
    // Finding a board does not connect it: the scan goes on until the user picks one.
    EXPECT_EQ(state(), ConnectionState::scanning);

    board.connectBoard(board.discovered().first());
    EXPECT_EQ(board.connection(), (ConnectionState{ConnectionState::connecting, "Chessnut Air"}));
    EXPECT_FALSE(central.isScanning());

    central.deliver();
    EXPECT_EQ(board.connection(), (ConnectionState{ConnectionState::connected, "Chessnut Air"}));
    EXPECT_EQ(rig.prefs.text("boardID"), boardID);
    EXPECT_EQ(rig.prefs.text("boardName"), "Chessnut Air");
    // The order counts. The first commands go out as soon as OP-Write is found, before OP-Resp is
    // even listed.
    EXPECT_THAT(
        takeLog(),
        ElementsAre(
            "• [BLE] Bluetooth: Eingeschaltet", "• [BLE] Suche gestartet", "• [BLE] Gefunden: Chessnut Air  RSSI -60",
            "• [BLE] Verbinde mit Chessnut Air (" + boardID + ")", "• [BLE] Verbunden. Max. Schreiblänge: 182 Byte",
            "• [BLE] Service 1B7E8261-2877-41C3-B46E-CF057C562023",
            "• [BLE] Service 1B7E8271-2877-41C3-B46E-CF057C562023", "• [BLE]   Characteristic FEN – notify",
            "• [BLE]   Characteristic OP-Write – write, writeNoResp", "→ [OP-Write] 21 01 00   (Echtzeit-Stellung an)",
            "→ [OP-Write] 0A 08 00 18 3C 7E FF FF 66 00   (Herz)", "• [BLE]   Characteristic OP-Resp – notify",
            "• [FEN] Notifications aktiv", "• [OP-Resp] Notifications aktiv"));
}

TEST_F(BoardLinkTest, WithoutBluetoothNothingStarts)
{
    saveBoard();
    // The adapter knows the board, so it is the missing power alone that keeps connectSaved() from
    // starting.
    central.known = {BoardRig::peripheral().identity};
    central.setState(State::poweredOff);
    board.startScan();
    board.connectSaved();

    EXPECT_EQ(state(), ConnectionState::idle);
    EXPECT_THAT(takeLog(), ElementsAre("• [BLE] Bluetooth: Ausgeschaltet",
                                       "! [BLE] Bluetooth ist nicht eingeschaltet (Ausgeschaltet)"));
}

TEST_F(BoardLinkTest, ListsOnlyBoardsUnlessAskedForAllDevices)
{
    // The second argument is the advertised name, which takes precedence over the device's own:
    // nRF52 is listed as Chessnut Go. Without the option a name must begin with Chessnut, in
    // whatever case, so My Chessnut is left out.
    const auto scan = [this] {
        board.startScan();
        emit central.discovered({QUuid::createUuid(), "CHESSNUT Pro"}, {}, -40);
        emit central.discovered({QUuid::createUuid(), "My Chessnut"}, {}, -40);
        emit central.discovered({QUuid::createUuid(), "nRF52"}, "Chessnut Go", -40);
        emit central.discovered({QUuid::createUuid(), {}}, {}, -40);
        return listedNames();
    };
    powerOn();
    EXPECT_THAT(scan(), ElementsAre("CHESSNUT Pro", "Chessnut Go"));
    board.showAllDevices.set(true);
    // Four entries and not six: a new scan starts with an empty list.
    EXPECT_THAT(scan(), ElementsAre("CHESSNUT Pro", "My Chessnut", "Chessnut Go", "(ohne Namen)"));

    takeLog();
    // A device heard again updates its entry in place, with new name and signal strength, and adds
    // no line to the log.
    emit central.discovered(board.discovered().last().peripheral, "Radio", -75);
    EXPECT_THAT(listedNames(), ElementsAre("CHESSNUT Pro", "My Chessnut", "Chessnut Go", "Radio"));
    EXPECT_EQ(board.discovered().last().rssi, -75);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(BoardLinkTest, AKnownSavedBoardIsAwaitedWithoutAScan)
{
    saveBoard();
    central.known = {BoardRig::peripheral().identity};
    central.setState(State::poweredOn);
    board.connectSaved();
    // Waiting for a known board has no time limit; even after an hour it is neither given up nor
    // turned into a scan.
    scheduler.advance(1h);
    EXPECT_EQ(board.connection(), (ConnectionState{ConnectionState::connecting, "Küchenbrett"}));
    EXPECT_FALSE(central.isScanning());
    EXPECT_THAT(takeLog(), ElementsAre("• [BLE] Bluetooth: Eingeschaltet",
                                       "• [BLE] Verbinde mit gespeichertem Brett Küchenbrett"));

    rig.switchOn();
    // The name the user's preferences hold wins over the one the board reports.
    EXPECT_EQ(board.connection(), (ConnectionState{ConnectionState::connected, "Küchenbrett"}));
}

TEST_F(BoardLinkTest, ABoardKnownOnlyByItsIdTakesItsOwnNameOnceItIsHeard)
{
    rig.prefs.set("boardID", boardID);
    FakePeripheral unnamed = BoardRig::peripheral();
    unnamed.identity.name.clear();
    central.known = {unnamed.identity};
    central.setState(State::poweredOn);
    central.bringInReach(unnamed);
    scheduler.advance(2s);
    EXPECT_EQ(board.connection(), (ConnectionState{ConnectionState::connected, "Brett"}));
    EXPECT_EQ(board.savedBoardName(), std::nullopt) << "a made-up name is kept";

    board.disconnectBoard();
    board.startScan();
    // Hearing the saved board during a scan is enough to learn its name; no connection is needed.
    emit central.discovered(BoardRig::peripheral().identity, {}, -50);
    EXPECT_EQ(board.savedBoardName(), "Chessnut Air");
}

TEST_F(BoardLinkTest, AnUnknownSavedBoardIsFoundByAScanThatOutlastsTheAdapter)
{
    saveBoard();
    central.setState(State::poweredOn);
    EXPECT_THAT(takeLog(), testing::Contains("• [BLE] Gespeichertes Brett nicht bekannt – Suche gestartet"));
    // Another board of the same make must not be taken: the saved identifier decides, not the
    // name.
    emit central.discovered({QUuid::createUuid(), "Chessnut next door"}, {}, -80);
    EXPECT_EQ(state(), ConnectionState::scanning);

    central.setState(State::poweredOff);
    // No new call follows, so the search has to resume by itself once the adapter is back.
    central.setState(State::poweredOn);
    rig.switchOn();
    EXPECT_EQ(board.connection(), (ConnectionState{ConnectionState::connected, "Chessnut Air"}));
}

TEST_F(BoardLinkTest, AGarbledSavedIdentifierIsNoSavedBoard)
{
    rig.prefs.set("boardID", "c0:ff:ee:00:00:01");
    powerOn();
    // A text that is no UUID counts as no saved board at all, so powering on starts neither a
    // connection nor a scan.
    EXPECT_EQ(board.savedBoardID(), std::nullopt);
    EXPECT_EQ(state(), ConnectionState::idle);
}

TEST_F(BoardLinkTest, WithoutAutoConnectTheUserDecidesEveryTime)
{
    saveBoard();
    board.autoConnect.set(false);
    powerOn();
    EXPECT_EQ(state(), ConnectionState::idle);

    board.connectSaved();
    rig.switchOn();
    // The saved board is unknown to the adapter here, so it is searched for. Without automatic
    // connection, finding it just lists it.
    ASSERT_EQ(state(), ConnectionState::scanning);

    board.connectBoard(board.discovered().first());
    central.deliver();
    rig.switchOff();
    rig.switchOn();
    // The same setting also rules out the reconnect after a loss, even for a board that the user
    // had connected by hand.
    EXPECT_EQ(state(), ConnectionState::idle);
}

TEST_F(BoardLinkTest, ComesBackByItselfAfterTheBoardOrTheAdapterWasOff)
{
    connect();
    rig.switchOff();
    EXPECT_EQ(board.connection(), (ConnectionState{ConnectionState::connecting, "Chessnut Air"}));
    board.readBattery();
    // A command without a link is dropped with a warning and not kept for later.
    EXPECT_THAT(takeLog(), ElementsAre("• [BLE] Getrennt: out of reach", "! [TX] Nicht verbunden – nichts gesendet"));

    // The piece is lifted while the link is down, so the position after the reconnect must come
    // from the board and not from what was known before.
    rig.lift(sq("e2"));
    rig.switchOn();
    EXPECT_TRUE(board.isConnected());
    EXPECT_EQ(board.board(), rig.grid());

    central.setState(State::poweredOff);
    EXPECT_FALSE(board.isConnected());
    central.setState(State::poweredOn);
    // Again a change during the break, with the adapter off this time. Together with the lifted
    // pawn it makes the move e2e4.
    rig.put(sq("e4"));
    EXPECT_TRUE(board.isConnected());
    EXPECT_EQ(board.board(), positionAfter("e2e4").grid());
}

TEST_F(BoardLinkTest, StaysAwayAfterTheUserDisconnects)
{
    connect();
    board.disconnectBoard();
    central.deliver();
    EXPECT_EQ(state(), ConnectionState::idle);
    EXPECT_THAT(takeLog(), ElementsAre("• [BLE] Getrennt"));

    // Not even a scan, nor the adapter coming back, connects it: the board is in reach, but the user decides.
    board.startScan();
    central.bringInReach(BoardRig::peripheral());
    EXPECT_EQ(state(), ConnectionState::scanning);
    ASSERT_THAT(listedNames(), ElementsAre("Chessnut Air"));
    board.stopScanning();
    central.setState(State::poweredOff);
    central.setState(State::poweredOn);
    central.deliver();
    EXPECT_EQ(state(), ConnectionState::idle);

    // Asking for the board again brings the automatic reconnect back, and waiting for it can be given up.
    connect();
    rig.switchOff();
    EXPECT_EQ(state(), ConnectionState::connecting);
    // There is no link to cut at this point; the same call then gives up the wait, and the board
    // coming back changes nothing.
    board.disconnectBoard();
    rig.switchOn();
    EXPECT_EQ(state(), ConnectionState::idle);
}

TEST_F(BoardLinkTest, OnlyStoppingEndsAScanAndItEndsNothingElse)
{
    powerOn();
    board.startScan();
    // With a scan running and no link there is nothing to disconnect, and the scan must not be
    // stopped by accident.
    board.disconnectBoard();
    EXPECT_EQ(state(), ConnectionState::scanning);
    board.stopScanning();
    EXPECT_EQ(state(), ConnectionState::idle);
    EXPECT_FALSE(central.isScanning());

    connect();
    board.stopScanning();
    EXPECT_TRUE(board.isConnected());
}

TEST_F(BoardLinkTest, AScanNeitherEndsTheWaitForTheBoardNorUndoesItsLink)
{
    connect();
    rig.switchOff();
    // Starting and stopping a scan passes through other states while a reconnect is pending. The
    // wait has to survive both.
    board.startScan();
    board.stopScanning();
    rig.switchOn();
    EXPECT_TRUE(board.isConnected());

    // The link may stand before the scan has passed on the board's advertisement.
    rig.switchOff();
    board.startScan();
    rig.switchOn();
    // A late advertisement of the board that is already connected must not set the state back to
    // connecting.
    emit central.discovered(BoardRig::peripheral().identity, "Chessnut Air", -60);
    EXPECT_TRUE(board.isConnected());
}

TEST_F(BoardLinkTest, ForgettingTheBoardKeepsTheLink)
{
    connect();
    board.forgetBoard();
    EXPECT_TRUE(board.isConnected());
    // Identifier and name go together, so no name is left without a board.
    EXPECT_EQ(rig.prefs.text("boardID"), std::nullopt);
    EXPECT_EQ(rig.prefs.text("boardName"), std::nullopt);
}

TEST_F(BoardLinkTest, AFailedConnectIsNotRetried)
{
    connect();
    rig.switchOff();
    takeLog();
    // A connection lost is waited for, but one that fails is given up, although automatic
    // connection is on. The second failure carries no error and is logged with a dash.
    emit central.connectFailed(Error{"refused"});
    emit central.connectFailed(std::nullopt);
    EXPECT_EQ(state(), ConnectionState::idle);
    EXPECT_THAT(takeLog(),
                ElementsAre("! [BLE] Verbindung fehlgeschlagen: refused", "! [BLE] Verbindung fehlgeschlagen: -"));
}

TEST_F(BoardLinkTest, FailuresOnTheLinkAreLoggedAndLeaveItStanding)
{
    connect();
    const Error error{"busy"};
    emit central.servicesDiscovered(error);
    emit central.characteristicsDiscovered(ChessnutUUID::opService, error);
    emit central.notificationStateChanged(ChessnutUUID::fenNotify, error);
    // This identifier belongs to none of the known characteristics, so the log shows it in full
    // instead of a short name such as FEN.
    emit central.valueUpdated(QUuid(boardID), error);
    emit central.writeFailed(ChessnutUUID::opWrite, error);

    EXPECT_TRUE(board.isConnected());
    EXPECT_THAT(takeLog(), ElementsAre("! [BLE] Services: busy", "! [BLE] Characteristics: busy",
                                       "! [FEN] Notify fehlgeschlagen: busy", "! [" + boardID + "] busy",
                                       "! [OP-Write] Schreiben fehlgeschlagen: busy"));
}

TEST_F(BoardLinkTest, WritesAreConfirmedUnlessTheBoardCannot)
{
    connect();
    board.send("\x01", {});
    EXPECT_EQ(central.writes.last().mode, BluetoothCentral::WriteMode::withResponse);
    EXPECT_THAT(takeLog(), ElementsAre("→ [OP-Write] 01"));

    FakePeripheral other = BoardRig::peripheral();
    // The first characteristic of the last service is OP-Write. It now lacks the confirmed kind of
    // write, so the link has to fall back to the other.
    other.services.last().characteristics.first().capabilities = BluetoothCharacteristic::writeWithoutResponse;
    rig.switchOff();
    central.bringInReach(other);
    // Nothing is sent by the test after the reconnect; the write checked here is one the link
    // makes by itself on connecting.
    EXPECT_EQ(central.writes.last().mode, BluetoothCentral::WriteMode::withoutResponse);
}
