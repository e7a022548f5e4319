#include "history/GameIndex.h"

#include "platform/Files.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QSet>

namespace {

// Raised whenever what is kept of a game changes, so that an older index is worked out anew.
constexpr quint32 signature = 0x54474958; // "TGIX"
constexpr quint32 formatVersion = 1;
constexpr auto checksumKind = QCryptographicHash::Sha1;

// Far more than the summaries of a lifetime of games take, which is some ten megabytes.
constexpr qint64 largestIndex = qint64(512) << 20;

QDataStream &operator<<(QDataStream &out, const GameIndex::Entry &entry)
{
    const FileStamp &stamp = entry.stamp;
    const GameSummary &game = entry.game;
    return out << stamp.name << qint8(stamp.type) << stamp.size << stamp.modified << stamp.changed << stamp.inode
               << game.id << game.date << qint8(game.kind) << qint8(game.outcome) << game.opponent << game.myWhite
               << game.hasCompleteEvals << qint32(game.plies) << game.accuracy.has_value() << game.accuracy.value_or(0)
               << qint32(game.inaccuracies) << qint32(game.mistakes) << qint32(game.blunders);
}

QDataStream &operator>>(QDataStream &in, GameIndex::Entry &entry)
{
    FileStamp &stamp = entry.stamp;
    GameSummary &game = entry.game;
    qint8 type = 0, kind = 0, outcome = 0;
    qint32 plies = 0, inaccuracies = 0, mistakes = 0, blunders = 0;
    bool hasAccuracy = false;
    double accuracy = 0;
    in >> stamp.name >> type >> stamp.size >> stamp.modified >> stamp.changed >> stamp.inode >> game.id >> game.date
        >> kind >> outcome >> game.opponent >> game.myWhite >> game.hasCompleteEvals >> plies >> hasAccuracy >> accuracy
        >> inaccuracies >> mistakes >> blunders;
    stamp.type = FileStamp::Type(type);
    game.kind = GameRecord::Kind(std::clamp<qint8>(kind, 0, qint8(GameRecord::Kind::lichess)));
    game.outcome = GameRecord::Outcome(std::clamp<qint8>(outcome, 0, qint8(GameRecord::Outcome::unfinished)));
    game.plies = plies;
    game.accuracy = hasAccuracy ? std::optional(accuracy) : std::nullopt;
    game.inaccuracies = inaccuracies;
    game.mistakes = mistakes;
    game.blunders = blunders;
    return in;
}

} // namespace

QString GameIndex::fileFor(const QString &cacheFolder, const QString &gamesFolder)
{
    const QByteArray key = QCryptographicHash::hash(gamesFolder.toUtf8(), checksumKind).toHex().left(16);
    return cacheFolder + "/Tavirel/games-" + QString::fromLatin1(key) + ".index";
}

QHash<QString, GameIndex::Entry> GameIndex::read(const QString &indexFile, const QString &gamesFolder)
{
    const auto contents = Files::read(indexFile, largestIndex);
    const qsizetype checksumSize = QCryptographicHash::hashLength(checksumKind);
    if (!contents || contents->size() < checksumSize)
        return {};
    const QByteArray body = contents->chopped(checksumSize);
    if (QCryptographicHash::hash(body, checksumKind) != contents->right(checksumSize))
        return {};

    QDataStream in(body);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 readSignature = 0, readVersion = 0;
    QString folder;
    qint64 count = 0;
    in >> readSignature >> readVersion >> folder >> count;
    if (readSignature != signature || readVersion != formatVersion || folder != gamesFolder || count < 0)
        return {};

    // Thousands of games are played against the same few opponents.
    QSet<QString> names;
    QHash<QString, Entry> entries;
    for (qint64 index = 0; index < count && in.status() == QDataStream::Ok; ++index) {
        Entry entry;
        in >> entry;
        entry.game.opponent = *names.insert(entry.game.opponent);
        entries.insert(entry.stamp.name, std::move(entry));
    }
    return in.status() == QDataStream::Ok && in.atEnd() ? entries : QHash<QString, Entry>();
}

Result<void> GameIndex::write(const QString &indexFile, const QString &gamesFolder, const QList<Entry> &entries)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << signature << formatVersion << gamesFolder << qint64(entries.size());
    for (const Entry &entry : entries)
        out << entry;
    return Files::write(indexFile, body + QCryptographicHash::hash(body, checksumKind));
}
