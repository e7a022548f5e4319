#include "board/Prefs.h"

Prefs::Prefs(const QString &file) : m_settings(file, QSettings::IniFormat) {}

bool Prefs::boolean(const QString &key, bool fallback) const
{
    const std::optional<QString> stored = text(key);
    if (stored == "true")
        return true;
    if (stored == "false")
        return false;
    return fallback;
}

std::optional<QString> Prefs::text(const QString &key) const
{
    QVariant stored = m_settings.value(key);
    if (!stored.convert(QMetaType::fromType<QString>()))
        return std::nullopt;
    return stored.toString();
}

QStringList Prefs::list(const QString &key) const
{
    return m_settings.value(key).toStringList();
}

void Prefs::set(const QString &key, const QVariant &value)
{
    if (value.isValid())
        m_settings.setValue(key, value);
    else
        m_settings.remove(key);
    m_settings.sync();
}

Property<bool> Prefs::flag(Observable *owner, const QString &key, bool fallback, Property<bool>::Effect then)
{
    return Property<bool>(owner, boolean(key, fallback), [this, key, then = std::move(then)](bool value) {
        set(key, value);
        if (then)
            then(value);
    });
}

Property<QString> Prefs::textProperty(Observable *owner, const QString &key, const QString &fallback)
{
    return Property<QString>(owner, text(key).value_or(fallback),
                             [this, key](const QString &value) { set(key, value); });
}
