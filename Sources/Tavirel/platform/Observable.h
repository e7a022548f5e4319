#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>

/// An object whose state views show. It says that something changed, not what: a view copies all it needs.
class Observable : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void changed();
};

/// Calls `refresh` now, and from then on once per turn of the event loop in which any of `sources` changed, for as
/// long as `observer` lives.
void observe(QObject *observer, std::initializer_list<const Observable *> sources, std::function<void()> refresh);

/// A published value that others may set, such as a setting. Read it by calling it: `if (board.ledMirror())`.
template <typename T>
class Property
{
public:
    /// Runs after every assignment, also of an unchanged value.
    using Effect = std::function<void(const T &)>;

    explicit Property(Observable *owner, T initial = {}, Effect effect = {})
        : m_owner(owner)
        , m_value(std::move(initial))
        , m_effect(std::move(effect))
    {}
    Q_DISABLE_COPY_MOVE(Property)

    const T &operator()() const { return m_value; }

    void set(T value)
    {
        const bool differs = !(value == m_value);
        m_value = std::move(value);
        if (m_effect)
            m_effect(m_value);
        if (differs)
            emit m_owner->changed();
    }

    const Observable *owner() const { return m_owner; }

private:
    Observable *m_owner;
    T m_value;
    Effect m_effect;
};
