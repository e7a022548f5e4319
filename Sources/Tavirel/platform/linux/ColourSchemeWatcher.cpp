/*
 * Subscribes to the portal's change signal and asks once for the current value, without blocking.
 * Both answers end in take(), which unwraps the value and passes a Scheme to the callback.
 */
#include "platform/linux/ColourSchemeWatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto settingsInterface = "org.freedesktop.portal.Settings";
constexpr auto appearanceGroup = "org.freedesktop.appearance";
constexpr auto schemeKey = "color-scheme";

} // namespace

ColourSchemeWatcher::ColourSchemeWatcher(std::function<void(Scheme)> report) : m_report(std::move(report))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Naming the sender would make Qt wait for the bus to look it up.
    bus.connect({}, portalPath, settingsInterface, "SettingChanged", {appearanceGroup, schemeKey}, "ssv", this,
                SLOT(takeChange(QDBusMessage)));

    // Read only after subscribing, so that a change in between is not missed.
    QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, "Read");
    read.setArguments({appearanceGroup, schemeKey});
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        if (!call->isError())
            take(call->reply().arguments().value(0));
    });
}

void ColourSchemeWatcher::takeChange(const QDBusMessage &change)
{
    // The signature "ssv" stands for group, key and value.
    take(change.arguments().value(2));
}

void ColourSchemeWatcher::take(const QVariant &value)
{
    // A change is wrapped once, the answer to "Read" twice.
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return take(value.value<QDBusVariant>().variant());

    // A value that is no number becomes 0, which is `noPreference`. So 1 gives `dark`, 2 gives
    // `light`, and 3 or more falls back to `noPreference`.
    const uint number = value.toUInt();
    m_report(number <= uint(Scheme::light) ? Scheme(number) : Scheme::noPreference);
}
