/*
 * Runs a real keyring daemon on a private bus, with its data in a temporary folder. The bus must
 * come first: its address goes into this process's environment, where the keyring daemon and each
 * gdbus call find it. Queries and locking go through the gdbus program, freezing and thawing
 * through signals to the daemon.
 */
#include "support/programs/PrivateKeyring.h"

#include "platform/Files.h"
#include "support/Testing.h"

#include <csignal>

namespace {

/// Names no service folders, so the bus starts no program by itself.
constexpr auto busConfiguration = R"(<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
</busconfig>)";

void start(QProcess &process, const QString &program, const QStringList &arguments)
{
    tieToTest(process);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted(-1)) << program.toStdString();
}

// Splits at every space, so no single argument may contain one. Blocks until gdbus ends; an error
// code fails the test, but the output is returned all the same.
QByteArray gdbus(const QString &arguments)
{
    QProcess process;
    start(process, "gdbus", arguments.split(' '));
    process.waitForFinished(-1);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QByteArray callService(const QString &methodAndArguments)
{
    return gdbus("call --session --dest org.freedesktop.secrets --object-path /org/freedesktop/secrets "
                 "--method org.freedesktop.Secret.Service."
                 + methodAndArguments);
}

void stop(QProcess &process)
{
    // SIGKILL also ends a frozen daemon, which would not act on SIGTERM before it is continued.
    process.kill();
    process.waitForFinished();
}

} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    const QString configuration = m_folder.filePath("bus.conf");
    EXPECT_TRUE(Files::write(configuration, QString(busConfiguration).arg(m_folder.path()).toUtf8()));
    // With --nofork the daemon remains the child that stop() can kill. It prints its address as a
    // line on standard output, which the wait below looks for.
    start(m_daemon, "dbus-daemon", {"--nofork", "--print-address", "--config-file", configuration});
    EXPECT_TRUE(waitUntil([this] { return m_daemon.canReadLine(); }));
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_daemon.readLine().trimmed());
}

PrivateSessionBus::~PrivateSessionBus()
{
    stop(m_daemon);
}

PrivateKeyring::PrivateKeyring()
{
    // GLib connects to the session bus once in the life of a process, so all keyrings take turns on one bus.
    static const PrivateSessionBus bus;

    // Must follow the creation of the bus, to pick up the address that it has just set.
    auto environment = QProcessEnvironment::systemEnvironment();
    // Keeps the daemon away from the keyring files and sockets of whoever runs the tests.
    for (const char *variable : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(variable, m_folder.path());
    m_daemon.setProcessEnvironment(environment);
    start(m_daemon, "gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    m_daemon.write("password");
    m_daemon.waitForBytesWritten(-1);
    // The daemon reads the password up to the end of the input, so it would wait for more if the
    // channel stayed open.
    m_daemon.closeWriteChannel();
    // A started process is not yet on the bus; this waits until it owns the service name.
    gdbus("wait --session --timeout 60 org.freedesktop.secrets");
}

PrivateKeyring::~PrivateKeyring()
{
    stop(m_daemon);
}

bool PrivateKeyring::holdsItems() const
{
    // An empty set of attributes matches every item, and the path of an item contains
    // "/collection/". Without items the reply names no path.
    return callService("SearchItems {}").contains("/collection/");
}

void PrivateKeyring::lock()
{
    callService("Lock ['/org/freedesktop/secrets/collection/login']");
}

void PrivateKeyring::freeze()
{
    // The process ID is 0 when nothing runs, and kill() with 0 would stop the test's own process
    // group.
    ASSERT_EQ(m_daemon.state(), QProcess::Running);
    kill(pid_t(m_daemon.processId()), SIGSTOP);
}

void PrivateKeyring::thaw()
{
    ASSERT_EQ(m_daemon.state(), QProcess::Running);
    kill(pid_t(m_daemon.processId()), SIGCONT);
}
