/*
 * Checks against a fake keychain that TokenStore keeps a single item, reads it back as text and
 * reports failures in the log without the token.
 */
#include "online/TokenStore.h"

#include "support/Testing.h"
#include "support/fakes/FakeKeychain.h"
#include "support/fakes/VirtualScheduler.h"

using namespace testing;

namespace {

constexpr auto service = "local.morvane.lichess";

struct TokenStoreTest : Test
{
    VirtualScheduler scheduler;
    FakeKeychain keychain{scheduler};
    TokenStore store{keychain};

    std::optional<QString> load()
    {
        // No token has this value, so a callback that did not run cannot pass for an empty answer.
        std::optional<QString> loaded = "no answer";
        const Task task = store.load([&](const std::optional<QString> &token) { loaded = token; });
        scheduler.advance();
        return loaded;
    }
};

} // namespace

TEST_F(TokenStoreTest, KeepsExactlyOneItem)
{
    // An item under another account name is found as well, and the next save replaces it instead
    // of adding a second.
    keychain.items = {{service, "older account", "lip_old"}};
    EXPECT_EQ(load(), "lip_old");

    store.save("lip_first");
    store.save("lip_größer");
    EXPECT_THAT(keychain.items, ElementsAre(FakeKeychain::Item{service, "token", "lip_größer"}));
    EXPECT_EQ(load(), "lip_größer");

    store.remove();
    EXPECT_EQ(load(), std::nullopt);
}

TEST_F(TokenStoreTest, AnItemThatIsNoTextIsNoToken)
{
    // The byte 0xff occurs in no valid UTF-8.
    keychain.items = {{service, "token", "lip_\xff"}};
    EXPECT_EQ(load(), std::nullopt);
}

TEST_F(TokenStoreTest, FailedChangesAreLoggedWithoutTheToken)
{
    const SystemLogSpy log;
    keychain.failure = Error{"locked"};
    store.save("lip_secret");

    EXPECT_EQ(load(), std::nullopt);
    // A save deletes the old item first, so one failed save gives two lines. The failed load adds
    // none.
    EXPECT_THAT(log.lines, ElementsAre("Tavirel: Lichess-Token konnte nicht gelöscht werden: locked",
                                       "Tavirel: Lichess-Token konnte nicht gespeichert werden: locked"));
}
