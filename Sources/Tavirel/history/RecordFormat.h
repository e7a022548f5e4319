#pragma once

#include "history/GameRecord.h"

#include <QSet>

class JsonReader;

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
    GameRecord readRecord(const JsonReader &json);

    QSet<QString> m_texts;
};
