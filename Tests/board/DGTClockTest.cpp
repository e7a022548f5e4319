/*
 * Drives the chess clock client through a simulated gateway and checks the commands it writes, the
 * callbacks it makes and the states it passes through. The adapter must be on before a gateway is
 * looked for, and a link alone is not enough: commands flow only after the gateway reports that it
 * has reached the clock. From then on the client remembers what it last sent and leaves out
 * repetitions, so the steps within a test build on one another.
 */
#include "board/DGTClock.h"

#include "support/Testing.h"
#include "support/rigs/ClockRig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Power = BluetoothCentral::State;
using State = DGTClock::State;
using enum DGTClock::Side;

// Log lines and callbacks go into one list, errors marked with "! ", so that a test can check
// their order relative to each other.
struct DGTClockTest : testing::Test
{
    DGTClockTest()
    {
        clock.log = [this](const QString &text, bool error) { heard.append(error ? "! " + text : text); };
        clock.onReady = [this] { heard.append("ready"); };
        clock.onLever = [this](DGTClock::Side side) { heard.append(side == left ? "left" : "right"); };
    }

    /// Log lines and callbacks since the last call.
    QStringList takeHeard() { return std::exchange(heard, {}); }

    void connect()
    {
        gateway.connect();
        takeHeard();
    }

    // The order of these members matters: central refers into gateway, and clock is constructed on
    // central.
    ClockRig gateway;
    FakeCentral &central = gateway.central;
    DGTClock clock{central};
    QStringList heard;
};

} // namespace

TEST_F(DGTClockTest, IsConnectedOnlyOnceTheGatewayHasReachedTheClock)
{
    EXPECT_EQ(clock.statusText(), "Bluetooth aus");
    central.setState(Power::poweredOn);
    EXPECT_EQ(clock.statusText(), "Nicht verbunden");

    central.bringInReach(ClockRig::peripheral());
    gateway.sendEvent(R"({"type":"connectionStatus","data":{"configured":false}})");
    // Requests made before the clock is reached are dropped, not queued: no command appears now,
    // and after readiness only the later show is sent.
    clock.show(1000, 1000, left);
    clock.stop();
    EXPECT_EQ(clock.statusText(), "Verbinde …");
    EXPECT_FALSE(central.isScanning());
    EXPECT_THAT(gateway.takeCommands(), IsEmpty());

    gateway.reportReady();
    // A repeated report calls onReady again but does not log a second time.
    gateway.reportReady();
    EXPECT_EQ(clock.statusText(), "Verbunden");
    EXPECT_THAT(takeHeard(),
                ElementsAre("Schachuhr gefunden: DGT3000-Gateway", "! Schachuhr: Gateway hat keine Verbindung zur Uhr",
                            "Schachuhr bereit", "ready", "ready"));

    clock.show(1000, 1000, left);
    EXPECT_THAT(gateway.takeCommands(), ElementsAre("endDisplay", "setTime 0:00:01 0:00:01", "run down -"));
}

TEST_F(DGTClockTest, TakesTheFirstDeviceThatAdvertisesAsAGateway)
{
    central.setState(Power::poweredOn);
    const QUuid id = QUuid::createUuid();
    // The advertised name takes precedence over the device's own, and case matters: "dgt3000"
    // fails, and "Radio" hides a fitting "DGT3000". "DGT3000-1" fits although the log then names
    // the device ESP32. The last one would fit as well, but a gateway has already been chosen.
    emit central.discovered({id, "dgt3000"}, {}, -50);
    emit central.discovered({id, "DGT3000"}, "Radio", -50);
    emit central.discovered({id, {}}, {}, -50);
    emit central.discovered({id, "ESP32"}, "DGT3000-1", -50);
    emit central.discovered({id, "DGT3000-2"}, {}, -50);
    EXPECT_THAT(takeHeard(), ElementsAre("Schachuhr gefunden: ESP32"));
}

TEST_F(DGTClockTest, CommandsAreCompactJSONNumberedAcrossLinks)
{
    // Without a link this stop uses up no number, so the first command written is u1.
    clock.stop();
    connect();
    // 3,723,000 ms is 1:02:03 and 300,000 ms is 0:05:00. The times are set with both modes 0; the
    // run command that follows starts the right side.
    clock.show(3'723'000, 300'000, right);
    gateway.switchOff();
    connect();
    clock.stop();

    QByteArrayList messages;
    for (const FakeCentral::Write &write : central.writes) {
        EXPECT_EQ(write.characteristic, QUuid("73822f6e-edcd-44bb-974b-93ee97cb0002"));
        EXPECT_EQ(write.mode, BluetoothCentral::WriteMode::withResponse);
        messages.append(write.value);
    }
    // Compared byte for byte, so spacing and the alphabetical order of the keys count. The last
    // stop is u4 because the numbering goes on after a reconnect.
    EXPECT_THAT(messages, ElementsAre(R"({"command":"endDisplay","id":"u1"})",
                                      R"({"command":"setTime","id":"u2","params":{)"
                                      R"("leftHours":1,"leftMinutes":2,"leftMode":0,"leftSeconds":3,)"
                                      R"("rightHours":0,"rightMinutes":5,"rightMode":0,"rightSeconds":0}})",
                                      R"({"command":"run","id":"u3","params":{"leftMode":0,"rightMode":1}})",
                                      R"({"command":"stop","id":"u4"})"));
}

TEST_F(DGTClockTest, ShowsWholeSecondsAndSendsOnlyChanges)
{
    const struct
    {
        qint64 leftMs, rightMs;
        std::optional<DGTClock::Side> running;
        // Milliseconds are cut off, so 300,400 and 300,999 both remain 0:05:00 and send nothing. A
        // change of side sends the times again even if they look the same. 36,000,000 ms is ten
        // hours and is limited to 9:59:59. -999 ms counts as zero seconds, but -2000 ms is a new
        // value and is sent, although it too is shown as 0:00:00.
        QStringList commands;
    } steps[] = {
        {300'000, 300'000, left, {"endDisplay", "setTime 0:05:00 0:05:00", "run down -"}},
        {300'400, 300'999, left, {}},
        {300'400, 300'999, right, {"setTime 0:05:00 0:05:00", "run - down"}},
        {500, 36'000'000, {}, {"setTime 0:00:00 9:59:59"}},
        {-999, 36'000'000, {}, {}},
        {-2000, 36'000'000, {}, {"setTime 0:00:00 9:59:59"}},
    };
    connect();
    for (const auto &[leftMs, rightMs, running, commands] : steps) {
        clock.show(leftMs, rightMs, running);
        EXPECT_EQ(gateway.takeCommands(), commands) << leftMs << " " << rightMs;
    }
}

TEST_F(DGTClockTest, CountsUpAndAlwaysSendsAReset)
{
    // A reset is sent even when the clock already stands at zero, whereas an unchanged state
    // without one sends nothing. Changing sides while counting up sends no time, since that would
    // overwrite what the clock has counted.
    const std::tuple<std::optional<DGTClock::Side>, bool, QStringList> steps[] = {
        {std::nullopt, true, {"endDisplay", "setTime 0:00:00 0:00:00", "stop"}},
        {std::nullopt, true, {"setTime 0:00:00 0:00:00", "stop"}},
        {std::nullopt, false, QStringList()},
        {left, false, {"run up -"}},
        {right, false, {"run - up"}},
    };
    connect();
    for (const auto &[running, reset, commands] : steps) {
        clock.countUp(running, reset);
        EXPECT_EQ(gateway.takeCommands(), commands);
    }

    // The same side runs as before, but downwards, so this must not be mistaken for a repetition.
    clock.show(0, 0, right);
    EXPECT_THAT(gateway.takeCommands(), ElementsAre("setTime 0:00:00 0:00:00", "run - down"));
}

TEST_F(DGTClockTest, SendsTheDisplayInFullWhenTheClockMayShowSomethingElse)
{
    const std::function<void()> causes[] = {
        [this] { clock.stop(); },
        [this] { gateway.reportReady(); },
        [this] { gateway.sendEvent(R"({"type":"command_response","status":"error"})"); },
    };
    connect();
    // Gives the client a display to remember; without it the first request in the loop would be
    // new anyway.
    clock.countUp(left, false);
    for (const auto &cause : causes) {
        cause();
        // Discards what the cause itself has sent, such as the stop command.
        gateway.takeCommands();
        clock.countUp(left, false);
        EXPECT_THAT(gateway.takeCommands(), ElementsAre("endDisplay", "run up -"));
    }
}

TEST_F(DGTClockTest, UnderstandsItsEventsAndIgnoresTheRest)
{
    // A missing isRepeat counts as a first press. Values of the wrong type are treated as absent:
    // the string "true" is not a confirmed connection, and the number 7 is no message, so the
    // general text appears. Only the outer status of a response counts. Broken, empty or
    // excessively nested input is passed over, and none of these events ends the connection.
    const std::pair<QByteArray, QString> events[] = {
        {R"({"type":"buttonEvent","data":{"button":"lever_left","isRepeat":false}})", "left"},
        {R"({"type":"buttonEvent","data":{"button":"lever_right"}})", "right"},
        {R"({"type":"buttonEvent","data":{"button":"lever_right","isRepeat":true}})", ""},
        {R"({"type":"buttonEvent","data":{"button":"plus"}})", ""},
        {R"({"type":"buttonEvent","data":"lever_left"})", ""},
        {R"({"type":"connectionStatus","data":{"configured":"true"}})",
         "! Schachuhr: Gateway hat keine Verbindung zur Uhr"},
        {R"({"type":"command_response","status":"error","data":{"errorMessage":"I2C"}})",
         "! Schachuhr: Befehl abgelehnt (I2C)"},
        {R"({"type":"command_response","status":"error"})", "! Schachuhr: Befehl abgelehnt (?)"},
        {R"({"type":"command_response","status":"success","data":{"status":"error"}})", ""},
        {R"({"type":"error","data":{"errorMessage":"I2C"}})", "! Schachuhr: I2C"},
        {R"({"type":"error","data":{"errorMessage":7}})", "! Schachuhr: Fehler"},
        {R"({"type":"timeUpdate"})", ""},
        {R"({"type":["error"]})", ""},
        {R"([{"type":"error"}])", ""},
        {R"({"type":"err)", ""},
        {"", ""},
        {"\xFF\xFE", ""},
        {QByteArray(100'000, '['), ""},
    };
    connect();
    for (const auto &[event, expected] : events) {
        gateway.sendEvent(event);
        EXPECT_EQ(takeHeard().join('\n'), expected) << event.left(80).toStdString();
        EXPECT_EQ(clock.state(), State::connected);
    }
}

TEST_F(DGTClockTest, SearchesAgainAfterEveryLoss)
{
    connect();
    gateway.switchOff();
    EXPECT_EQ(clock.state(), State::searching);

    // Announced but not in reach, so the attempt is still open when the failure is reported.
    emit central.discovered(ClockRig::peripheral().identity, {}, -50);
    emit central.connectFailed(Error{"refused"});
    EXPECT_EQ(clock.state(), State::searching);
    EXPECT_TRUE(central.isScanning());
    EXPECT_THAT(takeHeard(), ElementsAre("Schachuhr getrennt", "Schachuhr gefunden: DGT3000-Gateway",
                                         "! Schachuhr: Verbindung fehlgeschlagen"));
}

TEST_F(DGTClockTest, ComesBackAfterTheAdapterWasOff)
{
    connect();
    central.setState(Power::poweredOff);
    EXPECT_EQ(clock.state(), State::off);
    central.setState(Power::poweredOn);
    gateway.reportReady();
    EXPECT_EQ(clock.state(), State::connected);
}

TEST_F(DGTClockTest, ARequestFromBeforeTheAdapterWasOffDoesNotConnectUnnoticed)
{
    central.setState(Power::poweredOn);
    emit central.discovered(ClockRig::peripheral().identity, {}, -50);
    central.setState(Power::poweredOff);
    central.setState(Power::poweredOn);

    // The device was only announced before, so that request never completed. Now that a link can
    // come about, the state has to follow it instead of remaining at searching.
    central.bringInReach(ClockRig::peripheral());
    EXPECT_EQ(clock.state(), State::connecting);
    EXPECT_FALSE(central.isScanning());
}

TEST(DGTClock, NeedsNoCallbacks)
{
    ClockRig gateway;
    // log, onReady and onLever stay unset, while connecting, the lever and the error would each
    // use at least one of them.
    DGTClock clock(gateway.central);
    gateway.connect();
    gateway.pressLever(left);
    gateway.sendEvent(R"({"type":"error"})");
    EXPECT_TRUE(clock.isConnected());
}
