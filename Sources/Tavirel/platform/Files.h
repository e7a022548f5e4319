#pragma once

#include "platform/Result.h"

#include <QByteArray>

namespace Files {

Result<QByteArray> read(const QString &path);

/// Replaces the file whole or not at all, creating its folder when needed.
Result<void> write(const QString &path, const QByteArray &contents);

} // namespace Files
