/*
 * Checks that session settings survive a restart and that unusable stored text falls back to the
 * defaults. Both tests go through one preferences file in a temporary folder, from which a new
 * settings object is loaded.
 */
#include "session/SessionTest.h"

namespace {

struct Settings : testing::Test
{
    // Each call builds new settings over the same preferences, which is what a restart amounts to.
    SessionSettings load() { return {&owner, prefs, {}}; }

    QTemporaryDir folder;
    // Must stay below the folder, since members are initialised in order and this one needs its
    // path.
    Prefs prefs{folder.filePath("settings")};
    Observable owner;
};

} // namespace

TEST_F(Settings, ComeBackAfterARestart)
{
    SessionSettings first = load();
    first.localEngine.set(LocalEngine::maiaRelaxed(2));
    first.localTime.set({15, 10});
    first.retryThreshold.set(MoveGrade::best);
    first.chessComMode.set(ChessComMode::online);
    first.clockMySide.set(DGTClock::Side::left);
    EXPECT_EQ(prefs.text("localTime"), "15+10");

    const SessionSettings second = load();
    EXPECT_EQ(second.localEngine(), LocalEngine::maiaRelaxed(2));
    EXPECT_EQ(second.localTime(), (TimeControl{15, 10}));
    EXPECT_EQ(second.retryThreshold(), MoveGrade::best);
    EXPECT_EQ(second.chessComMode(), ChessComMode::online);
    EXPECT_EQ(second.clockMySide(), DGTClock::Side::left);
}

TEST_F(Settings, UnusableValuesGiveTheDefaults)
{
    // Every value is written to all five keys, so each has to be unusable for every one of them.
    for (const QString value : {"", "abc", "5", "-1", "20+0", "+5", "analysis"}) {
        for (const char *key : {"localEngine", "localTime", "retryThreshold", "chessComMode", "clockMySide"})
            prefs.set(key, value);

        const SessionSettings settings = load();
        EXPECT_EQ(settings.localEngine(), LocalEngine::maia(1500));
        EXPECT_EQ(settings.localTime(), TimeControl());
        EXPECT_EQ(settings.retryThreshold(), MoveGrade::mistake);
        EXPECT_EQ(settings.chessComMode(), ChessComMode::computer);
        EXPECT_FALSE(settings.clockMySide());
    }
}
