#pragma once

#include "platform/Files.h"
#include "platform/Result.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <initializer_list>

/// Reads JSON of a fixed shape, all or nothing. A value that is missing or of the wrong type reads as a default and
/// spoils the whole document, so a reading function can be written straight down, without a check after every field.
///
/// A reader refers to the one it came from, so that the path to a value is spelt out only when it has a flaw.
class JsonReader
{
public:
    Q_DISABLE_COPY_MOVE(JsonReader)

    /// What `read` makes of the document, or else the first flaw that it came across.
    template <typename Read, typename T = std::invoke_result_t<Read, JsonReader>>
    static Result<T> decode(const QByteArray &json, Read read)
    {
        std::optional<Error> flaw;
        T value = std::invoke(read, JsonReader(json, flaw));
        if (flaw)
            return *flaw;
        return value;
    }

    /// The same for the contents of a file, or why it cannot be read.
    template <typename Read, typename T = std::invoke_result_t<Read, JsonReader>>
    static Result<T> decodeFile(const QString &path, Read read)
    {
        const Result<QByteArray> contents = Files::read(path);
        return contents ? decode(*contents, read) : contents.error();
    }

    /// A member of this object. Not of a temporary, which the member might outlive.
    JsonReader operator[](const char *key) const &;
    JsonReader operator[](const char *key) const && = delete;

    QString string() const;
    bool boolean() const;
    int integer() const;
    double number() const;

    /// ISO 8601 in whole seconds, with a time zone.
    QDateTime date() const;

    /// Spoils the document unless this value meets a condition of the caller's own.
    void expect(bool isSound) const;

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
        expect(m_value.isArray());
        const QJsonArray array = m_value.toArray();
        QList<T> values;
        values.reserve(array.size());
        for (qsizetype index = 0; index < array.size(); ++index)
            values.append(std::invoke(read, JsonReader(*this, index, array[index])));
        return values;
    }

    template <typename Read, typename T = std::invoke_result_t<Read, JsonReader>>
    QMap<QString, T> map(Read read) const
    {
        expect(m_value.isObject());
        QMap<QString, T> values;
        for (const QString &key : m_value.toObject().keys())
            values.insert(key, std::invoke(read, JsonReader(*this, key, m_value[key])));
        return values;
    }

private:
    /// From an array to one of its elements, or from an object to one of its members.
    using Step = std::variant<qsizetype, QAnyStringView>;

    JsonReader(const QByteArray &json, std::optional<Error> &flaw);
    JsonReader(const JsonReader &parent, Step step, QJsonValue value);

    QString path() const;

    QJsonValue m_value;
    const JsonReader *m_parent = nullptr;
    Step m_step;
    std::optional<Error> &m_flaw; ///< one for the whole document
};
