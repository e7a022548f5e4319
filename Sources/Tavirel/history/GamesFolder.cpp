#include "history/GamesFolder.h"

#include "history/RecordFormat.h"
#include "platform/Files.h"

#include <QDir>

#include <future>

namespace {

// Years of games are a second's worth of parsing, which the start of the program would have to wait for.
constexpr qsizetype readerThreads = 4;
constexpr qsizetype smallestBatch = 100;

/// Runs on a thread of its own, so it must share nothing with its caller or the other batches.
QList<GameRecord> readRecords(const QString &folder, const QStringList &names)
{
    RecordDecoder decoder;
    QList<GameRecord> records;
    for (const QString &name : names) {
        const auto contents = Files::read(folder + '/' + name);
        if (auto record = contents ? decoder.decode(*contents) : std::nullopt)
            records << std::move(*record);
    }
    return records;
}

void adoptLegacyFolder(const QString &legacy, const QString &folder)
{
    if (!QFileInfo::exists(legacy) || QFileInfo::exists(folder))
        return;
    QDir().mkpath(QFileInfo(folder).path());
    if (QDir().rename(legacy, folder))
        QDir().rmdir(QFileInfo(legacy).path()); // fails, as it should, while anything else is in there
}

} // namespace

GamesFolder::GamesFolder(const QString &applicationSupport) : m_path(applicationSupport + "/Tavirel/Games")
{
    adoptLegacyFolder(applicationSupport + "/Kestrine/Games", m_path);
    QDir().mkpath(m_path);
}

QList<GameRecord> GamesFolder::load() const
{
    const QStringList names =
        QDir(m_path).entryList({"*.json"}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    const qsizetype batchSize = std::max(smallestBatch, names.size() / readerThreads + 1);
    std::vector<std::future<QList<GameRecord>>> batches;
    for (qsizetype first = 0; first < names.size(); first += batchSize)
        batches.push_back(std::async(readRecords, m_path, names.mid(first, batchSize)));

    QList<GameRecord> records;
    for (auto &batch : batches)
        records << batch.get();
    std::ranges::stable_sort(records, std::greater(), &GameRecord::date);
    return records;
}

Result<void> GamesFolder::write(const GameRecord &record) const
{
    return Files::write(fileOf(record.id), encodeRecord(record));
}

void GamesFolder::remove(const QUuid &id) const
{
    QFile::remove(fileOf(id));
}

QString GamesFolder::fileOf(const QUuid &id) const
{
    return m_path + '/' + recordIDText(id) + ".json";
}
