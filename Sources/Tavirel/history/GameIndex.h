#pragma once

#include "history/GameSummary.h"
#include "platform/FileStamps.h"
#include "platform/Result.h"

#include <QList>

/// The summaries of the records as they were when the games folder was last read, each with the stamp of its file, so
/// that the next start need open only the files that have changed since. It is kept apart from the records and is
/// worked out from them again whenever it does not match them.
///
/// Years of games make an index of tens of megabytes, so it is read and written a part at a time, never held whole.
namespace GameIndex {

/// Raised whenever what is kept of a game changes, so that an index of an earlier version is worked out anew.
constexpr quint32 formatVersion = 3;

struct Entry
{
    FileStamp stamp; ///< of the record's file; without a name for the file that is named by the game's id
    GameSummary game;
};

/// Where the index of that games folder is kept below the cache folder.
QString fileFor(const QString &cacheFolder, const QString &gamesFolder);

/// Hands on each entry in the order it was written, as it is read. False if the index is missing, damaged, of another
/// version or of another folder: what `take` has had of it then does not count.
bool read(const QString &indexFile, const QString &gamesFolder, const std::function<void(Entry &&)> &take);

/// The games in their order, newest first as the history keeps them, which spares the next reading the sorting; each
/// with the stamp of its file that `stampOf` gives for its place in the list.
Result<void> write(const QString &indexFile, const QString &gamesFolder, const QList<GameSummary> &games,
                   const std::function<FileStamp(qsizetype)> &stampOf);

} // namespace GameIndex
