#include "platform/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

JsonReader::JsonReader(const QByteArray &json) : m_path("$"), m_flaw(std::make_shared<std::optional<Error>>())
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull())
        *m_flaw = Error{"kein JSON: " + error.errorString()};
    m_value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

JsonReader::JsonReader(const JsonReader &parent, const QString &step, QJsonValue value)
    : m_value(std::move(value))
    , m_path(parent.m_path + step)
    , m_flaw(parent.m_flaw)
{}

JsonReader JsonReader::operator[](const QString &key) const
{
    expect(m_value.isObject());
    return {*this, '.' + key, m_value[key]};
}

QString JsonReader::string() const
{
    expect(m_value.isString());
    return m_value.toString();
}

bool JsonReader::boolean() const
{
    expect(m_value.isBool());
    return m_value.toBool();
}

int JsonReader::integer() const
{
    expect(m_value.isDouble() && m_value.toInt() == m_value.toDouble());
    return m_value.toInt();
}

QDateTime JsonReader::date() const
{
    // Qt alone would also take fractions of a second, a bare day, and local time.
    static const QRegularExpression form(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d(:?\d\d)?)$)");
    const QString text = string();
    const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    expect(form.match(text).hasMatch() && date.isValid());
    return date;
}

QList<JsonReader> JsonReader::elements() const
{
    expect(m_value.isArray());
    QList<JsonReader> elements;
    for (const auto &element : m_value.toArray())
        elements.append({*this, QString("[%1]").arg(elements.size()), element});
    return elements;
}

QStringList JsonReader::keys() const
{
    expect(m_value.isObject());
    return m_value.toObject().keys();
}

void JsonReader::expect(bool isSound) const
{
    if (!isSound && !*m_flaw)
        *m_flaw = Error{m_path + (m_value.isUndefined() ? " fehlt" : " hat einen ungültigen Wert")};
}
