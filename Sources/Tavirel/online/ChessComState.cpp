/*
 * Converts what the page script sends, JSON snapshots and clock texts, into typed values. Nothing
 * is kept between calls, and unusable input yields no value instead of an exception.
 */
#include "online/ChessComState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

QStringList texts(const QJsonArray &values)
{
    QStringList list;
    for (const QJsonValue value : values) {
        // One bad entry discards the whole list: skipping it would leave a gap in the moves and
        // make the later ones wrong.
        if (!value.isString())
            return {};
        list << value.toString();
    }
    return list;
}

} // namespace

std::optional<ChessComState> ChessComState::fromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Covers malformed JSON too, for which Qt returns a null document.
    if (!document.isObject())
        return {};

    const QJsonObject page = document.object();
    return ChessComState{
        .url = page["url"].toString(),
        .loggedIn = page["loggedIn"].toBool(),
        .lobby = page["lobby"].toBool(),
        .user = page["user"].toString(),
        .board = page["board"].toBool(),
        .mode = page["mode"].toString(),
        .playingAs = page["playingAs"].toInt(),
        .sans = texts(page["sans"].toArray()),
        .startFen = page["startFen"].toString(),
        .over = page["over"].toBool(),
        .result = page["result"].toString("*"),
        .white = page["white"].toString(),
        .black = page["black"].toString(),
        .whiteElo = page["whiteElo"].toString(),
        .blackElo = page["blackElo"].toString(),
        .termination = page["termination"].toString(),
        .whiteClock = page["whiteClock"].toString(),
        .blackClock = page["blackClock"].toString(),
    };
}

std::optional<qint64> ChessComState::millis(const QString &clock)
{
    const QStringList pieces = clock.split(':', Qt::SkipEmptyParts);
    if (pieces.isEmpty() || pieces.size() > 3)
        return {};

    double seconds = 0;
    for (const QString &piece : pieces) {
        bool isNumber = false;
        // Each further piece shifts the sum by a factor of 60: "1:02:03" goes 1, 62, 3723 seconds
        // and gives 3723000 ms.
        seconds = seconds * 60 + piece.toDouble(&isNumber);
        if (!isNumber)
            return {};
    }

    // Converting a double outside the target's range is undefined, so the check precedes the cast.
    // 2^63 is exact as a double but one too large for qint64, hence `>=` above and `<` below.
    constexpr double int64Limit = 0x1p63;
    const double milliseconds = seconds * 1000;
    if (!std::isfinite(milliseconds) || milliseconds < -int64Limit || milliseconds >= int64Limit)
        return {};
    return static_cast<qint64>(milliseconds);
}
