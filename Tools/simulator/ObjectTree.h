#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QMap>
#include <QVariantMap>

#include <chrono>
#include <functional>

/// D-Bus objects of one interface each, published through the standard ObjectManager and Properties interfaces.
class ObjectTree final : public QDBusVirtualObject
{
public:
    /// Returns the name of the error, or nothing for success.
    using Method = std::function<QString(const QVariantList &arguments)>;

    struct Object
    {
        QString interface;
        QVariantMap properties;
        QMap<QString, Method> methods;
    };

    explicit ObjectTree(const QDBusConnection &bus);

    bool contains(const QString &path) const { return m_objects.contains(path); }
    void add(const QString &path, const Object &object);

    /// Removes every object whose path begins like this.
    void removeAll(const QString &prefix);

    QVariant value(const QString &path, const QString &property) const;

    /// Announces the value even if it is the old one. An invalid value takes the property away.
    void publish(const QString &path, const QString &property, const QVariant &value);

    /// Publishes the value if it is a new one.
    void update(const QString &path, const QString &property, const QVariant &value);

    /// From now on, every method of that name takes this long.
    void delay(const QString &method, std::chrono::milliseconds duration) { m_delays.insert(method, duration); }

    /// How often clients have looked for their devices, as each attempt at a link does: questions for all objects that
    /// come together count once.
    int lookups() const { return m_lookups; }

private:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &call, const QDBusConnection &bus) override;
    QDBusMessage answer(const QDBusMessage &call) const;
    void announce(const QString &path, const QString &interface, const QString &name, const QVariantList &arguments);

    QDBusConnection m_bus;
    QMap<QString, Object> m_objects;
    QMap<QString, std::chrono::milliseconds> m_delays;
    int m_lookups = 0;
    QElapsedTimer m_sinceLookup;
};
