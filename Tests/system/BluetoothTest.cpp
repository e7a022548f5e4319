// The real Bluetooth backend, with the board's and the clock's logic on top, against the simulator.

#include "board/BoardManager.h"
#include "board/DGTClock.h"
#include "platform/SystemScheduler.h"
#include "platform/linux/SystemBluetooth.h"
#include "support/ChessHelpers.h"
#include "support/Testing.h"
#include "support/programs/SimulatedTable.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDir>

#include <atomic>

using namespace std::chrono_literals;
using namespace testing;
using State = BluetoothCentral::State;
using Counting = SimulatedTable::Counting;

namespace {

/// Qt connects to the system bus once per process, so all tests of a process sit at one table.
SimulatedTable &sharedTable()
{
    // An optional, so that the table can be taken down at a chosen moment and not with the other
    // statics.
    static std::optional<SimulatedTable> table;
    if (!table) {
        // The variables must be in place before anything in this process asks for the system bus,
        // because Qt keeps the connection it made first.
        const QProcessEnvironment variables = table.emplace().environment();
        for (const QString &name : variables.keys())
            qputenv(qPrintable(name), variables.value(name).toUtf8());
        // Runs when the QCoreApplication is destroyed, thus before the destructors of static
        // objects.
        qAddPostRoutine([] { table.reset(); });
    }
    return *table;
}

/// One run of the program, as far as Bluetooth goes.
struct Program
{
    Program() { board.greetingOnConnect.set(false); }

    // The type of the argument picks what is waited for: the board's link, the clock or both
    // centrals. On a timeout the result is false, or a failure with a message.
    bool waitFor(ConnectionState::Kind kind) const
    {
        return waitUntil([&] { return board.connection().kind == kind; });
    }

    bool waitFor(DGTClock::State state) const
    {
        return waitUntil([&] { return clock.state() == state; });
    }

    // Both centrals have to reach the state, since each hears from BlueZ by itself.
    AssertionResult waitFor(State state) const
    {
        if (waitUntil([&] { return boardCentral->state() == state && clockCentral->state() == state; }))
            return AssertionSuccess();
        // Where they stand tells a worker that never ran from a BlueZ that has gone or answers after all.
        return AssertionFailure() << "the centrals are in states " << int(boardCentral->state()) << " and "
                                  << int(clockCentral->state()) << ", not " << int(state) << history();
    }

    /// What the board's side has been through, for a test that fails.
    std::string history() const
    {
        QString lines = "\nThe board's log:";
        for (const LogEntry &entry : board.log().entries())
            lines += "\n  " + entry.line();
        return lines.toStdString();
    }

    // The texts of one kind of entry, or of all entries when no kind is given.
    QStringList logged(std::optional<LogEntry::Kind> kind = {}) const
    {
        QStringList texts;
        for (const LogEntry &entry : board.log().entries()) {
            if (!kind || entry.kind == kind)
                texts << entry.text;
        }
        return texts;
    }

    // The order matters: board and clock hold references to what is declared above them, and
    // members are destroyed in reverse. So both are gone before their centrals, and the centrals
    // before the backend.
    SystemScheduler scheduler;
    Prefs prefs;
    SystemBluetooth bluetooth;
    const std::unique_ptr<BluetoothCentral> boardCentral = bluetooth.createCentral();
    const std::unique_ptr<BluetoothCentral> clockCentral = bluetooth.createCentral();
    BoardManager board{*boardCentral, scheduler, prefs};
    DGTClock clock{*clockCentral};
};

class Bluetooth : public Test
{
protected:
    Bluetooth()
    {
        // The tests share one profile and one table, so each begins by dropping what the one
        // before has left: stored board, devices known to BlueZ, pieces and power. Only the clock
        // starts switched off.
        QFile::remove(Folders::settingsFile());
        table.restartSimulator();
        table.setUp(ChessPosition::start().grid());
        table.setBoardPower(true);
        table.setClockPower(false);
    }

    // Called before a Program is built, which then looks for this board without being told to.
    static void saveBoard() { Prefs().set("boardID", SimulatedTable::boardID().toString(QUuid::WithoutBraces)); }

    /// Proves a board link in both directions, with a position and a pattern that it has not carried yet.
    void expectWorkingBoard(Program &program)
    {
        // The counter gives each proof a square of its own, starting at a4, so that neither a
        // position nor a pattern left over from an earlier link can pass for a new one.
        const Square square = sq("a4") + m_proofs++;
        table.place(square, 'Q');
        // The queen may have been placed while the link was still down. Then the program must
        // learn of her after connecting.
        ASSERT_TRUE(program.waitFor(ConnectionState::connected)) << program.history();
        ASSERT_TRUE(waitUntil([&] { return program.board.board() == table.grid(); })) << program.history();

        LEDGrid pattern;
        pattern[square] = true;
        program.board.showLEDs(pattern);
        // Exactly this one light, so a pattern of an earlier proof must have gone out.
        ASSERT_TRUE(waitUntil([&] { return table.lit() == Squares{square}; })) << program.history();
    }

    // Shares the counter with the board's proof: after a first board proof on a4 the clock is
    // asked for 101 seconds. An ASSERT in here leaves only this function, so a caller that must
    // stop too wraps the call in ASSERT_NO_FATAL_FAILURE.
    void expectWorkingClock(Program &program)
    {
        const int seconds = 100 + m_proofs++;
        ASSERT_TRUE(program.waitFor(DGTClock::State::connected));
        // No side is given, so neither runs and the display stays at the value that is waited for.
        program.clock.show(seconds * 1000, 0, std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return table.clockDisplay().left.seconds == seconds; }));
    }

    // Set up before the constructor's body, which already uses it.
    SimulatedTable &table = sharedTable();

private:
    // GoogleTest builds a new fixture for each test, so the count starts at zero every time.
    int m_proofs = 0;
};

/// For what shows only in a process of its own, up to and including its exit.
struct BluetoothDeathTest : Test
{
    // GoogleTest runs suites whose names end in DeathTest before the others. So sharedTable() has
    // not yet changed the environment that the child process inherits.
    BluetoothDeathTest()
    {
        // Starts the test binary afresh for the child, so it has a bus connection of its own
        // instead of a forked copy.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // That process leaves its profile behind, so it is put where this one clears up.
        qputenv("TMPDIR", QDir::homePath().toUtf8());
    }
};

} // namespace

TEST_F(Bluetooth, ABoardIsFoundPlayedOnAndFoundAgainAfterARestart)
{
    // An optional, so that one run can end and another begin in the middle of the test.
    std::optional<Program> program(std::in_place);
    // Valid only until program.reset(); after that the board is reached through program again.
    BoardManager &board = program->board;
    ASSERT_TRUE(program->waitFor(State::poweredOn));
    board.startScan();
    ASSERT_TRUE(waitUntil([&] { return !board.discovered().isEmpty(); }));
    const DiscoveredBoard found = board.discovered().first();
    EXPECT_EQ(found.id, SimulatedTable::boardID());
    EXPECT_EQ(found.name, SimulatedTable::boardName());
    EXPECT_LT(found.rssi, 0);

    board.connectBoard(found);
    ASSERT_TRUE(waitUntil([&] { return board.board() == ChessPosition::start().grid(); }));
    EXPECT_EQ(board.maxWriteLength(), 244);

    // No intermediate position may get lost, however fast the hand.
    QList<BoardGrid> seen;
    // Connected only after the starting position has arrived, so that just the changes made by the
    // moves are counted.
    QObject::connect(&board, &BoardManager::boardChanged, [&](const BoardGrid &grid) { seen << grid; });
    ChessPosition position = ChessPosition::start();
    // With an en passant capture (e5d6), a capture that promotes (c7b8n) and castling, which all
    // touch more than the two squares of a plain move or change the piece.
    for (const QString &uci : uciList("e2e4 a7a6 e4e5 d7d5 e5d6 a6a5 d6c7 a5a4 c7b8n a4a3 g1f3 h7h6 f1e2 h6h5 e1g1")) {
        table.play(position, uci);
        position = position.applying(position.moveFromUCI(uci).value());
    }
    ASSERT_TRUE(waitUntil([&] { return board.board() == position.grid(); }));
    // 15 moves make 30 changes, the captures on d6, c7 and b8 add 3, and the rook's way from h1 to
    // f1 adds 2: 35 in all.
    constexpr int hands = 15 * 2 + 3 + 2; // up and down for each move, three captures, the castling rook
    EXPECT_EQ(seen.size(), hands);

    // Rows count down from the eighth rank and columns up from the a-file: row 7, column 0 is a1,
    // and row 1, column 2 is c7.
    board.toggleLED(7, 0);
    board.toggleLED(1, 2);
    EXPECT_TRUE(waitUntil([&] { return table.lit() == squares("a1 c7"); }));
    EXPECT_TRUE(waitUntil([&] { return board.battery() == 87; }));
    EXPECT_THAT(program->logged(LogEntry::Kind::error), IsEmpty());
    // Exactly two, so no subscription was made a second time.
    EXPECT_THAT(program->logged().filter("Notifications"), ElementsAre("Notifications aktiv", "Notifications aktiv"));

    // BlueZ would keep link and scan going, and the board would be lost to every other computer.
    program.reset();
    EXPECT_TRUE(waitUntil([&] { return !table.boardConnected() && !table.scanning(); }));

    // Nobody called saveBoard() here: the new run finds the board only because the first one
    // stored it on connecting.
    expectWorkingBoard(program.emplace());
    EXPECT_EQ(program->board.connection().boardName, SimulatedTable::boardName());
}

TEST_F(Bluetooth, TheClockGetsReadyCountsAndReportsItsLeverAlsoAfterBeingSwitchedOff)
{
    Program program;
    QList<DGTClock::Side> levers;
    program.clock.onLever = [&](DGTClock::Side side) { levers << side; };

    // The second round starts from a clock that was switched off while connected, so the program
    // must have gone back to searching by itself.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(program.waitFor(DGTClock::State::searching));
        table.setClockPower(true);
        ASSERT_TRUE(program.waitFor(DGTClock::State::connected));

        // 3,723,000 ms are 1:02:03 for the left side, which stands still, and 300,000 ms are five
        // minutes for the right side, which runs. Below 300 seconds it has visibly started to
        // count.
        program.clock.show(3'723'000, 300'000, DGTClock::Side::right);
        ASSERT_TRUE(waitUntil([&] {
            const SimulatedTable::ClockFace right = table.clockDisplay().right;
            return right.counting == Counting::down && right.seconds < 300;
        }));
        EXPECT_EQ(table.clockDisplay().left, (SimulatedTable::ClockFace{3723, Counting::stopped}));

        table.pressLever(SimulatedTable::Side::right);
        table.pressLever(SimulatedTable::Side::left);
        ASSERT_TRUE(waitUntil([&] { return levers.size() >= 2; }));
        // Also empties the list, so that the second round does not find the first one's levers.
        EXPECT_THAT(std::exchange(levers, {}), ElementsAre(DGTClock::Side::right, DGTClock::Side::left));
        table.setClockPower(false);
    }
}

TEST_F(Bluetooth, BoardAndClockComeBackByThemselves)
{
    // An interruption that set(false) begins and set(true) ends, and what the centrals report
    // meanwhile. Devices that are merely switched off leave the adapter at poweredOn.
    struct Outage
    {
        const char *what;
        std::function<void(bool working)> set;
        State state;
    };
    const Outage outages[] = {
        {"both switched off",
         [&](bool on) {
             table.setBoardPower(on);
             table.setClockPower(on);
         },
         State::poweredOn},
        {"adapter off", [&](bool on) { table.setAdapterPower(on); }, State::poweredOff},
        {"adapter pulled", [&](bool on) { table.setAdapterPlugged(on); }, State::unsupported},
        {"BlueZ dead", [&](bool on) { on ? table.restartSimulator() : table.killSimulator(); }, State::unsupported},
    };

    saveBoard();
    table.setClockPower(true);
    Program program;
    ASSERT_NO_FATAL_FAILURE(expectWorkingBoard(program));
    ASSERT_NO_FATAL_FAILURE(expectWorkingClock(program));

    // A drop can be over before a poll of the state sees it, so the signals are counted. For the
    // board, the log keeps the same evidence.
    int clockDrops = 0;
    QObject::connect(program.clockCentral.get(), &BluetoothCentral::disconnected, [&] { ++clockDrops; });
    for (const Outage &outage : outages) {
        // Once with time to notice the outage, once with the end right behind the beginning. With
        // four outages that makes eight rounds on the same Program.
        for (const bool brief : {false, true}) {
            SCOPED_TRACE(Message() << outage.what << (brief ? ", for an instant" : ""));
            // Log and counter are emptied before the outage, so what is found in them below
            // belongs to this round.
            program.board.log().clear();
            clockDrops = 0;

            outage.set(false);
            if (!brief) {
                ASSERT_TRUE(program.waitFor(outage.state));
                // The board's side is already asking for its link again while the outage still
                // lasts.
                ASSERT_TRUE(program.waitFor(ConnectionState::connecting));
                ASSERT_TRUE(waitUntil([&] { return !program.clock.isConnected(); }));
            }
            outage.set(true);

            // First the proof that both links really broke. Without it the checks below could pass
            // on the old links, before the program had heard of anything.
            ASSERT_TRUE(waitUntil([&] { return clockDrops > 0 && !program.logged().filter("Getrennt").isEmpty(); }));
            // Both devices may be back before the news about the adapter has been heard.
            ASSERT_TRUE(program.waitFor(State::poweredOn));
            ASSERT_NO_FATAL_FAILURE(expectWorkingBoard(program));
            ASSERT_NO_FATAL_FAILURE(expectWorkingClock(program));
        }
    }
}

TEST_F(Bluetooth, ASavedBoardThatIsSwitchedOnLateConnectsWithoutAWordMeanwhile)
{
    table.setBoardPower(false);
    table.restartSimulator();
    saveBoard();
    Program program;
    ASSERT_TRUE(program.waitFor(ConnectionState::connecting));
    ASSERT_TRUE(program.waitFor(DGTClock::State::searching));

    // The request has to find the board without the help of the clock's scan.
    program.clockCentral->stopScan();
    const QStringList before = program.logged();
    // A message handler is a plain function pointer, so its lambda can capture nothing and needs a
    // static. It is atomic as messages may come from any thread, and is set back to zero because
    // it outlives the test.
    static std::atomic_int qtMessages;
    qtMessages = 0;
    const QtMessageHandler previous = qInstallMessageHandler([](auto...) { ++qtMessages; });
    constexpr int severalAttempts = 2;
    // Two further lookups show that the program keeps trying. Only then does an unchanged log mean
    // silence and not idleness.
    const int lookups = table.deviceLookups();
    ASSERT_TRUE(waitUntil([&] { return table.deviceLookups() >= lookups + severalAttempts; }));
    EXPECT_EQ(program.logged(), before);
    // Put back before the next check, so that later messages are handled as usual.
    qInstallMessageHandler(previous);
    EXPECT_EQ(qtMessages, 0);

    table.setBoardPower(true);
    expectWorkingBoard(program);
    // The clock's scan was stopped by hand above, so a scan that still ran would be the board's.
    EXPECT_TRUE(waitUntil([&] { return !table.scanning(); }));
}

TEST_F(Bluetooth, ALinkOrRequestThatIsCancelledStaysDown)
{
    // Slow links leave time to cancel or repeat a request while BlueZ is still at work on it.
    table.setLinkDelay(300ms);
    saveBoard();
    Program program;
    ASSERT_NO_FATAL_FAILURE(expectWorkingBoard(program));
    program.board.disconnectBoard();
    ASSERT_TRUE(program.waitFor(ConnectionState::idle));

    // Asked for again while BlueZ is still closing it: the dying link must not be taken for the new one.
    program.board.connectSaved();
    table.setClockPower(true);
    ASSERT_NO_FATAL_FAILURE(expectWorkingClock(program));
    ASSERT_NO_FATAL_FAILURE(expectWorkingBoard(program));
    // Only the disconnection that was asked for. The end of the old link must not be reported a
    // second time as the loss of the new one.
    EXPECT_THAT(program.logged().filter("Getrennt"), ElementsAre("Getrennt"));
    table.setClockPower(false);
    // The clock has to be searching again, so that its next link is a new one and can serve as a
    // marker for the board's requests.
    ASSERT_TRUE(program.waitFor(DGTClock::State::searching));

    // Withdrawn while the answer is on its way.
    program.board.disconnectBoard();
    ASSERT_TRUE(program.waitFor(ConnectionState::idle));
    ASSERT_TRUE(waitUntil([&] { return !table.boardConnected(); }));
    program.board.connectSaved();
    program.board.disconnectBoard();
    const QStringList before = program.logged();

    // The clock's link is made on the same thread, after all of that.
    table.setClockPower(true);
    ASSERT_NO_FATAL_FAILURE(expectWorkingClock(program));
    EXPECT_TRUE(waitUntil([&] { return !table.boardConnected(); }));
    // The withdrawn request leaves nothing in the log, neither a connection nor a disconnection.
    EXPECT_EQ(program.logged(), before);
}

TEST_F(Bluetooth, ScansAreIndependentAndReportEachDeviceOnce)
{
    // Two centrals without a Program, so that no other scan is running beside theirs.
    SystemBluetooth bluetooth;
    const std::unique_ptr<BluetoothCentral> centrals[] = {bluetooth.createCentral(), bluetooth.createCentral()};
    QStringList found[2];
    for (const int i : {0, 1}) {
        // The index is captured by value, because the slot is called long after the loop's
        // variable has gone.
        QObject::connect(centrals[i].get(), &BluetoothCentral::discovered,
                         [&, i](const BluetoothPeripheral &peripheral) { found[i] << peripheral.name; });
        ASSERT_TRUE(waitUntil([&] { return centrals[i]->state() == State::poweredOn; }));
        centrals[i]->startScan();
        ASSERT_TRUE(waitUntil([&] { return !found[i].isEmpty(); }));
    }

    centrals[0]->stopScan();
    // The board goes and comes back while only the second central scans. The clock appears after
    // that, so once it has been reported, a second report of the board would stand in the list
    // before it.
    table.setBoardPower(false);
    table.setBoardPower(true);
    table.setClockPower(true);
    ASSERT_TRUE(waitUntil([&] { return found[1].size() > 1; }));
    EXPECT_THAT(found[0], ElementsAre(SimulatedTable::boardName()));
    EXPECT_THAT(found[1], ElementsAre(SimulatedTable::boardName(), "DGT3000-Gateway"));

    centrals[1]->stopScan();
    EXPECT_TRUE(waitUntil([&] { return !table.scanning(); }));

    // BlueZ remembers the board, and lists it first, but it is not there.
    table.setBoardPower(false);
    // A new scan of the first central may report only what is on the air now: the clock's gateway,
    // and not the board once more.
    centrals[0]->startScan();
    ASSERT_TRUE(waitUntil([&] { return found[0].size() > 1; }));
    EXPECT_THAT(found[0], ElementsAre(SimulatedTable::boardName(), "DGT3000-Gateway"));
}

TEST_F(Bluetooth, AScanThatTheAdapterRefusesIsAskedForAgainAndStillEnds)
{
    // Before the Program exists, so that the refusal meets its first request.
    table.refuseNextScan();
    table.setClockPower(true);
    Program program;
    ASSERT_NO_FATAL_FAILURE(expectWorkingClock(program));
    // Asking again must not leave a scan behind that nobody stops once the clock is found.
    EXPECT_TRUE(waitUntil([&] { return !table.scanning(); }));
}

TEST_F(Bluetooth, GarbageOnTheAirStopsNeitherLink)
{
    saveBoard();
    table.setClockPower(true);
    Program program;
    ASSERT_NO_FATAL_FAILURE(expectWorkingBoard(program));
    ASSERT_TRUE(program.waitFor(DGTClock::State::connected));

    // An empty message, JSON that breaks off, and 512 bytes that are not valid UTF-8.
    for (const QByteArray &garbage : {QByteArray(""), QByteArray("{\"type\":"), QByteArray(512, '\xFF')}) {
        table.notifyFromBoard(garbage);
        table.notifyFromClock(garbage);
    }
    // A board of question marks shows that the garbage has arrived. The proof below then needs a
    // real position to replace it.
    ASSERT_TRUE(waitUntil([&] { return program.board.board() == BoardGrid::filled('?'); }));
    EXPECT_THAT(program.logged(), Contains("   [0 Byte]"));
    expectWorkingBoard(program);
    expectWorkingClock(program);
}

TEST_F(Bluetooth, DevicesThatACrashLeftConnectedAreTakenOver)
{
    table.setClockPower(true);
    {
        // A first run makes both devices known to BlueZ, so that the object paths used below
        // exist.
        Program program;
        ASSERT_TRUE(program.waitFor(State::poweredOn));
        program.board.startScan();
        ASSERT_TRUE(waitUntil([&] { return !program.board.discovered().isEmpty(); }));
        ASSERT_TRUE(program.waitFor(DGTClock::State::connected));
    }
    // The first run has given everything up, so the connections made next belong to no Program.
    ASSERT_TRUE(waitUntil([&] { return !table.clockConnected() && !table.scanning(); }));
    for (const char *device : {"dev_C0_FF_EE_00_00_01", "dev_C0_FF_EE_00_00_02"}) {
        // This call blocks until BlueZ has answered, which is why the state can be checked right
        // after the loop, without waiting.
        QDBusConnection::systemBus().call(QDBusMessage::createMethodCall(
            "org.bluez", QString("/org/bluez/hci0/") + device, "org.bluez.Device1", "Connect"));
    }
    ASSERT_TRUE(table.boardConnected() && table.clockConnected());

    saveBoard();
    Program program;
    expectWorkingBoard(program);
    expectWorkingClock(program);
}

TEST_F(Bluetooth, AMissingAdapterOrAFrozenBlueZAtTheStartIsShownAndOutlived)
{
    saveBoard();
    table.setAdapterPlugged(false);
    {
        Program program;
        ASSERT_TRUE(program.waitFor(State::unsupported));
        EXPECT_EQ(program.board.bluetoothState(), "Nicht unterstützt");
        table.setAdapterPlugged(true);
        expectWorkingBoard(program);
    }

    table.setFrozen(true);
    Program program;
    // Here BlueZ is on the bus but does not answer, which is told apart from an adapter that is
    // missing.
    ASSERT_TRUE(program.waitFor(State::resetting));
    table.setFrozen(false);
    expectWorkingBoard(program);
}

TEST_F(BluetoothDeathTest, WithoutABusTheStateIsUnsupported)
{
    // Runs in the child and does not call sharedTable(), so no simulated bus is set up for it.
    const auto run = [] {
        const Program program;
        return program.waitFor(State::unsupported);
    };
    // The result crosses the process boundary as the exit code: 0 for a state that was reached, 1
    // for a timeout.
    EXPECT_EXIT(std::exit(run() ? 0 : 1), ExitedWithCode(0), "");
}

TEST_F(BluetoothDeathTest, AFrozenBlueZDoesNotHoldUpTheExit)
{
    const auto run = [] {
        // Called in the child, so this table belongs to that process and goes with it.
        SimulatedTable &table = sharedTable();
        table.setClockPower(true);
        Program program;
        if (!program.waitFor(DGTClock::State::connected))
            return false;

        // The scan's first calls wait for a minute and more; the alarm ends a process that waits with them.
        table.setFrozen(true);
        program.board.startScan();
        // Set before returning, as the Program is destroyed on the way out and that is where it
        // might hang. A process that the alarm kills has no exit code 0, and the test fails.
        alarm(20);
        return true;
    };
    EXPECT_EXIT(std::exit(run() ? 0 : 1), ExitedWithCode(0), "");
}
