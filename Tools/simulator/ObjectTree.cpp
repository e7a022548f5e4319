/*
 * Keeps a map of objects by path and answers D-Bus calls from it, for every path on the
 * connection. Changes to the map are followed by the matching signal, so clients can stay in step
 * without asking again. Incoming calls pass through handleMessage, which counts lookups and
 * applies delays, and then through answer, which builds the one reply each call gets.
 */
#include "ObjectTree.h"

#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QTimer>

namespace {

constexpr char objectManager[] = "org.freedesktop.DBus.ObjectManager";
constexpr char propertiesInterface[] = "org.freedesktop.DBus.Properties";

// Qt asks for all objects several times in a row when it looks for one device.
constexpr std::chrono::milliseconds lookupBurst{500};

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

Interfaces interfacesOf(const ObjectTree::Object &object)
{
    return {{object.interface, object.properties}};
}

} // namespace

ObjectTree::ObjectTree(const QDBusConnection &bus) : m_bus(bus)
{
    // QtDBus can only marshal these nested maps once their types are registered, so this comes
    // before any signal or reply that carries them.
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<ManagedObjects>();
    m_bus.registerVirtualObject("/", this, QDBusConnection::SubPath);
}

void ObjectTree::add(const QString &path, const Object &object)
{
    // The object is stored before it is announced, so a client that reacts by asking for it will
    // find it.
    m_objects.insert(path, object);
    announce("/", objectManager, "InterfacesAdded", {QDBusObjectPath(path), QVariant::fromValue(interfacesOf(object))});
}

void ObjectTree::removeAll(const QString &prefix)
{
    // Backwards, so that children go before their parents.
    QStringList paths = m_objects.keys();
    std::ranges::reverse(paths);
    for (const QString &path : paths) {
        // This compares plain text, not path elements: "/a/b" also matches "/a/bc". The loop runs
        // over a copy of the keys, so taking objects out of the map does not disturb it.
        if (path.startsWith(prefix)) {
            const QStringList interfaces{m_objects.take(path).interface};
            announce("/", objectManager, "InterfacesRemoved", {QDBusObjectPath(path), interfaces});
        }
    }
}

QVariant ObjectTree::value(const QString &path, const QString &property) const
{
    // An unknown path or property gives an invalid variant, which answer and update rely on.
    return m_objects.value(path).properties.value(property);
}

void ObjectTree::publish(const QString &path, const QString &property, const QVariant &value)
{
    const auto object = m_objects.find(path);
    if (object == m_objects.end())
        return;

    QVariantMap changed;
    QStringList invalidated;
    // The property is named in exactly one of the two lists: with its new value, or as invalidated
    // once it is gone.
    if (value.isValid()) {
        object->properties[property] = changed[property] = value;
    } else {
        object->properties.remove(property);
        invalidated << property;
    }
    announce(path, propertiesInterface, "PropertiesChanged", {object->interface, changed, invalidated});
}

void ObjectTree::update(const QString &path, const QString &property, const QVariant &value)
{
    if (value != this->value(path, property))
        publish(path, property, value);
}

bool ObjectTree::handleMessage(const QDBusMessage &call, const QDBusConnection &)
{
    if (call.interface() == objectManager) {
        // Every question restarts the timer, so a burst lasts as long as its gaps do not exceed
        // lookupBurst. Questions at 0, 400 and 800 ms count once; another at 1400 ms counts again.
        if (!m_sinceLookup.isValid() || m_sinceLookup.elapsed() > lookupBurst.count())
            ++m_lookups;
        m_sinceLookup.start();
    }
    // A delayed call is answered, and its method run, only when the time is up, so it sees the
    // objects as they are then. With this as context, the timer does nothing once the tree is
    // gone.
    if (m_delays.contains(call.member()))
        QTimer::singleShot(m_delays[call.member()], this, [this, call] { m_bus.send(answer(call)); });
    else
        m_bus.send(answer(call));
    return true;
}

QDBusMessage ObjectTree::answer(const QDBusMessage &call) const
{
    // This comes before the path check because the root need not be an object in the map.
    if (call.interface() == objectManager) {
        ManagedObjects all;
        for (const auto &[path, object] : m_objects.asKeyValueRange())
            all.insert(QDBusObjectPath(path), interfacesOf(object));
        return call.createReply(QVariant::fromValue(all));
    }
    if (!contains(call.path()))
        return call.createErrorReply(QDBusError::UnknownObject, call.path());

    if (call.interface() == propertiesInterface && call.member() == "Get") {
        // The arguments of Get are the interface and the property, so the name is at index 1. If
        // it is absent, the name is empty and no crash follows.
        const QVariant found = value(call.path(), call.arguments().value(1).toString());
        return found.isValid() ? call.createReply(QVariant::fromValue(QDBusVariant(found)))
                               : call.createErrorReply(QDBusError::InvalidArgs, "No such property");
    }

    // An unknown name yields an empty function, which must not be called.
    const Method method = m_objects.value(call.path()).methods.value(call.member());
    if (!method)
        return call.createErrorReply(QDBusError::UnknownMethod, call.member());
    const QString error = method(call.arguments());
    return error.isEmpty() ? call.createReply() : call.createErrorReply(error, call.member());
}

void ObjectTree::announce(const QString &path, const QString &interface, const QString &name,
                          const QVariantList &arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(arguments);
    m_bus.send(signal);
}
