#pragma once

#include "platform/Result.h"

#include <QByteArray>

namespace Files {

Result<QByteArray> read(const QString &path);

/// A text that is compiled into the program, and so is always there.
QString resource(const QString &path);

/// Replaces the file whole or not at all, creating its folder when needed.
Result<void> write(const QString &path, const QByteArray &contents);

} // namespace Files
