/*
 * Plays the clock's gateway over a FakeCentral: events go to the DGTClock as JSON notifications,
 * and the JSON commands it writes come back from takeCommands() as short texts that a test can
 * compare.
 */
#include "support/rigs/ClockRig.h"

#include <QJsonDocument>
#include <QTime>

namespace {

QString timeOf(const QJsonObject &params, const QString &side)
{
    // A missing part becomes -1, which makes the QTime invalid and its text empty, so an
    // incomplete message cannot pass for 0:00:00.
    const auto part = [&](const char *unit) { return params[side + unit].toInt(-1); };
    return QTime(part("Hours"), part("Minutes"), part("Seconds")).toString("H:mm:ss");
}

QString modeOf(const QJsonObject &params, const QString &side)
{
    return QStringList{"-", "down", "up"}.value(params[side + "Mode"].toInt(-1));
}

QString describe(const QJsonObject &message)
{
    const QString command = message["command"].toString();
    const QJsonObject params = message["params"].toObject();
    if (params.isEmpty())
        return command;
    // Any command with parameters other than setTime is read as modes: "run" with leftMode 1 and
    // rightMode 0 gives "run down -".
    const auto value = command == "setTime" ? timeOf : modeOf;
    return QStringList{command, value(params, "left"), value(params, "right")}.join(' ');
}

} // namespace

FakePeripheral ClockRig::peripheral()
{
    return {
        .identity = {QUuid("00000000-0000-0000-0000-c0ffee000002"), "DGT3000-Gateway"},
        .services = {{DGTClock::service,
                      {{DGTClock::commandChar, BluetoothCharacteristic::write},
                       {DGTClock::eventChar, BluetoothCharacteristic::notify}}}},
    };
}

void ClockRig::connect()
{
    if (central.state() != BluetoothCentral::State::poweredOn)
        central.setState(BluetoothCentral::State::poweredOn);
    central.bringInReach(peripheral());
    reportReady();
}

void ClockRig::reportReady()
{
    sendEvent(R"({"type":"connectionStatus","data":{"configured":true}})");
}

void ClockRig::pressLever(DGTClock::Side side)
{
    const QByteArray button = side == DGTClock::Side::left ? "lever_left" : "lever_right";
    sendEvent(R"({"type":"buttonEvent","data":{"isRepeat":false,"button":")" + button + R"("}})");
}

QStringList ClockRig::takeCommands()
{
    QStringList commands;
    // Emptying the list means that a command is returned once; a call before an action discards
    // what came earlier.
    for (const FakeCentral::Write &write : std::exchange(central.writes, {}))
        commands.append(describe(QJsonDocument::fromJson(write.value).object()));
    return commands;
}
