/*
 * Runs a private D-Bus daemon with the simulator on it, both as child processes, and steers the
 * simulator by blocking D-Bus calls through call(). The daemon has to come first, since the
 * simulator and the test both connect to its address; the destructor stops them the other way
 * round. The pieces and the two power switches are also kept on this side, so that
 * restartSimulator() can hand them to a fresh process.
 */
#include "support/programs/SimulatedTable.h"

#include "simulator/Control.h"
#include "support/Testing.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>

#include <csignal>

namespace {

constexpr int patienceMs = 60'000;

void startTied(QProcess &process, const QString &program, const QStringList &arguments)
{
    tieToTest(process);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted(patienceMs)) << qPrintable(program + ": " + process.errorString());
}

void end(QProcess &process)
{
    // SIGKILL ends even a process that setFrozen() has stopped, so it need not be thawed first.
    // When nothing runs yet, as at the first start, this has no effect.
    process.kill();
    process.waitForFinished(patienceMs);
}

} // namespace

SimulatedTable::SimulatedTable()
{
    startTied(m_daemon, "dbus-daemon",
              {"--config-file=" BUS_CONFIGURATION, "--print-address", "--address=" + m_address});
    // The daemon prints its address once it listens, so its first output means that a connection
    // can succeed.
    EXPECT_TRUE(m_daemon.waitForReadyRead(patienceMs)) << m_daemon.readAllStandardError().constData();
    m_bus = QDBusConnection::connectToBus(m_address, m_address);

    // setProcessEnvironment() replaces the whole inherited environment, so the table's variables
    // are laid over a copy of the system's. They stay set on m_simulator for later restarts.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(environment());
    m_simulator.setProcessEnvironment(variables);
    m_simulator.setProcessChannelMode(QProcess::ForwardedChannels);
    restartSimulator();
}

SimulatedTable::~SimulatedTable()
{
    QDBusConnection::disconnectFromBus(m_address);
    end(m_simulator);
    end(m_daemon);
}

QProcessEnvironment SimulatedTable::environment() const
{
    QProcessEnvironment variables;
    variables.insert("DBUS_SYSTEM_BUS_ADDRESS", m_address);
    // Otherwise Qt would run the program behind org.bluez to ask for its version.
    variables.insert("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
    return variables;
}

QUuid SimulatedTable::boardID()
{
    return QUuid::fromString("00000000-0000-0000-0000-" + QString(Control::boardAddress).remove(':'));
}

QString SimulatedTable::boardName()
{
    return Control::boardName;
}

void SimulatedTable::report()
{
    call("setPieces", {Control::lettersOf(pieces())});
}

BoardGrid SimulatedTable::grid() const
{
    return Control::gridOf(call("pieces").toByteArray());
}

void SimulatedTable::setBoardPower(bool on)
{
    m_boardOn = on;
    call("setBoardPower", {on});
}

bool SimulatedTable::boardConnected() const
{
    return call("boardConnected").toBool();
}

bool SimulatedTable::boardReporting() const
{
    return call("boardReporting").toBool();
}

Squares SimulatedTable::lit() const
{
    return qdbus_cast<Squares>(call("lit"));
}

void SimulatedTable::notifyFromBoard(const QByteArray &frame)
{
    call("notifyFromBoard", {frame});
}

void SimulatedTable::setClockPower(bool on)
{
    m_clockOn = on;
    call("setClockPower", {on});
}

bool SimulatedTable::clockConnected() const
{
    return call("clockConnected").toBool();
}

void SimulatedTable::pressLever(Side side)
{
    call("pressLever", {static_cast<int>(side)});
}

SimulatedTable::ClockDisplay SimulatedTable::clockDisplay() const
{
    // A flat list, left side first: 300, 1, 298, 0 means 300 seconds counting down on the left and
    // 298 stopped on the right. Missing numbers read as 0, so a failed call gives two stopped
    // faces at zero.
    const auto numbers = qdbus_cast<QList<int>>(call("clockDisplay"));
    return {{numbers.value(0), static_cast<Counting>(numbers.value(1))},
            {numbers.value(2), static_cast<Counting>(numbers.value(3))}};
}

void SimulatedTable::notifyFromClock(const QByteArray &message)
{
    call("notifyFromClock", {message});
}

void SimulatedTable::setAdapterPlugged(bool plugged)
{
    call("setAdapterPlugged", {plugged});
}

void SimulatedTable::setAdapterPower(bool on)
{
    call("setAdapterPower", {on});
}

void SimulatedTable::refuseNextScan()
{
    call("refuseNextScan");
}

bool SimulatedTable::scanning() const
{
    return call("scanning").toBool();
}

int SimulatedTable::deviceLookups() const
{
    return call("deviceLookups").toInt();
}

void SimulatedTable::setLinkDelay(std::chrono::milliseconds delay)
{
    call("setLinkDelay", {static_cast<int>(delay.count())});
}

void SimulatedTable::killSimulator()
{
    end(m_simulator);
    // The bus drops the names only after the process is gone. Waiting for that keeps
    // restartSimulator() from taking the old names for those of the new process.
    waitForSimulator(false);
}

void SimulatedTable::restartSimulator()
{
    killSimulator();
    startTied(m_simulator, SIMULATOR_PROGRAM, {"--headless"});
    waitForSimulator(true);
    report();
    setBoardPower(m_boardOn);
    setClockPower(m_clockOn);
}

void SimulatedTable::setFrozen(bool frozen)
{
    // processId() is 0 when nothing runs, and kill() with 0 would signal the test's whole process
    // group, the test included.
    if (const auto pid = static_cast<pid_t>(m_simulator.processId()); pid > 0)
        kill(pid, frozen ? SIGSTOP : SIGCONT);
}

QVariant SimulatedTable::call(const QString &method, const QVariantList &arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(Control::service, Control::path, {}, method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, patienceMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return reply.arguments().value(0);
    // A failed call fails the test but still returns, with an invalid QVariant that the callers
    // read as false, 0 or empty.
    ADD_FAILURE() << qPrintable(method + ": " + reply.errorMessage());
    return {};
}

void SimulatedTable::waitForSimulator(bool present) const
{
    // interface() is null without a connection; the assertion leaves the function before it is
    // used.
    ASSERT_TRUE(m_bus.isConnected());
    EXPECT_TRUE(waitUntil([&] {
        return m_bus.interface()->isServiceRegistered(Control::service) == present
               && m_bus.interface()->isServiceRegistered("org.bluez") == present;
    }));
}
