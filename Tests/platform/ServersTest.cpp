/*
 * Checks how the two server addresses are read from environment variables, which addresses are
 * accepted, how origins are compared and how a request URL is built from separate path segments.
 * ScopedVariable overrides a variable for one scope, so each case reads its address afresh.
 */
#include "platform/Servers.h"

#include "support/TestProfile.h"
#include "support/Testing.h"

TEST(Servers, TheRealOnesAreTheDefaultButOutOfTheTestsReach)
{
    EXPECT_EQ(Servers::lichess().host(), "localhost");
    EXPECT_EQ(Servers::chessCom().host(), "localhost");

    const ScopedVariable lichess("TAVIREL_LICHESS_URL", "");
    const ScopedVariable chessCom("TAVIREL_CHESSCOM_URL", "");
    EXPECT_EQ(Servers::lichess(), QUrl("https://lichess.org"));
    EXPECT_EQ(Servers::chessCom(), QUrl("https://www.chess.com"));
}

TEST(Servers, AcceptsPlainHttpOnlyOnThisMachine)
{
    // Has to exist before the loop: the last four values are refused and fall back to the default
    // address, and they account for the four lines expected at the end.
    const SystemLogSpy log;
    const std::pair<const char *, const char *> cases[] = {
        {"https://lichess.example:8443/", "https://lichess.example:8443"},
        {"http://127.0.0.1:4711/path?query", "http://127.0.0.1:4711"},
        {"http://localhost:4711", "http://localhost:4711"},
        {"http://[::1]:4711", "http://[::1]:4711"},
        {"http://lichess.example", "https://lichess.org"},
        {"http://127.0.0.1.example", "https://lichess.org"},
        {"http://127.0.0.1@lichess.example", "https://lichess.org"},
        {"file:///etc", "https://lichess.org"},
    };
    for (const auto &[value, root] : cases) {
        const ScopedVariable variable("TAVIREL_LICHESS_URL", value);
        EXPECT_EQ(Servers::lichess().toString(), root) << value;
    }
    EXPECT_EQ(log.lines.size(), 4);
}

TEST(Servers, OriginIsSchemeHostAndPort)
{
    const QUrl root("https://www.chess.com");
    EXPECT_TRUE(Servers::sameOrigin(root, QUrl("https://WWW.chess.com:443/play?x#y")));
    for (const char *other : {"http://www.chess.com", "https://www.chess.com:444", "https://www.chess.com.example",
                              "https://www.chess.com@example.org", "file:///www.chess.com", ""})
        EXPECT_FALSE(Servers::sameOrigin(root, QUrl(other))) << other;
    EXPECT_FALSE(Servers::sameOrigin(QUrl("about:blank"), QUrl("about:blank")));
}

TEST(Servers, EachValueStaysOnePathSegment)
{
    const QUrl root("https://lichess.org");
    const Result<QUrl> url = Servers::url(root, {"api", "../x/y", "a b?c#d", "%2e%2e", "ü\\"});
    ASSERT_TRUE(url);
    EXPECT_EQ(url->toEncoded(), "https://lichess.org/api/..%2Fx%2Fy/a%20b%3Fc%23d/%252e%252e/%C3%BC%5C");

    // Escaping cannot help with these: a dot segment still counts as one when written as %2e, so
    // the whole URL is refused.
    for (const char *refused : {"", ".", ".."})
        EXPECT_FALSE(Servers::url(root, {"api", refused, "cancel"})) << refused;
}
