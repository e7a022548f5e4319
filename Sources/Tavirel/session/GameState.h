#pragma once

#include "platform/Scheduler.h"

#include <QStringList>

#include <optional>

class QJsonObject;

/// The one form in which every platform reports its game, in the vocabulary of the Lichess Board API.
struct GameState
{
    QStringList moves;             ///< all of them, in UCI
    std::optional<QString> status; ///< "started", "mate", "resign", …; without one the old status stays
    std::optional<QString> winner; ///< "white" or "black"

    /// Without a time the old one stays; zero on both sides means no clock.
    std::optional<Scheduler::Duration> wtime;
    std::optional<Scheduler::Duration> btime;

    bool wdraw = false;
    bool bdraw = false;

    /// From a game stream. A value of the wrong type counts as absent.
    static GameState fromLichess(const QJsonObject &object);
};

/// "white" or "black".
inline QString sideName(bool white)
{
    return white ? "white" : "black";
}
