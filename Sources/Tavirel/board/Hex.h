#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <optional>

/// Bytes as the developer log writes them and the console reads them.
namespace Hex {

/// "0A FF"
QString string(const QByteArray &bytes);

/// In upper case, with hyphens and without braces.
QString string(const QUuid &uuid);

/// Takes what people paste: "21 01 00", "0x29,0x01,0x00", "[21; 1; 0]" or "210100". Never gives an empty result.
std::optional<QByteArray> parse(const QString &text);

} // namespace Hex
