#include "history/GamesFolder.h"

#include "history/GameIndex.h"
#include "history/RecordFormat.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Memory.h"
#include "platform/Tr.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>

#include <future>
#include <numeric>

namespace {

// Years of games are seconds' worth of parsing the first time, which is shared out among a few threads.
constexpr qsizetype readerThreads = 4;
constexpr qsizetype filesPerRound = 2000;
constexpr auto batchInterval = std::chrono::milliseconds(250);
constexpr int bucketBits = 16;
constexpr qsizetype entriesGivenBack = 32768;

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

/// A file of the folder that may hold a record. One that is named by an id is known by that id alone, which spares
/// hundreds of thousands of names.
struct Listed
{
    QUuid id;        ///< of the name, if it is that of a record; null otherwise
    FileStamp stamp; ///< with the name only if it is not that of a record

    QString name() const { return stamp.name.isEmpty() ? canonicalName(id) : stamp.name; }

    /// The order of ids, then of names, in numbers that are quick to compare.
    std::tuple<quint64, quint64, QStringView> key() const
    {
        quint64 last = 0;
        for (const uchar byte : id.data4)
            last = last << 8 | byte;
        return {quint64(id.data1) << 32 | quint64(id.data2) << 16 | id.data3, last, stamp.name};
    }

    /// Where among the files in that order one with this key goes, roughly.
    quint32 bucket() const { return id.data1 >> (32 - bucketBits); }
};

/// The id that a file of this name would be named by; null for any other name.
QUuid idNamedBy(QStringView name)
{
    static constexpr qsizetype idLength = 36;
    if (name.size() != idLength + 5 || !name.endsWith(u".json"))
        return {};
    const QStringView id = name.first(idLength);
    const bool isUpper = std::ranges::all_of(
        id, [](QChar letter) { return letter == '-' || letter.isDigit() || (letter >= 'A' && letter <= 'F'); });
    return isUpper ? QUuid::fromString(id) : QUuid();
}

Listed listedAs(FileStamp stamp)
{
    const QUuid id = idNamedBy(stamp.name);
    if (!id.isNull())
        stamp.name.clear();
    return {.id = id, .stamp = std::move(stamp)};
}

/// The folder's entries that may be records, in the order of their keys. Clears away leftovers.
struct Listing
{
    QList<Listed> files;
    QStringList skipped;
    /// Where the files of each bucket begin, for looking up hundreds of thousands of them one by one: ids are random,
    /// so each bucket has few.
    QList<qsizetype> buckets;

    void sort()
    {
        // Most ids differ in their first part already.
        std::ranges::sort(files, [](const Listed &one, const Listed &other) {
            return one.id.data1 != other.id.data1 ? one.id.data1 < other.id.data1 : one.key() < other.key();
        });
        buckets.resize((qsizetype(1) << bucketBits) + 1);
        qsizetype place = 0;
        for (quint32 bucket = 0; bucket < buckets.size(); ++bucket) {
            while (place < files.size() && files[place].bucket() < bucket)
                ++place;
            buckets[bucket] = place;
        }
    }

    /// Nothing if the file is not listed.
    std::optional<qsizetype> placeOf(const Listed &file) const
    {
        const quint32 bucket = file.bucket();
        const auto end = files.begin() + buckets[bucket + 1];
        const auto found = std::lower_bound(files.begin() + buckets[bucket], end, file.key(),
                                            [](const Listed &listed, const auto &key) { return listed.key() < key; });
        if (found == end || found->key() != file.key())
            return std::nullopt;
        return found - files.begin();
    }
};

Listing listed(const QString &folder, const QString &canonical, const QDateTime &startedAt)
{
    Listing listing;
    QList<FileStamp> entries = Files::stampsIn(folder);
    listing.files.reserve(entries.size());
    // From the end, so that the entries that are done with are given back on the way, not all at the end.
    while (!entries.isEmpty()) {
        FileStamp entry = entries.takeLast();
        // What a cut-off write leaves has a name of its own kind, never that of a record.
        if (!entry.name.endsWith(".json")) {
            if (isLeftoverOfWrite(entry, startedAt))
                Files::removeLeftover(folder + '/' + entry.name);
        } else if (auto stamp = readableStamp(canonical, entry, listing.skipped)) {
            listing.files << listedAs(*std::move(stamp));
        }
        if (entries.size() % entriesGivenBack == 0)
            entries.squeeze();
    }
    listing.sort();
    return listing;
}

/// What the reading has found: the games newest first, and for each the place of its file in the listing.
struct Found
{
    QList<GameSummary> games;
    QList<qsizetype> places;

    void append(GameSummary game, qsizetype place)
    {
        games << std::move(game);
        places << place;
    }

    void sortByDate()
    {
        if (std::ranges::is_sorted(games, std::greater(), &GameSummary::date))
            return;
        QList<qsizetype> order(games.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::greater(),
                                 [this](qsizetype at) { return std::as_const(games)[at].date.toMSecsSinceEpoch(); });
        Found sorted;
        sorted.games.reserve(games.size());
        sorted.places.reserve(games.size());
        for (const qsizetype at : std::as_const(order))
            sorted.append(std::move(games[at]), places[at]);
        *this = std::move(sorted);
    }

    /// Of two with the same date, the one found earlier comes first.
    void merge(Found more)
    {
        // Nothing new, as when the last round was handed over as it came: a new list would only copy the games so far.
        if (more.games.isEmpty())
            return;
        more.sortByDate();
        if (games.isEmpty()) {
            *this = std::move(more);
            return;
        }
        Found all;
        all.games.reserve(games.size() + more.games.size());
        all.places.reserve(games.size() + more.games.size());
        // Read only, since the window shares the games so far, and a write access would copy them all.
        const QList<GameSummary> &earlier = games;
        qsizetype mine = 0, theirs = 0;
        while (mine < earlier.size() || theirs < more.games.size()) {
            if (theirs < more.games.size()
                && (mine == earlier.size() || more.games[theirs].date > earlier[mine].date)) {
                all.append(std::move(more.games[theirs]), more.places[theirs]);
                ++theirs;
            } else {
                all.append(earlier[mine], places[mine]);
                ++mine;
            }
        }
        *this = std::move(all);
    }
};

/// Runs on a thread of its own, so it must share nothing with its caller or the other parts.
Found readFiles(const std::stop_token &stop, const QString &folder, const Listing &listing,
                const QList<qsizetype> &places)
{
    RecordDecoder decoder;
    Found found;
    for (const qsizetype place : places) {
        if (stop.stop_requested())
            break;
        const auto contents = Files::read(folder + '/' + listing.files[place].name(), GamesFolder::largestRecord);
        if (const auto record = contents ? decoder.decode(*contents) : std::nullopt)
            found.append(GameSummary::of(*record), place);
    }
    return found;
}

/// Years of games are seconds' worth of parsing the first time, which is shared out among a few threads.
Found readAll(const std::stop_token &stop, const QString &folder, const Listing &listing,
              const QList<qsizetype> &places)
{
    const qsizetype share = places.size() / readerThreads + 1;
    std::vector<std::future<Found>> parts;
    for (qsizetype first = 0; first < places.size(); first += share)
        parts.push_back(
            std::async(std::launch::async, readFiles, stop, folder, std::cref(listing), places.mid(first, share)));
    Found found;
    for (auto &part : parts) {
        Found more = part.get();
        found.games.append(std::move(more.games));
        found.places.append(std::move(more.places));
    }
    return found;
}

/// What is new in a batch, beside the games so far.
struct News
{
    QStringList skipped;
    QMultiHash<QUuid, QString> files;
    QList<std::pair<QDateTime, QUuid>> unanalysed;

    void add(const Listing &listing, const Found &found)
    {
        for (qsizetype index = 0; index < found.games.size(); ++index) {
            const GameSummary &game = found.games[index];
            if (const Listed &file = listing.files[found.places[index]]; file.id != game.id)
                files.insert(game.id, file.name());
            if (!game.hasCompleteEvals)
                unanalysed.emplaceBack(game.date, game.id);
        }
    }

    /// The games so far, and what is new, newest first.
    Batch batch(QList<GameSummary> games, bool isLast)
    {
        Batch batch{.games = std::move(games),
                    .files = std::exchange(files, {}),
                    .skipped = std::exchange(skipped, {}),
                    .isLast = isLast};
        std::ranges::stable_sort(unanalysed, std::greater(), &std::pair<QDateTime, QUuid>::first);
        for (const auto &[date, id] : std::exchange(unanalysed, {}))
            batch.unanalysed << id;
        return batch;
    }
};

/// The files that have not changed since the index was written, as it has them; nothing if it does not count.
Found known(const QString &indexFile, const QString &canonical, const Listing &listing, qsizetype &indexedCount)
{
    Found found;
    found.games.reserve(listing.files.size());
    found.places.reserve(listing.files.size());
    QList<bool> isKnown(listing.files.size(), false);
    const bool counts = GameIndex::read(indexFile, canonical, [&](GameIndex::Entry &&entry) {
        ++indexedCount;
        Listed file = entry.stamp.name.isEmpty() ? Listed{.id = entry.game.id, .stamp = std::move(entry.stamp)}
                                                 : listedAs(std::move(entry.stamp));
        const auto place = listing.placeOf(file);
        if (place && !isKnown[*place] && listing.files[*place].stamp == file.stamp) {
            isKnown[*place] = true;
            found.append(std::move(entry.game), *place);
        }
    });
    if (!counts) {
        indexedCount = 0;
        return {};
    }
    // Written so, but an index is outside input like any file.
    found.sortByDate();
    return found;
}
} // namespace

GamesFolder::GamesFolder(const QString &applicationSupport)
    : m_path(Folders::ownFolderIn(applicationSupport) + "/Games")
{
    adoptLegacyFolder(applicationSupport + "/Kestrine/Games", m_path);
    QDir().mkpath(m_path);
}

void GamesFolder::scan(const std::stop_token &stop, const QString &folder, const QString &indexFile,
                       const QDateTime &startedAt, const std::function<void(Batch)> &deliver,
                       const std::function<bool()> &isTaken)
{
    // The index names the folder as it is found, so that another way to it does not count as another folder.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    Files::removeLeftovers(indexFile, startedAt);
    const Listing listing = listed(folder, canonical, startedAt);
    // The names of hundreds of thousands of files, which the listing no longer needs.
    returnFreedMemory();
    qsizetype indexedCount = 0;
    Found found = known(indexFile, canonical, listing, indexedCount);

    QList<qsizetype> changed;
    {
        QList<bool> isKnown(listing.files.size(), false);
        for (const qsizetype place : std::as_const(found.places))
            isKnown[place] = true;
        for (qsizetype place = 0; place < listing.files.size(); ++place) {
            if (!isKnown[place])
                changed << place;
        }
    }

    News news{.skipped = listing.skipped};
    news.add(listing, found);
    // The files are read in rounds, and what has been found is handed on every so often, so that a slow first reading
    // shows as it goes. The games against one opponent share the text of the name, which each file has of its own.
    QSet<QString> names;
    if (!changed.isEmpty()) {
        for (const GameSummary &game : std::as_const(found.games))
            names.insert(game.opponent);
    }
    QDeadlineTimer nextBatch(batchInterval);
    qsizetype readCount = 0;
    // What has been read since the last batch. It is merged into the games so far only for the next batch, which
    // makes a new list of them all: the window still has the last one.
    Found since;
    for (qsizetype first = 0; first < changed.size() && !stop.stop_requested(); first += filesPerRound) {
        Found round = readAll(stop, folder, listing, changed.mid(first, filesPerRound));
        // What the reading threads took on the way, which would otherwise stay with the program.
        returnFreedMemory();
        for (GameSummary &game : round.games)
            game.opponent = *names.insert(game.opponent);
        round.sortByDate();
        readCount += round.games.size();
        news.add(listing, round);
        since.merge(std::move(round));
        if (nextBatch.hasExpired() && isTaken()) {
            found.merge(std::exchange(since, {}));
            deliver(news.batch(found.games, false));
            nextBatch.setRemainingTime(batchInterval);
        }
    }
    changed = {};
    found.merge(std::move(since));

    // Also when the reading was stopped halfway, so that the next start need not read again what this one has. A
    // damaged index, or one of another folder, counts as empty, and so is written again here.
    if (readCount > 0 || found.games.size() != indexedCount) {
        std::ignore = GameIndex::write(indexFile, canonical, found.games, [&](qsizetype index) {
            const Listed &file = listing.files[found.places[index]];
            if (file.id == std::as_const(found.games)[index].id)
                return file.stamp;
            FileStamp named = file.stamp;
            named.name = file.name();
            return named;
        });
    }
    if (stop.stop_requested())
        return;
    deliver(news.batch(std::move(found.games), true));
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
