#pragma once

#include "history/GameSummary.h"
#include "platform/Result.h"

#include <QHash>

#include <stop_token>

/// The games on disk: one file for each record, named by its id. Only regular files in the folder count as records,
/// or links to such files in the same folder; nothing is read or written through a link that leads elsewhere.
class GamesFolder
{
public:
    /// No real game comes near this: a hundred thousand moves make a record of 13 MB.
    static constexpr qint64 largestRecord = qint64(64) << 20;

    /// Takes over the folder of an earlier version, or creates one. If neither works, every write will say why.
    explicit GamesFolder(const QString &applicationSupport);

    const QString &path() const { return m_path; }

    /// What a look through the folder has found so far.
    struct Batch
    {
        QList<GameSummary> games; ///< all found so far, newest first
        // Of the games that are new since the last batch:
        QList<QUuid> unanalysed;          ///< those that lack evaluations
        QMultiHash<QUuid, QString> files; ///< of those whose file is not named by their id, as a copy's can be
        QStringList skipped; ///< a line for the log for each file that was passed over although it may be a game
        bool isLast = false;
    };

    /// Finds the games, from the files that have changed since the index of the last scan and from that index for the
    /// others, and keeps the index up to date. Passes them on in batches, so that a slow first reading can be shown as
    /// it goes; the next only once `isTaken` says that the one before has been taken, since each holds all the games
    /// so far. A file that cannot be read as a record is passed over and left as it is; only temporary files of
    /// writes that were cut off before `startedAt` are removed.
    ///
    /// Shares nothing with the folder object, so that it can run on a thread of its own.
    static void scan(const std::stop_token &stop, const QString &folder, const QString &indexFile,
                     const QDateTime &startedAt, const std::function<void(Batch)> &deliver,
                     const std::function<bool()> &isTaken);

    /// From the file named by the id, or else from the first of `files` in the folder that holds it. Nothing if the
    /// files are gone, damaged or are not that game's any more.
    std::optional<GameRecord> read(const QUuid &id, const QStringList &files = {}) const;

    Result<void> write(const GameRecord &record) const;

    /// Removes the game's file and the copies of it, named in the folder. Succeeds also if there was no file.
    Result<void> remove(const QUuid &id, const QStringList &copies = {}) const;

    QString fileOf(const QUuid &id) const;

private:
    QString m_path;
};
