#pragma once

#include "history/GameSummary.h"
#include "platform/FileStamps.h"
#include "platform/Result.h"

#include <QList>

/// The summaries of the records as they were when the games folder was last read, each with the stamp of its file, so
/// that the next start need open only the files that have changed since. It is kept apart from the records and is
/// worked out from them again whenever it does not match them.
namespace GameIndex {

/// Raised whenever what is kept of a game changes, so that an index of an earlier version is worked out anew.
constexpr quint32 formatVersion = 2;

struct Entry
{
    FileStamp stamp; ///< of the record's file, under its name in the folder
    GameSummary game;
};

/// Where the index of that games folder is kept below the cache folder.
QString fileFor(const QString &cacheFolder, const QString &gamesFolder);

/// Sorted by file name. Empty if the index is missing, damaged, of another version or of another folder.
QList<Entry> read(const QString &indexFile, const QString &gamesFolder);

/// Best sorted by file name, which spares the next reading the sorting.
Result<void> write(const QString &indexFile, const QString &gamesFolder, const QList<Entry> &entries);

} // namespace GameIndex
