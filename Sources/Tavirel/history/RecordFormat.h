#pragma once

#include "history/GameRecord.h"

#include <QSet>

class QJsonObject;
class QJsonValue;

/// The canonical form of an id, which is also the name of the record's file.
QString recordIDText(const QUuid &id);

/// The contents of a record file: indented JSON with sorted keys. The date loses its fraction of a second.
QByteArray encodeRecord(const GameRecord &record);

/// Reads record files. The records of one decoder share their texts: thousands of games use the same few moves and
/// labels, and a copy for each would more than double their memory.
class RecordDecoder
{
public:
    /// Nothing if a required member is missing or any member is not of its form. Unknown members are ignored.
    std::optional<GameRecord> decode(const QByteArray &contents);

private:
    // Each of these gives a stand-in for a value that is not of its form, and marks the file as damaged.
    QString text(const QJsonValue &value);
    std::optional<QString> optionalText(const QJsonValue &value);
    bool flag(const QJsonValue &value);
    int integer(const QJsonValue &value);
    QUuid id(const QJsonValue &value);
    QDateTime date(const QJsonValue &value);
    GameRecord::Kind kind(const QJsonValue &value);
    QStringList moves(const QJsonValue &value);
    QList<std::optional<GameRecord::Eval>> evals(const QJsonValue &value);
    GameRecord::Eval eval(const QJsonObject &object);

    void require(bool condition) { m_isDamaged |= !condition; }

    QSet<QString> m_texts;
    bool m_isDamaged = false;
};
