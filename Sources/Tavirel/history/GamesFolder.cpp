#include "history/GamesFolder.h"

#include "history/GameIndex.h"
#include "history/RecordFormat.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Tr.h"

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
using Batch = GamesFolder::Batch;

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

/// Runs on a thread of its own, so it must share nothing with its caller or the other batches.
QList<Entry> readEntries(const std::stop_token &stop, const QString &folder, const QList<FileStamp> &stamps)
{
    RecordDecoder decoder;
    QList<Entry> entries;
    for (const FileStamp &stamp : stamps) {
        if (stop.stop_requested())
            break;
        const auto contents = Files::read(folder + '/' + stamp.name, GamesFolder::largestRecord);
        if (const auto record = contents ? decoder.decode(*contents) : std::nullopt)
            entries << Entry{stamp, GameSummary::of(*record)};
    }
    return entries;
}

QList<Entry> readAll(const std::stop_token &stop, const QString &folder, const QList<FileStamp> &stamps)
{
    const qsizetype share = stamps.size() / readerThreads + 1;
    std::vector<std::future<QList<Entry>>> parts;
    for (qsizetype first = 0; first < stamps.size(); first += share)
        parts.push_back(std::async(std::launch::async, readEntries, stop, folder, stamps.mid(first, share)));
    QList<Entry> entries;
    for (auto &part : parts)
        entries << part.get();
    return entries;
}

bool isRecordName(const QString &name)
{
    static const QRegularExpression pattern(R"(^[0-9A-F-]{36}\.json$)");
    return pattern.match(name).hasMatch();
}

/// What a write of a record leaves behind when the program ends between writing and renaming.
bool isLeftoverOfWrite(const FileStamp &stamp, const QDateTime &startedAt)
{
    const auto written = Files::leftoverOf(stamp, startedAt);
    return written && isRecordName(*written);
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

void add(Batch &batch, const Entry &entry)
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
    const auto contents = Files::read(folder + '/' + name, GamesFolder::largestRecord);
    auto record = contents ? RecordDecoder().decode(*contents) : std::nullopt;
    if (!record || record->id != id)
        return std::nullopt;
    return record;
}

/// The folder's entries, sorted into what the index still knows and what must be read. Clears away leftovers.
struct Survey
{
    QList<Entry> known;
    QList<FileStamp> changed;
    QStringList skipped;
};

Survey surveyed(const QString &folder, const QString &canonical, QList<Entry> indexed, const QDateTime &startedAt)
{
    QList<FileStamp> entries = Files::stampsIn(folder);
    std::ranges::sort(entries, {}, &FileStamp::name);
    Survey survey;
    // Both are sorted by name, so each entry of the index is looked at once, and taken over rather than copied.
    auto known = indexed.begin();
    for (const FileStamp &entry : std::as_const(entries)) {
        if (isLeftoverOfWrite(entry, startedAt)) {
            Files::removeLeftover(folder + '/' + entry.name);
            continue;
        }
        const auto stamp =
            entry.name.endsWith(".json") ? readableStamp(canonical, entry, survey.skipped) : std::nullopt;
        if (!stamp)
            continue;
        while (known != indexed.end() && known->stamp.name < stamp->name)
            ++known;
        if (known != indexed.end() && known->stamp == *stamp)
            survey.known << std::move(*known++);
        else
            survey.changed << *stamp;
    }
    return survey;
}

/// Reads the files in rounds and hands on what it has every so often, so that a slow first reading shows as it goes.
QList<Entry> readChanged(const std::stop_token &stop, const QString &folder, const QList<FileStamp> &changed,
                         Batch &batch, const std::function<void(Batch)> &deliver)
{
    QList<Entry> read;
    QDeadlineTimer nextBatch(batchInterval);
    for (qsizetype first = 0; first < changed.size() && !stop.stop_requested(); first += filesPerRound) {
        for (Entry &entry : readAll(stop, folder, changed.mid(first, filesPerRound))) {
            add(batch, entry);
            read << std::move(entry);
        }
        if (nextBatch.hasExpired()) {
            deliver(std::exchange(batch, {}));
            nextBatch.setRemainingTime(batchInterval);
        }
    }
    return read;
}

/// Also when the reading was stopped halfway, so that the next start need not read again what this one has. A
/// damaged index, or one of another folder, reads as empty, and so is written again here.
void keepIndex(const QString &indexFile, const QString &canonical, Survey &survey, QList<Entry> read,
               qsizetype indexedCount)
{
    if (read.isEmpty() && survey.known.size() == indexedCount)
        return;
    // Into what is there, since with years of games a copy would be tens of megabytes more. Both are sorted by name,
    // and so is the index; mostly one of them is empty.
    const qsizetype knownCount = survey.known.size();
    survey.known.append(std::move(read));
    if (knownCount > 0 && knownCount < survey.known.size())
        std::ranges::inplace_merge(survey.known, survey.known.begin() + knownCount, {},
                                   [](const Entry &entry) -> const QString & { return entry.stamp.name; });
    std::ignore = GameIndex::write(indexFile, canonical, survey.known);
}

} // namespace

GamesFolder::GamesFolder(const QString &applicationSupport)
    : m_path(Folders::ownFolderIn(applicationSupport) + "/Games")
{
    adoptLegacyFolder(applicationSupport + "/Kestrine/Games", m_path);
    QDir().mkpath(m_path);
}

void GamesFolder::scan(const std::stop_token &stop, const QString &folder, const QString &indexFile,
                       const QDateTime &startedAt, const std::function<void(Batch)> &deliver)
{
    // The index names the folder as it is found, so that another way to it does not count as another folder.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    Files::removeLeftovers(indexFile, startedAt);
    QList<Entry> indexed = GameIndex::read(indexFile, canonical);
    const qsizetype indexedCount = indexed.size();
    Survey survey = surveyed(folder, canonical, std::move(indexed), startedAt);

    Batch batch{.skipped = std::move(survey.skipped)};
    for (const Entry &entry : std::as_const(survey.known))
        add(batch, entry);
    QList<Entry> read = readChanged(stop, folder, survey.changed, batch, deliver);
    survey.changed = {};
    keepIndex(indexFile, canonical, survey, std::move(read), indexedCount);
    if (stop.stop_requested())
        return;
    batch.isLast = true;
    deliver(std::move(batch));
}

std::optional<GameRecord> GamesFolder::read(const QUuid &id, const QStringList &files) const
{
    auto record = readNamed(m_path, canonicalName(id), id);
    for (qsizetype index = 0; !record && index < files.size(); ++index)
        record = readNamed(m_path, files[index], id);
    return record;
}

Result<void> GamesFolder::write(const GameRecord &record) const
{
    // Writing would replace the file that a link leads to, wherever it is, with this record.
    const QString file = fileOf(record.id);
    if (const auto stamp = Files::stampOf(file); stamp && stamp->type != FileStamp::Type::regular)
        return Error{Tr::tr("%1 ist keine gewöhnliche Datei").arg(QDir::toNativeSeparators(file))};
    return Files::write(file, encodeRecord(record));
}

Result<void> GamesFolder::remove(const QUuid &id, const QStringList &copies) const
{
    Result<void> removed = Files::remove(fileOf(id));
    for (const QString &copy : copies) {
        if (Result<void> copyRemoved = Files::remove(m_path + '/' + copy); !copyRemoved)
            removed = std::move(copyRemoved);
    }
    return removed;
}

QString GamesFolder::fileOf(const QUuid &id) const
{
    return m_path + '/' + canonicalName(id);
}
