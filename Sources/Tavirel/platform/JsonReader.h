#pragma once

#include "platform/Result.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QMap>

#include <initializer_list>
#include <memory>

/// Reads JSON of a fixed shape, all or nothing. A value that is missing or of the wrong type reads as a default and
/// spoils the whole document, so a reading function can be written straight down, without a check after every field.
class JsonReader
{
public:
    /// What `read` makes of the document, or else the first flaw that it came across.
    template <typename Read, typename T = std::invoke_result_t<Read, JsonReader>>
    static Result<T> decode(const QByteArray &json, Read read)
    {
        const JsonReader root(json);
        T value = std::invoke(read, root);
        if (*root.m_flaw)
            return **root.m_flaw;
        return value;
    }

    /// A member of this object.
    JsonReader operator[](const QString &key) const;

    QString string() const;
    bool boolean() const;
    int integer() const;

    /// ISO 8601 in whole seconds, with a time zone.
    QDateTime date() const;

    /// The value that goes with this string.
    template <typename T>
    T oneOf(std::initializer_list<std::pair<const char *, T>> choices) const
    {
        for (const auto &[name, value] : choices) {
            if (m_value == QLatin1String(name))
                return value;
        }
        expect(false);
        return {};
    }

    /// Nothing for a value that is missing or null.
    template <typename Read, typename T = std::invoke_result_t<Read, JsonReader>>
    std::optional<T> optional(Read read) const
    {
        if (m_value.isUndefined() || m_value.isNull())
            return std::nullopt;
        return std::invoke(read, *this);
    }

    template <typename Read, typename T = std::invoke_result_t<Read, JsonReader>>
    QList<T> list(Read read) const
    {
        QList<T> values;
        for (const JsonReader &element : elements())
            values.append(std::invoke(read, element));
        return values;
    }

    template <typename Read, typename T = std::invoke_result_t<Read, JsonReader>>
    QMap<QString, T> map(Read read) const
    {
        QMap<QString, T> values;
        for (const QString &key : keys())
            values.insert(key, std::invoke(read, (*this)[key]));
        return values;
    }

private:
    explicit JsonReader(const QByteArray &json);
    JsonReader(const JsonReader &parent, const QString &step, QJsonValue value);

    QList<JsonReader> elements() const;
    QStringList keys() const;
    void expect(bool isSound) const;

    QJsonValue m_value;
    QString m_path;
    std::shared_ptr<std::optional<Error>> m_flaw; ///< one for the whole document
};
