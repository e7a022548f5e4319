/*
 * Saves, reads and removes the token through TokenStore and SystemKeychain, with a keyring of the
 * test's own that works, is locked or is frozen, and once with none. The fixture's store and its
 * read() share one keychain, so a read() also waits for the saves queued before it. storedToken()
 * goes through a second keychain instead, which knows nothing of the first.
 */
#include "online/TokenStore.h"
#include "platform/linux/SystemKeychain.h"
#include "support/Testing.h"
#include "support/programs/PrivateKeyring.h"

using namespace testing;

namespace {

constexpr auto service = "local.morvane.lichess";

/// What the next run of the program would find.
std::optional<QString> storedToken()
{
    SystemKeychain keychain;
    // The outer optional tells that the callback has come, the inner one whether there was a
    // token; with a single one, "no token" would look like "no answer yet".
    std::optional<std::optional<QString>> answer;
    const Task task = TokenStore(keychain).load([&](const std::optional<QString> &token) { answer.emplace(token); });
    EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
    return answer.value_or(std::nullopt);
}

struct KeychainTest : Test
{
    SystemLogSpy log;
    SystemKeychain keychain;
    TokenStore store{keychain};

    /// Its answer comes after those of all earlier operations.
    std::optional<QByteArray> read(const QString &name = service)
    {
        Answer<std::optional<QByteArray>> answer;
        const Task task = keychain.read(name, answer.callback());
        EXPECT_TRUE(answer.wait());
        // A failed read and a missing entry both become nullopt; the tests tell them apart by the
        // log.
        return answer.error().isEmpty() ? answer.value() : std::nullopt;
    }

    void add(const QString &name, const QString &account, const QByteArray &secret)
    {
        // The Task is discarded at once. That has to silence the callback but not stop the write,
        // which the later reads prove.
        std::ignore = keychain.add(name, account, secret, [](Result<void>) { ADD_FAILURE() << "task was dropped"; });
    }
};

} // namespace

TEST_F(KeychainTest, TheTokenRoundTrips)
{
    const PrivateKeyring keyring;
    EXPECT_EQ(storedToken(), std::nullopt);

    add("another program", "token", "not ours");
    add(service, "older account", "lip_old");
    EXPECT_EQ(read(), "lip_old");

    store.save("lip_first");
    store.save("lip_größer♞");
    EXPECT_EQ(read(), "lip_größer♞");
    EXPECT_EQ(storedToken(), "lip_größer♞");

    // Removing must clear the entry of a foreign account too, and the second remove() finds
    // nothing, which must not be logged.
    add(service, "third account", "lip_third");
    store.remove();
    store.remove();
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_EQ(read("another program"), "not ours");
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(KeychainTest, WithoutASecretServiceEveryChangeIsLoggedAsFailed)
{
    store.save("lip_secret");
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_EQ(log.lines.size(), 2);
    EXPECT_THAT(log.lines.filter("lip_secret"), IsEmpty());
}

TEST_F(KeychainTest, ALockedKeyringFailsRatherThanPretends)
{
    PrivateKeyring keyring;
    store.save("lip_first");
    ASSERT_EQ(read(), "lip_first");
    keyring.lock();

    store.save("lip_second");
    EXPECT_EQ(read(), std::nullopt);
    // A single save() gives both lines, one for the old entry and one for the new.
    EXPECT_EQ(log.lines.filter("nicht gelöscht").size(), 1);
    EXPECT_EQ(log.lines.filter("nicht gespeichert").size(), 1);
}

TEST_F(KeychainTest, AFrozenKeyringHoldsUpNeitherCallsNorDestruction)
{
    PrivateKeyring keyring;
    keyring.freeze();
    Answer<void> answer;
    auto shortLived = std::make_unique<SystemKeychain>();
    const Task task = shortLived->add(service, "token", "lip_late", answer.callback());
    shortLived.reset();

    // The write can only succeed if both calls above returned before it timed out.
    keyring.thaw();
    EXPECT_TRUE(waitUntil([] { return storedToken() == "lip_late"; }));
    EXPECT_FALSE(answer.result);
}
