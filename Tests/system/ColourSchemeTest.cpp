/*
 * Plays the desktop's settings portal on a private session bus and records what the watcher makes
 * of it. The watcher reads the current value first and then follows the change signals. The bus
 * must exist before the portal, and the portal before the watcher.
 */
#include "platform/linux/ColourSchemeWatcher.h"
#include "support/Testing.h"
#include "support/programs/PrivateKeyring.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>

namespace {

using Scheme = ColourSchemeWatcher::Scheme;

constexpr auto portalPath = "/org/freedesktop/portal/desktop";

/// A settings portal whose user prefers dark.
class Portal : public QDBusVirtualObject
{
public:
    Portal()
    {
        // The object comes first and the name second, so whoever sees the name finds something
        // behind it.
        EXPECT_TRUE(m_bus.registerVirtualObject(portalPath, this));
        EXPECT_TRUE(m_bus.registerService("org.freedesktop.portal.Desktop"));
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &call, const QDBusConnection &bus) override
    {
        // Returning false leaves any other call unanswered here, and Qt replies with an error.
        if (call.member() != "Read" || call.arguments() != QVariantList{"org.freedesktop.appearance", "color-scheme"})
            return false;
        // The reply to Read holds the value in two variants, one inside the other, while the
        // signal below has just one.
        return bus.send(call.createReply(wrapped(wrapped(1U))));
    }

    void change(const QString &key, uint value)
    {
        m_bus.send(QDBusMessage::createSignal(portalPath, "org.freedesktop.portal.Settings", "SettingChanged")
                   << "org.freedesktop.appearance" << key << wrapped(value));
    }

private:
    static QVariant wrapped(const QVariant &value) { return QVariant::fromValue(QDBusVariant(value)); }

    // A connection with its own name, opened to the address that is valid when the portal is
    // built.
    QDBusConnection m_bus = QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), "portal");
};

} // namespace

TEST(ColourSchemeWatcher, ReportsTheSchemeAndItsChanges)
{
    const PrivateSessionBus bus;
    Portal portal;
    QList<Scheme> reports;
    const ColourSchemeWatcher watcher([&](Scheme scheme) { reports.append(scheme); });
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }));

    // Another key with a value that would mean dark. If it were taken for the scheme, the list
    // below would have an extra entry.
    portal.change("contrast", 1);
    portal.change("color-scheme", 2);
    // A value outside the known ones counts as no preference.
    portal.change("color-scheme", 7);
    ASSERT_TRUE(waitUntil([&] { return reports.size() >= 3; }));
    EXPECT_THAT(reports, testing::ElementsAre(Scheme::dark, Scheme::light, Scheme::noPreference));
}
