/*
 * Turns a game record into indented JSON and back. Encoding builds one object from the record's
 * fields; decoding reads them through JsonReader, and the small readers for ids, dates and kinds
 * check each text against what the encoder would write. Both directions share kindNames,
 * recordIDText() and storedDate(), so a change to one of these alters what is written and what is
 * accepted alike.
 */
#include "history/RecordFormat.h"

#include "platform/JsonReader.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

/// In the order of GameRecord::Kind.
constexpr std::array kindNames{"training"_L1, "game"_L1, "lichess"_L1};

// Converting to UTC first makes the text independent of the date's own zone: 14:30 at +02:00 is
// stored as 12:30:00Z.
QString storedDate(const QDateTime &date)
{
    return date.toUTC().toString(Qt::ISODate);
}

// A missing evaluation becomes null, so that later entries keep their index in the array. A
// missing best move leaves out its key instead.
QJsonValue encodeEval(const std::optional<GameRecord::Eval> &eval)
{
    if (!eval)
        return QJsonValue::Null;
    QJsonObject object{{"label", eval->label}, {"share", eval->whiteShare}};
    if (eval->best)
        object.insert("best", *eval->best);
    return object;
}

// Qt reads more forms of ids and dates than the format has, so each must come out as it went in.

QUuid readID(const JsonReader &json)
{
    const QUuid id = QUuid::fromString(json.string());
    // Lower-case ids pass, since the input is raised to upper case; ids in braces do not, since
    // recordIDText() writes none.
    json.expect(recordIDText(id) == json.string().toUpper());
    return id;
}

QDateTime readDate(const JsonReader &json)
{
    QDateTime date = QDateTime::fromString(json.string(), Qt::ISODate);
    // A time such as 12:30:00+02:00 is valid for Qt, but comes out as 10:30:00Z and so does not
    // match.
    json.expect(date.isValid() && storedDate(date) == json.string());
    return date;
}

GameRecord::Kind readKind(const JsonReader &json)
{
    const auto *name = std::find(kindNames.begin(), kindNames.end(), json.string());
    json.expect(name != kindNames.end());
    // The index is the enum value, the reverse of the lookup in encodeRecord(): "lichess" gives 2.
    return static_cast<GameRecord::Kind>(name - kindNames.begin());
}

} // namespace

QString recordIDText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QByteArray encodeRecord(const GameRecord &record)
{
    QJsonArray evals;
    for (const auto &eval : record.evals)
        evals.append(encodeEval(eval));

    QJsonObject object{
        {"bestMoveHints", record.bestMoveHints},
        {"date", storedDate(record.date)},
        {"engineKey", record.engineKey},
        {"evals", evals},
        {"id", recordIDText(record.id)},
        {"kind", kindNames.at(size_t(record.kind))},
        {"moveHints", record.moveHints},
        {"moves", QJsonArray::fromStringList(record.moves)},
        {"myWhite", record.myWhite},
        {"opponent", record.opponent},
        {"result", record.result},
        {"retries", record.retries},
        {"status", record.status},
        {"takebacks", record.takebacks},
    };
    // Without a value the key is left out altogether, which readRecord() accepts because it reads
    // this member as optional.
    if (record.lichessID)
        object.insert("lichessID", *record.lichessID);

    // The format escapes the solidus, which JSON has nowhere but inside strings.
    return QJsonDocument(object).toJson(QJsonDocument::Indented).replace('/', "\\/");
}

std::optional<GameRecord> RecordDecoder::decode(const QByteArray &contents)
{
    auto record = JsonReader::decode(contents, [this](const JsonReader &json) { return readRecord(json); });
    return record ? std::optional(std::move(*record)) : std::nullopt;
}

GameRecord RecordDecoder::readRecord(const JsonReader &json)
{
    // If the set already holds an equal text, insert() returns that one, so the record shares its
    // data and the newly read string is dropped.
    const auto text = [this](const JsonReader &value) { return *m_texts.insert(value.string()); };
    const auto eval = [&](const JsonReader &value) {
        return GameRecord::Eval{value["share"].number(), text(value["label"]), value["best"].optional(text)};
    };
    return {
        .id = readID(json["id"]),
        .date = readDate(json["date"]),
        .kind = readKind(json["kind"]),
        .engineKey = text(json["engineKey"]),
        .opponent = text(json["opponent"]),
        .lichessID = json["lichessID"].optional(&JsonReader::string),
        .myWhite = json["myWhite"].boolean(),
        .result = text(json["result"]),
        .status = text(json["status"]),
        .moves = json["moves"].list(text),
        .evals = json["evals"].list([&](const JsonReader &entry) { return entry.optional(eval); }),
        .takebacks = json["takebacks"].integer(),
        .retries = json["retries"].integer(),
        .moveHints = json["moveHints"].integer(),
        .bestMoveHints = json["bestMoveHints"].integer(),
    };
}
