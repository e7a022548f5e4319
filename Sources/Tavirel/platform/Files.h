#pragma once

#include "platform/Result.h"

#include <QByteArray>

namespace Files {

Result<QByteArray> read(const QString &path);

/// A text that is compiled into the program, and so is always there.
QString resource(const QString &path);

/// Replaces the file whole or not at all, creating its folder when needed. Once it has succeeded, the new contents
/// and the name that points to them are on the disk, so that a power cut right after it loses nothing.
Result<void> write(const QString &path, const QByteArray &contents);

/// Puts on the disk what was written to the file and its place in the folder, for a file that another writer replaced.
Result<void> sync(const QString &path);

/// Removes what a replacement of the file that was cut off left beside it. Run it before anything writes the file.
void removeLeftovers(const QString &path);

} // namespace Files
