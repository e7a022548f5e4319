/*
 * Reads a Lichess game state field by field, so that a missing or mistyped value leaves the others
 * usable.
 */
#include "session/GameState.h"

#include <QJsonObject>

#include <limits>

namespace {

/// What Lichess sends as both times of a game without a clock.
constexpr qint64 unlimitedTime = std::numeric_limits<qint32>::max();

std::optional<QString> textOf(const QJsonValue &value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<Scheduler::Duration> timeOf(const QJsonValue &value)
{
    // Marks text, fractions and missing values, for which toInteger() returns its default.
    constexpr qint64 notAnInteger = std::numeric_limits<qint64>::min();
    const qint64 milliseconds = value.toInteger(notAnInteger);
    if (milliseconds == notAnInteger)
        return std::nullopt;
    // 2147483647 becomes 0, while 180000 stays three minutes.
    return Scheduler::Duration(milliseconds == unlimitedTime ? 0 : milliseconds);
}

} // namespace

GameState GameState::fromLichess(const QJsonObject &object)
{
    // Without SkipEmptyParts, an empty text would give one empty move instead of none.
    return {
        .moves = object["moves"].toString().split(' ', Qt::SkipEmptyParts),
        .status = textOf(object["status"]),
        .winner = textOf(object["winner"]),
        .wtime = timeOf(object["wtime"]),
        .btime = timeOf(object["btime"]),
        .wdraw = object["wdraw"].toBool(),
        .bdraw = object["bdraw"].toBool(),
    };
}
