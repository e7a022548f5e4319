/*
 * Walks a parsed document through a chain of readers that share one flaw. The first failed check
 * fills it, later ones leave it alone, and reading goes on with default values until decode()
 * looks at the flaw. Each reader points to its parent, so the parent must outlive it.
 */
#include "platform/JsonReader.h"

#include <QJsonDocument>
#include <QRegularExpression>

JsonReader::JsonReader(const QByteArray &json, std::optional<Error> &flaw) : m_flaw(flaw)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull())
        m_flaw = Error{"kein JSON: " + error.errorString()};
    // After a failed parse this is an empty object, so the reading function still runs; the parse
    // error already stands as the flaw.
    m_value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

JsonReader::JsonReader(const JsonReader &parent, Step step, QJsonValue value)
    : m_value(std::move(value))
    , m_parent(&parent)
    , m_step(step)
    , m_flaw(parent.m_flaw)
{}

JsonReader JsonReader::operator[](const char *key) const &
{
    expect(m_value.isObject());
    const QLatin1String name(key);
    return {*this, name, m_value[name]};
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
    // toInt() gives 0 for a fraction or a number beyond int, so 1.5 is compared as 0 with 1.5 and
    // refused.
    expect(m_value.isDouble() && m_value.toInt() == m_value.toDouble());
    return m_value.toInt();
}

double JsonReader::number() const
{
    expect(m_value.isDouble());
    return m_value.toDouble();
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

void JsonReader::expect(bool isSound) const
{
    if (!isSound && !m_flaw)
        m_flaw = Error{path() + (m_value.isUndefined() ? " fehlt" : " hat einen ungültigen Wert")};
}

QString JsonReader::path() const
{
    // The root ends the recursion: the third element of its member "games" is spelt $.games[2].
    if (!m_parent)
        return "$";
    if (const auto *key = std::get_if<QAnyStringView>(&m_step))
        return m_parent->path() + '.' + key->toString();
    return m_parent->path() + QString("[%1]").arg(std::get<qsizetype>(m_step));
}
