#include "BlueZAdapter.h"
#include "Control.h"
#include "RemoteControl.h"
#include "SimulatedBoard.h"
#include "SimulatedClock.h"
#include "TableWindow.h"
#include "platform/AppLanguage.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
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

/// The smallest width of the program's main window, with its frame, and the room that window managers take.
constexpr int programWidth = 1100;
constexpr int gap = 8;
constexpr int titleBar = 40;

/// Board and clock are switched on, as a user's would be on the table; outside training, the clock's lever then
/// confirms each move.
int showTable(SimulatedBoard &board, SimulatedClock &clock)
{
    board.setPowered(true);
    clock.setPowered(true);
    // The table speaks English, and so do the program's texts it shows, such as why a position cannot be set up.
    AppLanguage::select({"en"});
    Theme::apply();
    TableWindow window(board, clock);
    // At the right edge of the screen, and narrow enough to leave the program's smallest window room beside it.
    // Where the screen is too small for both, the program covers the board, but not the switches on the right.
    const QRect screen = window.screen()->availableGeometry();
    const int width = std::max(window.minimumSizeHint().width(),
                               std::min(window.sizeHint().width(), screen.width() - programWidth - gap));
    const int height = std::min(window.sizeHint().height(), screen.height() - titleBar);
    window.resize(width, height);
    window.move(screen.right() + 1 - width, screen.center().y() - height / 2);
    window.show();

    // The room to the left, for ./run to give the program's window, in the form of Qt's -qwindowgeometry.
    const QRect room(screen.topLeft(), QPoint(screen.right() - width - gap, screen.bottom() - titleBar));
    std::printf("%dx%d+%d+%d\n", room.width(), room.height(), room.x(), room.y());
    std::fflush(stdout);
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
