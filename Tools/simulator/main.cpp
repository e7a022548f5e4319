#include "BlueZAdapter.h"
#include "Control.h"
#include "RemoteControl.h"
#include "SimulatedBoard.h"
#include "SimulatedClock.h"

#include <QApplication>

#include <cstdio>

namespace {

int fail(const char *reason)
{
    std::fprintf(stderr, "tavirel-simulator: %s\n", reason);
    return EXIT_FAILURE;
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

    // A connection of its own, because BlueZ takes up every path of the first.
    QDBusConnection controlBus = QDBusConnection::connectToBus(address, "control");
    RemoteControl control(adapter, board, clock);
    controlBus.registerObject(Control::path, &control, QDBusConnection::ExportAllSlots);
    controlBus.registerService(Control::service);
    return QCoreApplication::exec();
}
