#pragma once

#include "platform/Folders.h"
#include "platform/Observable.h"
#include "platform/Result.h"
#include "platform/WriteQueue.h"

#include <QMap>
#include <QVariant>

#include <optional>

/// The user's settings. Every change goes to the disk at once, on a thread of its own so that the window never waits
/// for it, and whatever cannot be read gives the default. A change that cannot be written stays in memory, and the
/// next one writes it too.
///
/// The file is in the format of QSettings, which reads it; it is written here, so that a failure names its cause and a
/// change costs one sync of the file and one of its folder.
class Prefs
{
public:
    explicit Prefs(const QString &file = Folders::settingsFile());
    /// Finishes the writes under way, within a few seconds.
    ~Prefs();
    Q_DISABLE_COPY_MOVE(Prefs)

    bool boolean(const QString &key, bool fallback) const;

    /// The file keeps no types, so a number or a list of one element reads as a text too.
    std::optional<QString> text(const QString &key) const;

    /// Empty when there is none.
    QStringList list(const QString &key) const;

    /// An invalid `value` removes the key. A value that is stored already writes nothing.
    void set(const QString &key, const QVariant &value);

    /// Waits, no longer than a few seconds, until the changes so far are written, and reports how that went.
    void finishWrites() { m_writes.finish(); }

    /// Called once when writing begins to fail, with the cause, and not again until a write has succeeded.
    void onWriteFailure(std::function<void(const Error &)> tell) { m_tellFailure = std::move(tell); }

    /// A property that starts with the stored value and stores every assignment, before `then` runs.
    Property<bool> flag(Observable *owner, const QString &key, bool fallback, Property<bool>::Effect then = {});
    Property<QString> textProperty(Observable *owner, const QString &key, const QString &fallback);

private:
    void read();
    void save();
    void written(const QByteArray &text, const Result<void> &result);

    const QString m_file;
    QMap<QString, QVariant> m_values; ///< as the file gives them back: texts, and lists of more than one
    QByteArray m_written;             ///< the text last written, or found
    QByteArray m_failed;              ///< the text that could not be written last, which is not tried again by itself
    bool m_isWriting = false;
    bool m_failing = false;
    std::function<void(const Error &)> m_tellFailure;
    WriteQueue m_writes;
};

/// The text of a settings file that holds these values, in QSettings' format.
QByteArray settingsText(const QMap<QString, QVariant> &values);
