// How ./run starts a program beside the simulator.

#include "platform/Files.h"
#include "platform/Folders.h"
#include "support/Testing.h"
#include "support/programs/SimulatedTable.h"

#include <QDir>
#include <QProcess>
#include <QSettings>

using namespace testing;

namespace {

constexpr int patienceMs = 60'000;

struct Outcome
{
    int exitCode = 0;
    QStringList lines;
};

QString inProject(const QString &path)
{
    return QDir(PROJECT_ROOT).filePath(path);
}

/// Returns once nothing that was started is left to write to the pipe.
Outcome runToTheEnd(const QStringList &command)
{
    QProcess process;
    // The pipe to cat ends only when the last process holding it has closed it, so a background
    // process left over would run into the timeout. With pipefail, a script that exits with 7
    // gives 7 and not the 0 of cat. The word "bash" after the script becomes $0; without it, "$@"
    // would lack the command's first word.
    process.start("bash", QStringList{"-o", "pipefail", "-c", R"("$@" 2>&1 | cat)", "bash"} + command);
    EXPECT_TRUE(process.waitForFinished(patienceMs));
    return {process.exitCode(), QString::fromUtf8(process.readAll()).split('\n', Qt::SkipEmptyParts)};
}

Outcome launch(const QString &script)
{
    return runToTheEnd({inProject("Tools/simulator/launch"), "Simulating", "sh", "-c", script});
}

} // namespace

TEST(Launch, WithoutADisplayRunSaysSoInOneLine)
{
    // A platform set for the tests themselves would be inherited by run, so it is taken out of the
    // environment.
    const Outcome outcome = runToTheEnd({"env", "-u", "QT_QPA_PLATFORM", inProject("run")});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.lines, ElementsAre(Property(&QString::toStdString, HasSubstr("needs a display"))));
}

TEST(Launch, TheProgramSeesTheSimulatorAndAllEndsWithIt)
{
    // The loop waits until the simulated BlueZ answers. If the two bus addresses differ, test ends
    // the script with 1, so 7 stands for both conditions.
    const Outcome outcome = launch(R"(
        until dbus-send --system --print-reply --dest=org.bluez / org.freedesktop.DBus.ObjectManager.GetManagedObjects
        do sleep 0.1; done >/dev/null 2>&1
        test "$DBUS_SESSION_BUS_ADDRESS" = "$DBUS_SYSTEM_BUS_ADDRESS" && exit 7)");
    EXPECT_EQ(outcome.exitCode, 7);
}

TEST(Launch, TheUsersOwnFilesAreNeverWrittenButARealLc0GetsTheirNetworks)
{
    const QString network = "/Morvane/maia/maia-1500.pb.gz";
    ASSERT_TRUE(Files::write(Folders::applicationSupport() + network, "real network\n"));
    const QString script = R"(touch "$XDG_CONFIG_HOME/setting" "$XDG_DATA_HOME/game"; cat "$XDG_DATA_HOME")" + network;

    // The helper lc0 exists only while the lambda runs, so the launch between the two others does
    // without it.
    const auto launchWithLc0 = [&] {
        const HelperScript lc0("lc0", "");
        return launch(script);
    };
    EXPECT_THAT(launchWithLc0().lines, Contains("real network"));
    // The exit code is that of cat, the script's last command: the network must be readable here
    // too.
    EXPECT_EQ(launch(script).exitCode, 0);
    EXPECT_THAT(launchWithLc0().lines, Contains("real network"));

    EXPECT_FALSE(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/setting"));
    EXPECT_FALSE(QFile::exists(Folders::applicationSupport() + "/game"));
}

TEST(Launch, TheSimulatedBoardIsTheSavedBoardOfTheSimulatorsProfile)
{
    const QString settingsFile = Folders::applicationSupport() + "/Tavirel-Simulator/config/Tavirel/Tavirel.conf";
    // Opens the file anew for each key, and so reads what the latest launch left there.
    const auto saved = [&](const QString &key) { return QSettings(settingsFile, QSettings::IniFormat).value(key); };
    const QString board = SimulatedTable::boardID().toString(QUuid::WithoutBraces);
    const QString readBack = R"(cat "$XDG_CONFIG_HOME/Tavirel/Tavirel.conf")";

    // A new profile, one whose board was forgotten, and one that holds other settings.
    for (const QByteArray &before : {QByteArray(), QByteArray("[General]\nboardID=\n"),
                                     QByteArray("[General]\nlanguage=en\n[Lichess]\nname=x\n")}) {
        // The empty case writes nothing and relies on being the first, since each launch leaves a
        // settings file behind.
        if (!before.isEmpty()) {
            ASSERT_TRUE(Files::write(settingsFile, before));
        }
        EXPECT_EQ(launch(readBack).exitCode, 0);
        EXPECT_EQ(saved("boardID").toString(), board) << before.constData();
        EXPECT_EQ(saved("boardName").toString(), SimulatedTable::boardName());
        if (before.contains("language")) {
            EXPECT_EQ(saved("language").toString(), "en");
            EXPECT_EQ(saved("Lichess/name").toString(), "x");
        }
    }
}
