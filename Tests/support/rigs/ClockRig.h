#pragma once

#include "board/DGTClock.h"
#include "support/fakes/FakeCentral.h"

/// The clock's gateway, for a DGTClock that was given `central`.
class ClockRig
{
public:
    FakeCentral central;

    static FakePeripheral peripheral();

    /// Switches Bluetooth and the gateway on, through to its report that the clock is ready.
    void connect();
    void switchOff() { central.takeOutOfReach(); }

    void sendEvent(const QByteArray &json) { central.notify(DGTClock::eventChar, json); }
    void reportReady();
    void pressLever(DGTClock::Side side);

    /// The commands written since the last call, left side first: "endDisplay", "setTime 0:05:00 0:04:58",
    /// "run down -", "run - up", "stop".
    QStringList takeCommands();
};
