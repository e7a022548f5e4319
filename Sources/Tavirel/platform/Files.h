#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>

#include <memory>

struct FileStamp;

namespace Files {

/// Far more than any file of the program's own holds.
constexpr qint64 largestFile = qint64(64) << 20;

/// The whole of a regular file no larger than `largest`. Never waits: anything else in its place, such as a pipe or a
/// link to a device, is refused, and so is a file that claims to be small but is not.
Result<QByteArray> read(const QString &path, qint64 largest = largestFile);

/// The same file as `read` would give, refused for the same reasons, but open to be read a part at a time: for a file
/// too large to be held whole.
Result<std::unique_ptr<QFile>> open(const QString &path, qint64 largest = largestFile);

/// Whether there is an entry of any kind at the path, links not followed.
bool exists(const QString &path);

/// A text that is compiled into the program, and so is always there.
QString resource(const QString &path);

/// Replaces the file whole or not at all, creating its folder when needed. A link in its place is replaced, never
/// followed: it may lead to a file of the user's. Once it has succeeded, the new contents and the name that points to
/// them are on the disk, so that a power cut right after it loses nothing. Fails with the cause in the user's words.
Result<void> write(const QString &path, const QByteArray &contents);

/// The same for contents too large to be held whole, which `nextPart` gives a part at a time until it gives an empty
/// one.
Result<void> writeInParts(const QString &path, const std::function<QByteArray()> &nextPart);

/// Succeeds also if there was nothing to remove. A link is removed, not what it leads to.
Result<void> remove(const QString &path);

/// Moves what is at the path, a link itself rather than what it leads to, to a free name beside it that says it could
/// not be read, and logs that. Gives the new name.
Result<QString> setAside(const QString &path, const QString &why);

/// The name of the file that a replacement was writing when it was cut off before `before`, if `entry` is what it
/// leaves beside it. The one rule for every file the program writes.
std::optional<QString> leftoverOf(const FileStamp &entry, const QDateTime &before);

/// Removes one such leftover, and logs it.
void removeLeftover(const QString &path);

/// Removes what replacements of the file that were cut off before `before` left beside it.
void removeLeftovers(const QString &path, const QDateTime &before);

} // namespace Files
