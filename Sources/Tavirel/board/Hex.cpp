/*
 * Turns bytes and UUIDs into upper-case hex text and reads typed hex back, where one bad piece
 * rejects the whole input.
 */
#include "board/Hex.h"

#include <QRegularExpression>

QString Hex::string(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString Hex::string(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QByteArray> Hex::parse(const QString &text)
{
    static const QRegularExpression separator(R"([ ,;\[\]()\n\t])");
    // A single digit is a byte of its own, so 1 gives 01; 210100 gives three bytes, while 123
    // fails.
    static const QRegularExpression digitOrPairs(R"(\A(?:0x)?([0-9a-f]|(?:[0-9a-f]{2})++)\z)");

    QByteArray bytes;
    for (const QString &piece : text.toLower().split(separator, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = digitOrPairs.match(piece);
        if (!match.hasMatch())
            return std::nullopt;
        bytes += QByteArray::fromHex(match.captured(1).toLatin1());
    }
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}
