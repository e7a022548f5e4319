/*
 * Checks that looking for installed engines asks a Stockfish for its Elo range once per program
 * found, and that a missing engine is reported as of the last look. Engine processes are fakes
 * that send a fixed greeting, and time is virtual, but the search for programs sees the real
 * machine, so each test skips itself where that would spoil it.
 */
#include "session/InstalledEngines.h"

#include "support/Testing.h"
#include "support/fakes/FakeEngines.h"
#include "support/fakes/VirtualScheduler.h"

using namespace std::chrono_literals;

namespace {

struct InstalledEnginesTest : testing::Test
{
    InstalledEnginesTest() { engines.greeting = {"option name UCI_Elo type spin default 1350 min 1350 max 2850"}; }

    /// Looks, and lets the engine answer.
    void look()
    {
        // The look does not wait for the reply, so virtual time has to advance before the range
        // can be read.
        installed.look();
        scheduler.advance(1s);
    }

    // Gives 0 while no range is known.
    int maximum() const { return installed.stockfishRange().value_or(UCIOutput::EloRange{0, 0}).max; }

    VirtualScheduler scheduler;
    FakeEngines engines{scheduler};
    InstalledEngines installed{engines, scheduler};
};

} // namespace

TEST_F(InstalledEnginesTest, AsksEachStockfishOnceAndLetsItGo)
{
    if (!LocalEngine::findBinary("stockfish"))
        GTEST_SKIP() << "no Stockfish is installed here";
    EXPECT_FALSE(installed.stockfishRange());
    EXPECT_EQ(engines.launchCount, 0) << "nothing is asked before the first look";

    look();
    EXPECT_EQ(maximum(), 2850);
    look();
    EXPECT_EQ(engines.launchCount, 1);
    EXPECT_EQ(engines.runningCount(), 0);

    // Another program in its place is asked again, and its answer replaces the first.
    engines.greeting = {"option name UCI_Elo type spin default 1320 min 1320 max 3190"};
    {
        // The script stands in for Stockfish just inside this block. The launches add up as 1 for
        // the first program, 0 for the repeated look, 1 for the script and 1 when the first
        // program is back.
        const HelperScript other("stockfish", "");
        look();
        EXPECT_EQ(maximum(), 3190);
    }
    look();
    EXPECT_EQ(engines.launchCount, 3);
}

TEST_F(InstalledEnginesTest, WhatIsMissingIsWhatTheLastLookFound)
{
    if (LocalEngine::maia(1100).program())
        GTEST_SKIP() << "an lc0 is installed here";
    const QString lc0Missing = LocalEngine::maia(1100).missing().value_or("");
    EXPECT_EQ(installed.missing(LocalEngine::maia(1100)), lc0Missing);

    int changes = 0;
    QObject::connect(&installed, &Observable::changed, [&changes] { ++changes; });
    // Installing alone changes no answer; the next look does.
    const MaiaInstallation maia("", {});
    EXPECT_EQ(installed.missing(LocalEngine::maia(1100)), lc0Missing) << "until it looks again";
    installed.look();
    EXPECT_FALSE(installed.missing(LocalEngine::maia(1100)));
    EXPECT_FALSE(installed.missing(LocalEngine::maiaRelaxed(1)));
    EXPECT_GE(changes, 1);
}
