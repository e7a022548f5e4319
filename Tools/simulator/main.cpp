#include "BlueZAdapter.h"
#include "Control.h"
#include "RemoteControl.h"
#include "SimulatedBoard.h"
#include "SimulatedClock.h"
#include "TableWindow.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

namespace {

int fail(const char *reason)
{
    std::fprintf(stderr, "tavirel-simulator: %s\n", reason);
    return EXIT_FAILURE;
}

/// Both devices stay off until the test has set its scene.
int serveTests(const QString &address, BlueZAdapter &adapter, SimulatedBoard &board, SimulatedClock &clock)
{
    // A connection of its own, because BlueZ takes up every path of the first.
    QDBusConnection bus = QDBusConnection::connectToBus(address, "control");
    RemoteControl control(adapter, board, clock);
    bus.registerObject(Control::path, &control, QDBusConnection::ExportAllSlots);
    bus.registerService(Control::service);
    return QCoreApplication::exec();
}

/// The clock is off at first: with it on, moves wait for its lever.
int showTable(SimulatedBoard &board, SimulatedClock &clock)
{
    board.setPowered(true);
    Theme::apply();
    TableWindow window(board, clock);
    // At the edge of the screen, where the application's window does not cover it.
    window.resize(window.sizeHint());
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.right() - window.width(), screen.center().y() - window.height() / 2);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    const bool headless = argc == 2 && qstrcmp(argv[1], "--headless") == 0;
    if (argc > 1 && !headless)
        return fail("the only option is --headless, for tests that drive the table over D-Bus");

    // Never the machine's own bus, where the real BlueZ belongs.
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    if (address.isEmpty())
        return fail("DBUS_SYSTEM_BUS_ADDRESS must name a private bus; ./run --simulator sets one up");

    const std::unique_ptr<QCoreApplication> application(headless ? new QCoreApplication(argc, argv)
                                                                 : new QApplication(argc, argv));
    SimulatedBoard board;
    SimulatedClock clock;

    QDBusConnection bus = QDBusConnection::connectToBus(address, "bluez");
    BlueZAdapter adapter(bus, {&board, &clock});
    if (!bus.registerService("org.bluez"))
        return fail("the bus cannot be reached, or already has a BlueZ");

    return headless ? serveTests(address, adapter, board, clock) : showTable(board, clock);
}
