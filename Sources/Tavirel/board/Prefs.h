#pragma once

#include "platform/Folders.h"
#include "platform/Observable.h"

#include <QSettings>

#include <memory>
#include <optional>

/// The user's settings. Every change is on disk at once, and whatever cannot be read gives the default. A change that
/// cannot be written goes to the system log and stays in memory, and the next one writes it too.
class Prefs
{
public:
    explicit Prefs(const QString &file = Folders::settingsFile());

    bool boolean(const QString &key, bool fallback) const;

    /// The file keeps no types, so a number or a list of one element reads as a text too.
    std::optional<QString> text(const QString &key) const;

    /// Empty when there is none.
    QStringList list(const QString &key) const;

    /// An invalid `value` removes the key.
    void set(const QString &key, const QVariant &value);

    /// A property that starts with the stored value and stores every assignment, before `then` runs.
    Property<bool> flag(Observable *owner, const QString &key, bool fallback, Property<bool>::Effect then = {});
    Property<QString> textProperty(Observable *owner, const QString &key, const QString &fallback);

private:
    void save();
    void reopen();

    std::unique_ptr<QSettings> m_settings;
};
