#include "history/GameIndex.h"

#include "platform/Files.h"
#include "platform/Folders.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace {

constexpr quint32 signature = 0x54474958; // "TGIX"
constexpr auto checksumKind = QCryptographicHash::Sha1;

// Far more than the summaries of a lifetime of games take, which is some ten megabytes.
constexpr qint64 largestIndex = qint64(512) << 20;

/// The names of the opponents, each once, since thousands of games are played against the same few. A game refers
/// to its opponent by the name's place in the list.
using Names = QList<QString>;

void writeStamp(QDataStream &out, const FileStamp &stamp)
{
    out << stamp.name << qint8(stamp.type) << stamp.size << stamp.modified << stamp.changed << stamp.inode;
}

void readStamp(QDataStream &in, FileStamp &stamp)
{
    qint8 type = 0;
    in >> stamp.name >> type >> stamp.size >> stamp.modified >> stamp.changed >> stamp.inode;
    stamp.type = FileStamp::Type(std::clamp<qint8>(type, 0, qint8(FileStamp::Type::other)));
}

// Every field of a summary is named here, so that one more does not compile until it is kept, and with it the
// version raised.
void writeGame(QDataStream &out, const GameSummary &game, const QHash<QString, qint32> &places)
{
    const auto &[id, date, opponent, accuracy, plies, inaccuracies, mistakes, blunders, kind, outcome, myWhite,
                 hasCompleteEvals] = game;
    out << id << date.toMSecsSinceEpoch() << places.value(opponent) << accuracy.has_value() << accuracy.value_or(0)
        << plies << inaccuracies << mistakes << blunders << quint8(kind) << quint8(outcome) << myWhite
        << hasCompleteEvals;
}

void readGame(QDataStream &in, GameSummary &game, const Names &names)
{
    auto &[id, date, opponent, accuracy, plies, inaccuracies, mistakes, blunders, kind, outcome, myWhite,
           hasCompleteEvals] = game;
    qint64 milliseconds = 0;
    qint32 place = 0;
    bool hasAccuracy = false;
    double accuracyValue = 0;
    quint8 kindValue = 0, outcomeValue = 0;
    in >> id >> milliseconds >> place >> hasAccuracy >> accuracyValue >> plies >> inaccuracies >> mistakes >> blunders
        >> kindValue >> outcomeValue >> myWhite >> hasCompleteEvals;
    date = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
    if (place < 0 || place >= names.size())
        in.setStatus(QDataStream::ReadCorruptData);
    else
        opponent = names[place];
    accuracy = hasAccuracy ? std::optional(accuracyValue) : std::nullopt;
    kind = GameRecord::Kind(std::min(kindValue, quint8(GameRecord::Kind::lichess)));
    outcome = GameRecord::Outcome(std::min(outcomeValue, quint8(GameRecord::Outcome::unfinished)));
}

const QString &byName(const GameIndex::Entry &entry)
{
    return entry.stamp.name;
}

Names namesOf(const QList<GameIndex::Entry> &entries, QHash<QString, qint32> &places)
{
    Names names;
    for (const GameIndex::Entry &entry : entries) {
        if (!places.contains(entry.game.opponent)) {
            places.insert(entry.game.opponent, qint32(names.size()));
            names << entry.game.opponent;
        }
    }
    return names;
}

} // namespace

QString GameIndex::fileFor(const QString &cacheFolder, const QString &gamesFolder)
{
    const QByteArray key = QCryptographicHash::hash(gamesFolder.toUtf8(), checksumKind).toHex().left(16);
    return Folders::ownFolderIn(cacheFolder) + "/games-" + QString::fromLatin1(key) + ".index";
}

QList<GameIndex::Entry> GameIndex::read(const QString &indexFile, const QString &gamesFolder)
{
    auto contents = Files::read(indexFile, largestIndex);
    const qsizetype checksumSize = QCryptographicHash::hashLength(checksumKind);
    if (!contents || contents->size() < checksumSize)
        return {};
    // In place, since the index of years of games is megabytes.
    const QByteArray checksum = contents->right(checksumSize);
    QByteArray body = *std::move(contents);
    body.chop(checksumSize);
    if (QCryptographicHash::hash(body, checksumKind) != checksum)
        return {};

    QDataStream in(body);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 readSignature = 0, readVersion = 0;
    QString folder;
    qint64 count = 0;
    in >> readSignature >> readVersion >> folder >> count;
    if (readSignature != signature || readVersion != GameIndex::formatVersion || folder != gamesFolder || count < 0)
        return {};

    Names names;
    in >> names;
    QList<Entry> entries;
    entries.reserve(std::min<qint64>(count, body.size() / 64));
    for (qint64 index = 0; index < count && in.status() == QDataStream::Ok; ++index) {
        Entry &entry = entries.emplace_back();
        readStamp(in, entry.stamp);
        readGame(in, entry.game, names);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return {};
    // Written so, but an index is outside input like any file.
    if (!std::ranges::is_sorted(entries, {}, byName))
        std::ranges::stable_sort(entries, {}, byName);
    return entries;
}

Result<void> GameIndex::write(const QString &indexFile, const QString &gamesFolder, const QList<Entry> &entries)
{
    // Some hundred bytes a game, grown into rather than doubled as it goes.
    QByteArray body;
    body.reserve(qsizetype(entries.size()) * 128 + 4096);
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    QHash<QString, qint32> places;
    out << signature << GameIndex::formatVersion << gamesFolder << qint64(entries.size()) << namesOf(entries, places);
    for (const Entry &entry : entries) {
        writeStamp(out, entry.stamp);
        writeGame(out, entry.game, places);
    }
    body.append(QCryptographicHash::hash(body, checksumKind));
    return Files::write(indexFile, body);
}
