#pragma once

#include "history/GameRecord.h"
#include "platform/Result.h"

/// The games on disk: one file for each record, named by its id.
class GamesFolder
{
public:
    /// Takes over the folder of an earlier version, or creates one. If neither works, every write will say why.
    explicit GamesFolder(const QString &applicationSupport);

    const QString &path() const { return m_path; }

    /// Newest first. A file that cannot be read is passed over and left as it is.
    QList<GameRecord> load() const;

    Result<void> write(const GameRecord &record) const;
    void remove(const QUuid &id) const;

private:
    QString fileOf(const QUuid &id) const;

    QString m_path;
};
