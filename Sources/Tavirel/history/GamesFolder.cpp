#include "history/GamesFolder.h"

#include "history/GameIndex.h"
#include "history/RecordFormat.h"
#include "platform/Files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>

#include <future>

namespace {

// Years of games are seconds' worth of parsing the first time, which is shared out among a few threads.
constexpr qsizetype readerThreads = 4;
constexpr qsizetype filesPerRound = 2000;
constexpr auto batchInterval = std::chrono::milliseconds(250);

using Entry = GameIndex::Entry;

void adoptLegacyFolder(const QString &legacy, const QString &folder)
{
    if (!QFileInfo::exists(legacy) || QFileInfo::exists(folder))
        return;
    QDir().mkpath(QFileInfo(folder).path());
    if (QDir().rename(legacy, folder))
        QDir().rmdir(QFileInfo(legacy).path()); // fails, as it should, while anything else is in there
}

QString canonicalName(const QUuid &id)
{
    return recordIDText(id) + ".json";
}

/// Reads no more than a record can hold, whatever the file claims to be.
std::optional<QByteArray> readBounded(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray contents = file.read(std::min(file.size(), GamesFolder::largestRecord) + 1);
    if (file.error() != QFile::NoError || contents.size() > GamesFolder::largestRecord)
        return std::nullopt;
    return contents;
}

/// Runs on a thread of its own, so it must share nothing with its caller or the other batches.
QList<Entry> readEntries(const QString &folder, const QList<FileStamp> &stamps)
{
    RecordDecoder decoder;
    QList<Entry> entries;
    for (const FileStamp &stamp : stamps) {
        const auto contents = readBounded(folder + '/' + stamp.name);
        if (const auto record = contents ? decoder.decode(*contents) : std::nullopt)
            entries << Entry{stamp, GameSummary::of(*record)};
    }
    return entries;
}

QList<Entry> readAll(const QString &folder, const QList<FileStamp> &stamps)
{
    const qsizetype share = stamps.size() / readerThreads + 1;
    std::vector<std::future<QList<Entry>>> parts;
    for (qsizetype first = 0; first < stamps.size(); first += share)
        parts.push_back(std::async(readEntries, folder, stamps.mid(first, share)));
    QList<Entry> entries;
    for (auto &part : parts)
        entries << part.get();
    return entries;
}

/// What QSaveFile leaves behind when the program ends between writing and renaming.
bool isLeftoverOfWrite(const FileStamp &stamp, const QDateTime &startedAt)
{
    static const QRegularExpression pattern(R"(^[0-9A-F-]{36}\.json\.[A-Za-z0-9]{6}$)");
    return stamp.type == FileStamp::Type::regular && pattern.match(stamp.name).hasMatch()
           && stamp.modified / 1'000'000 < startedAt.toMSecsSinceEpoch();
}

/// The stamp to go by, which for a link is that of the file it leads to; nothing if the entry is no record to read.
std::optional<FileStamp> readableStamp(const QString &folder, const FileStamp &entry, QStringList &skipped)
{
    FileStamp stamp = entry;
    if (entry.type == FileStamp::Type::link) {
        const QString target = QFileInfo(folder + '/' + entry.name).canonicalFilePath();
        const auto targetStamp = target.startsWith(folder + '/') ? Files::stampOf(target) : std::nullopt;
        if (!targetStamp || targetStamp->type != FileStamp::Type::regular) {
            skipped << "Partie übergangen, die Verknüpfung führt aus dem Ordner: " + entry.name;
            return std::nullopt;
        }
        stamp = *targetStamp;
        stamp.name = entry.name;
    }
    if (stamp.type != FileStamp::Type::regular)
        return std::nullopt;
    if (stamp.size > GamesFolder::largestRecord) {
        skipped << "Partie übergangen, die Datei ist zu groß: " + entry.name;
        return std::nullopt;
    }
    return stamp;
}

void add(GamesFolder::Batch &batch, const Entry &entry)
{
    batch.games << entry.game;
    if (entry.stamp.name != canonicalName(entry.game.id))
        batch.files.insert(entry.game.id, entry.stamp.name);
}

/// Nothing if the file is not there, or is no record to read.
std::optional<GameRecord> readNamed(const QString &folder, const QString &name, const QUuid &id)
{
    QStringList ignored;
    const auto entry = Files::stampOf(folder + '/' + name);
    if (!entry)
        return std::nullopt;
    FileStamp named = *entry;
    named.name = name;
    if (!readableStamp(QFileInfo(folder).canonicalFilePath(), named, ignored))
        return std::nullopt;
    const auto contents = readBounded(folder + '/' + name);
    auto record = contents ? RecordDecoder().decode(*contents) : std::nullopt;
    if (!record || record->id != id)
        return std::nullopt;
    return record;
}

} // namespace

GamesFolder::GamesFolder(const QString &applicationSupport) : m_path(applicationSupport + "/Tavirel/Games")
{
    adoptLegacyFolder(applicationSupport + "/Kestrine/Games", m_path);
    QDir().mkpath(m_path);
}

void GamesFolder::scan(const std::stop_token &stop, const QString &folder, const QString &indexFile,
                       const QDateTime &startedAt, const std::function<void(Batch)> &deliver)
{
    // The index names the folder as it is found, so that another way to it does not count as another folder.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    QList<FileStamp> entries = Files::stampsIn(folder);
    std::ranges::sort(entries, {}, &FileStamp::name);
    QHash<QString, Entry> indexed = GameIndex::read(indexFile, canonical);
    const qsizetype indexedCount = indexed.size();

    Batch batch;
    QList<Entry> found;
    QList<FileStamp> changed;
    for (const FileStamp &entry : std::as_const(entries)) {
        if (isLeftoverOfWrite(entry, startedAt)) {
            QFile::remove(folder + '/' + entry.name);
            continue;
        }
        if (!entry.name.endsWith(".json"))
            continue;
        const auto stamp = readableStamp(canonical, entry, batch.skipped);
        if (!stamp)
            continue;
        const auto known = indexed.constFind(stamp->name);
        if (known != indexed.constEnd() && known->stamp == *stamp)
            found << *known;
        else
            changed << *stamp;
    }
    for (const Entry &entry : std::as_const(found))
        add(batch, entry);

    QDeadlineTimer nextBatch(batchInterval);
    for (qsizetype first = 0; first < changed.size() && !stop.stop_requested(); first += filesPerRound) {
        for (const Entry &entry : readAll(folder, changed.mid(first, filesPerRound))) {
            found << entry;
            add(batch, entry);
        }
        if (nextBatch.hasExpired()) {
            deliver(std::exchange(batch, {}));
            nextBatch.setRemainingTime(batchInterval);
        }
    }
    if (stop.stop_requested())
        return;

    // A damaged index, or one of another folder, reads as empty, and so is written again here.
    if (!changed.isEmpty() || found.size() != indexedCount)
        std::ignore = GameIndex::write(indexFile, canonical, found);
    batch.isLast = true;
    deliver(std::move(batch));
}

std::optional<GameRecord> GamesFolder::read(const QUuid &id, const QString &file) const
{
    auto record = readNamed(m_path, canonicalName(id), id);
    if (!record && !file.isEmpty())
        record = readNamed(m_path, file, id);
    return record;
}

Result<void> GamesFolder::write(const GameRecord &record) const
{
    // Writing would replace the file that a link leads to, wherever it is, with this record.
    const QString file = fileOf(record.id);
    if (const auto stamp = Files::stampOf(file); stamp && stamp->type != FileStamp::Type::regular)
        return Error{file + " ist keine gewöhnliche Datei"};
    return Files::write(file, encodeRecord(record));
}

Result<void> GamesFolder::remove(const QUuid &id) const
{
    QFile file(fileOf(id));
    if (!file.remove() && Files::stampOf(file.fileName()))
        return Error{file.errorString()};
    return {};
}

QString GamesFolder::fileOf(const QUuid &id) const
{
    return m_path + '/' + canonicalName(id);
}
