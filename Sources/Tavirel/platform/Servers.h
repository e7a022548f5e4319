#pragma once

#include "platform/Result.h"

#include <QStringList>
#include <QUrl>

/// Where the chess servers are, and how outside text safely becomes part of an address.
namespace Servers {

/// The roots: scheme, host and port, no path. TAVIREL_LICHESS_URL and TAVIREL_CHESSCOM_URL replace them with an https
/// address, or with a plain http one on this machine; any other value is logged and ignored.
QUrl lichess();
QUrl chessCom();

/// Whether scheme, host and port agree. An address without a host belongs to no origin.
bool sameOrigin(const QUrl &one, const QUrl &other);

/// The address below `root` whose path has exactly these segments, whatever characters they hold. Fails for an empty
/// segment, "." and "..", which would lead somewhere else however they are encoded.
Result<QUrl> url(const QUrl &root, const QStringList &segments);

/// The page of a game on Lichess; nothing for an id that url() refuses.
std::optional<QUrl> lichessGame(const QString &id);

} // namespace Servers
