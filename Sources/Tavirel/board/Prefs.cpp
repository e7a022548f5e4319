#include "board/Prefs.h"

#include "platform/Files.h"
#include "platform/SystemLog.h"

Prefs::Prefs(const QString &file)
{
    Files::removeLeftovers(file);
    m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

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
    QVariant stored = m_settings->value(key);
    if (!stored.convert(QMetaType::fromType<QString>()))
        return std::nullopt;
    return stored.toString();
}

QStringList Prefs::list(const QString &key) const
{
    return m_settings->value(key).toStringList();
}

void Prefs::set(const QString &key, const QVariant &value)
{
    if (m_settings->status() != QSettings::NoError)
        reopen();
    if (value.isValid())
        m_settings->setValue(key, value);
    else
        m_settings->remove(key);
    save();
}

void Prefs::save()
{
    m_settings->sync();
    const QString file = m_settings->fileName();
    if (m_settings->status() != QSettings::NoError) {
        systemLog("Einstellungen konnten nicht gespeichert werden: " + file + " ist nicht beschreibbar");
        return;
    }
    // The settings file was replaced through a rename, which lasts only once its folder is on the disk too.
    if (const Result<void> synced = Files::sync(file); !synced)
        systemLog("Einstellungen sind womöglich nicht gesichert: " + synced.error().message);
}

void Prefs::reopen()
{
    // QSettings keeps its first error for good, so only a fresh one can tell that a later write succeeded. It is
    // given what this one could not write.
    auto fresh = std::make_unique<QSettings>(m_settings->fileName(), QSettings::IniFormat);
    for (const QString &key : fresh->allKeys()) {
        if (!m_settings->contains(key))
            fresh->remove(key);
    }
    for (const QString &key : m_settings->allKeys())
        fresh->setValue(key, m_settings->value(key));
    m_settings = std::move(fresh);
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
