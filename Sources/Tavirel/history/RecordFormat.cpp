#include "history/RecordFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

/// In the order of GameRecord::Kind.
constexpr std::array kindNames{"training"_L1, "game"_L1, "lichess"_L1};

QString dateText(const QDateTime &date)
{
    return date.toUTC().toString(Qt::ISODate);
}

QJsonValue encodeEval(const std::optional<GameRecord::Eval> &eval)
{
    if (!eval)
        return QJsonValue::Null;
    QJsonObject object{{"label", eval->label}, {"share", eval->whiteShare}};
    if (eval->best)
        object.insert("best", *eval->best);
    return object;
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
        {"date", dateText(record.date)},
        {"engineKey", record.engineKey},
        {"evals", evals},
        {"id", recordIDText(record.id)},
        {"kind", kindNames.at(static_cast<size_t>(record.kind))},
        {"moveHints", record.moveHints},
        {"moves", QJsonArray::fromStringList(record.moves)},
        {"myWhite", record.myWhite},
        {"opponent", record.opponent},
        {"result", record.result},
        {"retries", record.retries},
        {"status", record.status},
        {"takebacks", record.takebacks},
    };
    if (record.lichessID)
        object.insert("lichessID", *record.lichessID);

    // The format escapes the solidus, which JSON has nowhere but inside strings.
    return QJsonDocument(object).toJson(QJsonDocument::Indented).replace('/', "\\/");
}

std::optional<GameRecord> RecordDecoder::decode(const QByteArray &contents)
{
    const QJsonObject object = QJsonDocument::fromJson(contents).object();
    m_isDamaged = false;
    GameRecord record{
        .id = id(object["id"_L1]),
        .date = date(object["date"_L1]),
        .kind = kind(object["kind"_L1]),
        .engineKey = text(object["engineKey"_L1]),
        .opponent = text(object["opponent"_L1]),
        .lichessID = optionalText(object["lichessID"_L1]),
        .myWhite = flag(object["myWhite"_L1]),
        .result = text(object["result"_L1]),
        .status = text(object["status"_L1]),
        .moves = moves(object["moves"_L1]),
        .evals = evals(object["evals"_L1]),
        .takebacks = integer(object["takebacks"_L1]),
        .retries = integer(object["retries"_L1]),
        .moveHints = integer(object["moveHints"_L1]),
        .bestMoveHints = integer(object["bestMoveHints"_L1]),
    };
    if (m_isDamaged)
        return std::nullopt;
    return record;
}

QString RecordDecoder::text(const QJsonValue &value)
{
    require(value.isString());
    return *m_texts.insert(value.toString());
}

std::optional<QString> RecordDecoder::optionalText(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return text(value);
}

bool RecordDecoder::flag(const QJsonValue &value)
{
    require(value.isBool());
    return value.toBool();
}

int RecordDecoder::integer(const QJsonValue &value)
{
    require(value.isDouble() && value.toDouble() == value.toInt());
    return value.toInt();
}

// Qt reads more forms of ids and dates than the format has, so each must come out as it went in.

QUuid RecordDecoder::id(const QJsonValue &value)
{
    const QUuid parsed = QUuid::fromString(value.toString());
    require(recordIDText(parsed) == value.toString().toUpper());
    return parsed;
}

QDateTime RecordDecoder::date(const QJsonValue &value)
{
    QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODate);
    require(parsed.isValid() && dateText(parsed) == value.toString());
    return parsed;
}

GameRecord::Kind RecordDecoder::kind(const QJsonValue &value)
{
    const auto *name = std::find(kindNames.begin(), kindNames.end(), value.toString());
    require(name != kindNames.end());
    return static_cast<GameRecord::Kind>(name - kindNames.begin());
}

QStringList RecordDecoder::moves(const QJsonValue &value)
{
    require(value.isArray());
    const QJsonArray array = value.toArray();
    QStringList list;
    list.reserve(array.size());
    for (const auto move : array)
        list << text(move);
    return list;
}

QList<std::optional<GameRecord::Eval>> RecordDecoder::evals(const QJsonValue &value)
{
    require(value.isArray());
    const QJsonArray array = value.toArray();
    QList<std::optional<GameRecord::Eval>> list;
    list.reserve(array.size());
    for (const auto entry : array)
        list << (entry.isNull() ? std::nullopt : std::optional(eval(entry.toObject())));
    return list;
}

GameRecord::Eval RecordDecoder::eval(const QJsonObject &object)
{
    const QJsonValue share = object["share"_L1];
    require(share.isDouble());
    return {share.toDouble(), text(object["label"_L1]), optionalText(object["best"_L1])};
}
