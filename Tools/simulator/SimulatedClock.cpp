/*
 * Plays a clock that takes JSON commands and reports JSON events. Each face holds a time and a
 * mode as of the last accepted command, and the current time is worked out from m_sinceCommand
 * whenever it is asked for. Faces and timer therefore have to change together. A write goes
 * through execute, is answered with its id, and then changed is emitted.
 */
#include "SimulatedClock.h"

#include <QJsonDocument>

using namespace std::chrono;

namespace {

constexpr char gatewayService[] = "73822f6e-edcd-44bb-974b-93ee97cb0000";
constexpr char commands[] = "73822f6e-edcd-44bb-974b-93ee97cb0002";
constexpr char events[] = "73822f6e-edcd-44bb-974b-93ee97cb0003";

QString nameOf(SimulatedClock::Side side)
{
    return side == SimulatedClock::left ? "left" : "right";
}

std::optional<int> numberUpTo(int limit, const QJsonValue &value)
{
    // A missing value or one that is not a whole number becomes -1 and fails the range check.
    const int number = value.toInt(-1);
    return number >= 0 && number <= limit ? std::optional(number) : std::nullopt;
}

// One bad field spoils the whole time. Hours 1, minutes 30 and seconds 0 give 5,400,000 ms.
std::optional<milliseconds> timeIn(const QJsonObject &parameters, const QString &side)
{
    const auto h = numberUpTo(9, parameters[side + "Hours"]);
    const auto m = numberUpTo(59, parameters[side + "Minutes"]);
    const auto s = numberUpTo(59, parameters[side + "Seconds"]);
    if (!h || !m || !s)
        return std::nullopt;
    return hours(*h) + minutes(*m) + seconds(*s);
}

} // namespace

SimulatedClock::SimulatedClock()
    : Peripheral({
        .address = "C0:FF:EE:00:00:02",
        .name = "DGT3000-Gateway",
        .services = {{gatewayService, {{commands, {"write"}}, {events, {"notify"}}}}},
    })
{
    m_sinceCommand.start();
}

// A digit changes once a whole second has gone by, whichever way it counts.
seconds SimulatedClock::shown(Side side) const
{
    // After 0.3 seconds, a countdown from 10 is at 9.7 and still shows 10, while a count up from 0
    // still shows 0.
    return mode(side) == countingDown ? ceil<seconds>(time(side)) : floor<seconds>(time(side));
}

void SimulatedClock::pressLever(Side side)
{
    m_leverDown = side;
    report({{"type", "buttonEvent"}, {"data", QJsonObject{{"button", "lever_" + nameOf(side)}, {"isRepeat", false}}}});
    emit changed();
}

void SimulatedClock::notifyRaw(const QByteArray &message)
{
    emit notified(events, message);
}

void SimulatedClock::handleSubscription(const QString &)
{
    report({{"type", "connectionStatus"}, {"data", QJsonObject{{"connected", true}, {"configured", true}}}});
}

void SimulatedClock::handleWrite(const QByteArray &value)
{
    // Bytes that are no JSON object give an empty one. Its empty command is refused, so the sender
    // still gets an error reply.
    const QJsonObject message = QJsonDocument::fromJson(value).object();
    QJsonObject response{{"type", "command_response"}, {"id", message["id"]}, {"status", "success"}};
    if (!execute(message["command"].toString(), message["params"].toObject())) {
        response["status"] = "error";
        response["data"] = QJsonObject{{"errorMessage", "Invalid command"}};
    }
    report(response);
    emit changed();
}

void SimulatedClock::reset()
{
    // The lever is left alone and keeps its position through a change of power.
    m_faces = {};
}

milliseconds SimulatedClock::time(Side side) const
{
    const Face &face = m_faces[side];
    const milliseconds elapsed(face.mode == stopped ? 0 : m_sinceCommand.elapsed());
    // A countdown stays at zero once it gets there, and its mode remains countingDown.
    return face.mode == countingDown ? std::max(face.time - elapsed, 0ms) : face.time + elapsed;
}

/// Returns whether the command was a valid one. Any other changes nothing.
bool SimulatedClock::execute(const QString &command, const QJsonObject &parameters)
{
    if (command == "endDisplay")
        return true;
    if (command != "setTime" && command != "run" && command != "stop")
        return false;

    // Both faces are built aside, so a bad right side cannot leave the left one changed.
    std::array<Face, 2> faces;
    for (const Side side : {left, right}) {
        // run and stop carry on from the current time: 3 seconds into a countdown from 10, the new
        // face starts at 7.
        const auto newTime = command == "setTime" ? timeIn(parameters, nameOf(side)) : time(side);
        const auto newMode = command == "stop" ? stopped : numberUpTo(countingUp, parameters[nameOf(side) + "Mode"]);
        if (!newTime || !newMode)
            return false;
        faces[side] = {*newTime, static_cast<Mode>(*newMode)};
    }
    m_faces = faces;
    // Without this restart the 3 seconds already taken off would be taken off again, leaving 4.
    m_sinceCommand.start();
    return true;
}

void SimulatedClock::report(const QJsonObject &event)
{
    notifyRaw(QJsonDocument(event).toJson(QJsonDocument::Compact));
}
