#include "history/GamesFolder.h"

#include "history/RecordFormat.h"
#include "platform/Files.h"

#include <QDir>

namespace {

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
    const QDir folder(m_path);
    RecordDecoder decoder;
    QList<GameRecord> records;
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (!name.endsWith(".json"))
            continue;
        const auto contents = Files::read(folder.filePath(name));
        if (auto record = contents ? decoder.decode(*contents) : std::nullopt)
            records << std::move(*record);
    }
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
