#pragma once

#include <QList>
#include <QString>

/// What the file system says of one entry of a folder, without opening it. Together the numbers change whenever the
/// file is written, replaced or put back from elsewhere, even with its old modification time.
struct FileStamp
{
    enum class Type { regular, link, other };

    QString name;
    Type type = Type::other;
    qint64 size = 0;
    qint64 modified = 0; ///< nanoseconds since the epoch
    qint64 changed = 0;  ///< of the entry itself: renames and restores set it too
    quint64 inode = 0;

    bool operator==(const FileStamp &) const = default;
};
// A folder can hold hundreds of thousands, whose list then grows without copying them.
Q_DECLARE_TYPEINFO(FileStamp, Q_RELOCATABLE_TYPE);

namespace Files {

/// The entries of a folder, links not followed, in no particular order. Empty if it cannot be read.
QList<FileStamp> stampsIn(const QString &folder);

/// Of one path, links not followed; the name is left empty. Nothing if there is no such entry.
std::optional<FileStamp> stampOf(const QString &path);

} // namespace Files
