/*
 * Checks how a local engine is named by a key, found on disk and reported as missing. The first
 * test needs nothing but key strings, while the others put files in place, with or without the
 * right to run, and compare the path or the German message that results.
 */
#include "chess/LocalEngine.h"

#include "platform/Files.h"
#include "support/Testing.h"

#include <QFile>
#include <QTemporaryDir>

TEST(LocalEngine, ReadsBackOnlyTheKeysOfOpponentsOnOffer)
{
    for (const LocalEngine engine : LocalEngine::maiaOptions() + LocalEngine::stockfishOptions())
        EXPECT_EQ(LocalEngine::fromKey(engine.key()), engine);
    // Empty parts between the colons and a leading plus sign are tolerated.
    EXPECT_EQ(LocalEngine::fromKey(":maia::+1100:"), LocalEngine::maia(1100));
    EXPECT_EQ(LocalEngine::fromKey("maiarelaxed:2"), LocalEngine::maiaRelaxed(2));
    EXPECT_EQ(LocalEngine::fromKey("stockfishlevel:4"), LocalEngine::stockfishLevel(4));

    // Well-formed numbers that are not on offer fail just like a stray space, a surplus part or a
    // value beyond 32 bits.
    for (const char *key : {"", "analysis", "maia:1200", "stockfish:1400", "stockfishlevel:0", "maiarelaxed:3",
                            "maia: 1500", "maia:1500:x", "maia:99999999999"}) {
        EXPECT_FALSE(LocalEngine::fromKey(key)) << key;
    }
}

TEST(LocalEngine, TakesTheFirstFileThatCanBeRun)
{
    const QTemporaryDir root;
    const QStringList folders{root.filePath("empty"), root.filePath("plain"), root.filePath("first"),
                              root.filePath("second")};
    // The folder "empty" is never created and the file in "plain" cannot be executed, so the
    // search has to pass over both.
    for (const QString &folder : folders.mid(1)) {
        ASSERT_TRUE(Files::write(folder + "/engine", {}));
        if (!folder.endsWith("plain"))
            QFile::setPermissions(folder + "/engine", QFile::ReadOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(LocalEngine::findBinary("engine", folders), root.filePath("first/engine"));
    EXPECT_FALSE(LocalEngine::findBinary("other", folders));
}

TEST(LocalEngine, SaysWhatIsMissing)
{
    if (LocalEngine::findBinary("lc0") || QFile::exists(LocalEngine::maiaWeights(1500)))
        GTEST_SKIP() << "lc0 or a Maia network is installed here";
    const QString readme = Folders::readme();
    EXPECT_EQ(LocalEngine::maia(1500).missing(),
              "lc0 fehlt – wie du es baust und einrichtest, steht unter „Engines“ in " + readme + ".");

    const HelperScript lc0("lc0", "");
    // With just the 1100 network in place, maiaRelaxed(2) is satisfied as well.
    ASSERT_TRUE(Files::write(Folders::applicationSupport() + "/Morvane/maia/maia-1100.pb.gz", {}));
    EXPECT_EQ(LocalEngine::maia(1500).missing(),
              "Maia-Netz 1500 fehlt – wohin es gehört, steht unter „Engines“ in " + readme + ".");
    EXPECT_FALSE(LocalEngine::maia(1100).missing());
    EXPECT_FALSE(LocalEngine::maiaRelaxed(2).missing());
}
