#include "board/Prefs.h"

#include "platform/Files.h"
#include "platform/SystemLog.h"

#include <QSettings>

namespace {

// A lifetime of settings takes a few kilobytes.
constexpr qint64 largestFile = qint64(1) << 20;

bool isHexDigit(QChar character)
{
    return character.isDigit() || (character.toLower() >= 'a' && character.toLower() <= 'f');
}

/// Quoted, so that commas and blanks are kept; QSettings reads the escapes back.
QByteArray quoted(const QString &text)
{
    QString result = "\"";
    bool escapeHexDigit = false; // a digit after \x would be read as part of it
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code < 0x20 || code == 0x7f || (escapeHexDigit && isHexDigit(character))) {
            result += "\\x" + QString::number(code, 16);
            escapeHexDigit = true;
            continue;
        }
        escapeHexDigit = false;
        if (code == '"' || code == '\\')
            result += '\\';
        result += character; // as UTF-16, so that a pair of surrogates stays whole
    }
    return (result + '"').toUtf8();
}

/// As QSettings writes a key: letters, digits and ._- as they are, a / as \\, anything else as %XX or %UXXXX. The
/// program's own keys need none of it, but a file may hold keys that someone else wrote.
QByteArray escapedKey(const QString &key)
{
    QByteArray result;
    for (const QChar character : key) {
        const char16_t code = character.unicode();
        const bool isPlain = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')
                             || (code >= '0' && code <= '9') || code == '.' || code == '_' || code == '-';
        if (isPlain)
            result += char(code);
        else if (code == '/')
            result += '\\';
        else if (code < 0x100)
            result += '%' + QByteArray::number(code, 16).toUpper().rightJustified(2, '0');
        else
            result += "%U" + QByteArray::number(code, 16).toUpper().rightJustified(4, '0');
    }
    return result;
}

/// What QSettings writes of a value: a list as its elements, a text that begins with @ with another before it.
QByteArray valueText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList) {
        QByteArrayList elements;
        for (const QString &element : value.toStringList())
            elements << quoted(element.startsWith('@') ? '@' + element : element);
        return elements.isEmpty() ? "@Invalid()" : elements.join(", ");
    }
    const QString text = value.toString();
    return quoted(text.startsWith('@') ? '@' + text : text);
}

/// The value as the file will give it back, which keeps no types.
QVariant asStored(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList && value.toStringList().size() != 1)
        return value;
    return value.typeId() == QMetaType::QStringList ? value.toStringList().first() : value.toString();
}

} // namespace

QByteArray settingsText(const QMap<QString, QVariant> &values)
{
    QByteArray text = "[General]\n";
    for (const auto &[key, value] : values.asKeyValueRange())
        text += escapedKey(key) + '=' + valueText(value) + '\n';
    return text;
}

Prefs::Prefs(const QString &file) : m_file(file)
{
    Files::removeLeftovers(m_file, QDateTime::currentDateTime());
    read();
}

Prefs::~Prefs()
{
    finishWrites();
}

void Prefs::read()
{
    // Never through QSettings straight away, which would wait for ever on a pipe and read a device without end.
    const Result<QByteArray> contents = Files::read(m_file, largestFile);
    if (!contents) {
        if (Files::exists(m_file))
            std::ignore = Files::setAside(m_file, contents.error().message);
        return;
    }
    const QSettings settings(m_file, QSettings::IniFormat);
    for (const QString &key : settings.allKeys())
        m_values.insert(key, asStored(settings.value(key)));
    m_written = settingsText(m_values);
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
    const QVariant stored = m_values.value(key);
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return stored.toString();
}

QStringList Prefs::list(const QString &key) const
{
    return m_values.value(key).toStringList();
}

void Prefs::set(const QString &key, const QVariant &value)
{
    if (value.isValid())
        m_values.insert(key, asStored(value));
    else
        m_values.remove(key);
    save();
}

void Prefs::save()
{
    // One write at a time: a change made meanwhile goes with the next.
    QByteArray text = settingsText(m_values);
    if (m_isWriting || text == m_written)
        return;
    m_isWriting = true;
    m_writes.add([file = m_file, text] { return Files::write(file, text); },
                 [this, text](const Result<void> &result) { written(text, result); });
}

void Prefs::written(const QByteArray &text, const Result<void> &result)
{
    m_isWriting = false;
    if (result) {
        m_written = text;
        m_failed.clear();
        m_failing = false;
    } else {
        m_failed = text;
        systemLog("Einstellungen konnten nicht gespeichert werden: " + result.error().message);
        if (!std::exchange(m_failing, true) && m_tellFailure)
            m_tellFailure(result.error());
    }
    if (settingsText(m_values) != m_failed)
        save();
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
