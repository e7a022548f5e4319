#pragma once

#include <QJsonObject>

#include <functional>

/// One attempt at a command. The test repeats a command for as long as something stands in its way.
struct Outcome
{
    QString obstacle; ///< why it cannot be done at this moment; empty if it can
    QJsonValue value;
    std::function<void()> action; ///< to be run at once
};

/// The request names the "command", and holds its arguments.
Outcome prepare(const QJsonObject &request);
