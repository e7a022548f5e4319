/*
 * Runs a ChessComBridge against a fake web engine and a virtual clock, so loads, script calls and
 * time limits are checked without a browser or real waiting. The tests play the site's part: they
 * post snapshots, end loads and answer calls on the fake page, then read the bridge's state, the
 * page's recorded loads and calls, and the Answer a command reported to. Start commands wait for
 * the load to end or for 20 seconds, while moves and actions go to the page at once.
 */
#include "online/ChessComBridge.h"

#include "support/Testing.h"
#include "support/fakes/FakeWebPage.h"
#include "support/fakes/VirtualScheduler.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto home = "https://localhost:1/play/computer";
constexpr auto login = "https://localhost:1/login_and_go?returnUrl=https://localhost:1/play/computer";

struct ChessComBridgeTest : testing::Test
{
    // Asking the bridge first makes it open the page, without which engine.page would have nothing
    // to dereference. Repeated calls reuse the same page.
    FakeWebPage &page()
    {
        bridge.page();
        return *engine.page;
    }

    // The Task must be held for as long as the command is to run; overwriting it drops the
    // command.
    Task startAgainst(const QString &bot)
    {
        return bridge.startComputer(bot, ChessComBridge::Side::black, answer.callback());
    }

    VirtualScheduler scheduler;
    FakeWebEngine engine;
    ChessComBridge bridge{engine, scheduler};
    Answer<void> answer;
};

} // namespace

TEST_F(ChessComBridgeTest, opensOnePageOnFirstUse)
{
    EXPECT_EQ(engine.attempts, 0);

    bridge.move("e7e8q");
    bridge.page();

    EXPECT_EQ(engine.attempts, 1);
    EXPECT_THAT(page().loads, ElementsAre(home));
    // No load has ended yet: a move is passed on at once, unlike a start.
    EXPECT_THAT(page().calls, ElementsAre(R"(move("e7e8q"))"));

    // move() takes no callback, so its failure shows up in the log alone.
    const SystemLogSpy log;
    page().fail("TypeError");
    EXPECT_THAT(log.lines, ElementsAre("Tavirel: chess.com-Zug fehlgeschlagen: TypeError"));
}

TEST_F(ChessComBridgeTest, reportsEachChangedSnapshotOnce)
{
    QStringList users;
    bridge.onState = [&](const ChessComState &state) {
        EXPECT_EQ(state, bridge.state());
        users << state.user;
    };

    // Valid JSON from the right origin, but an array instead of an object, so it does not make the
    // bridge ready.
    page().setup.onMessage(QUrl(home), "[1]");
    EXPECT_FALSE(bridge.ready());
    for (const char *user : {"a", "a", "b"})
        page().post({.url = home, .loggedIn = true, .user = user});

    EXPECT_TRUE(bridge.ready());
    EXPECT_THAT(users, ElementsAre("a", "b"));
}

TEST_F(ChessComBridgeTest, trustsOnlyTheSitesOwnOrigin)
{
    // Near misses of the origin: a longer host name, another scheme, a missing port, and
    // localhost:1 as mere user information before the @.
    for (const char *foreign : {"https://localhost.example.org:1", "http://localhost:1", "https://localhost",
                                "https://localhost:1@example.org", "file:///etc/passwd", "null", ""}) {
        page().post({.url = foreign, .loggedIn = true});
        // The body claims a site address but its sender is foreign, so the state keeps the address
        // posted just before.
        page().setup.onMessage(QUrl(foreign), R"({"url": "https://localhost:1/game/1", "loggedIn": true})");
        EXPECT_EQ(bridge.state().url, foreign);
        EXPECT_EQ(bridge.pageAddress(), std::nullopt) << foreign;
    }
    page().post({.url = "https://localhost:1/game/1", .loggedIn = true});
    EXPECT_EQ(bridge.pageAddress(), QUrl("https://localhost:1/game/1"));
}

TEST_F(ChessComBridgeTest, offersTheLoginByItselfOnlyOnce)
{
    page().post({.url = login});
    page().post({.url = "https://localhost:1/register"});
    EXPECT_FALSE(bridge.showPage());

    // Logged out on the home page, the bridge offers the login unasked. After closePage() the same
    // situation brings no second offer, so login stands once between the two home loads.
    page().post({.url = home});
    EXPECT_TRUE(bridge.showPage());

    bridge.closePage();
    page().post({.url = home, .lobby = true});
    EXPECT_FALSE(bridge.showPage());
    EXPECT_THAT(page().loads, ElementsAre(home, login, home));
}

TEST_F(ChessComBridgeTest, hidesThePageOnLoggingIn)
{
    bridge.offerLogin();
    page().post({.url = login});
    EXPECT_TRUE(bridge.showPage());

    page().post({.url = home, .loggedIn = true});
    EXPECT_FALSE(bridge.showPage());
}

TEST_F(ChessComBridgeTest, closingKeepsOnlyALoggedInPlayPage)
{
    page().post({.url = "https://localhost:1/play/online", .loggedIn = true});
    bridge.closePage();
    EXPECT_THAT(page().loads, ElementsAre(home));

    // Logged in or not, /news is no play page, so closing loads home again; /play/online above was
    // left as it was.
    page().post({.url = "https://localhost:1/news", .loggedIn = true});
    bridge.closePage();
    EXPECT_THAT(page().loads, ElementsAre(home, home));
}

TEST_F(ChessComBridgeTest, startsABotOnceItsPageHasLoaded)
{
    const Task start = startAgainst("Old Ben");
    EXPECT_EQ(page().loads.last(), "https://localhost:1/play/computer/Old-Ben-BOT");
    EXPECT_THAT(page().calls, IsEmpty());

    page().finishLoad();
    EXPECT_THAT(page().calls, ElementsAre("startComputer(2,null,0)"));

    page().answer("nostart");
    EXPECT_EQ(answer.error(), "Partie gegen Old Ben konnte auf chess.com nicht gestartet werden (nostart).");
}

TEST_F(ChessComBridgeTest, aBotsNameIsOnePathSegment)
{
    // Slash, ?, = and # are percent-encoded, and % itself becomes %25, so "%1" ends up as "%251"
    // and the name cannot add a path segment, query or fragment.
    Task start = startAgainst("../../logout?a=%1#");
    EXPECT_EQ(page().loads.last(), "https://localhost:1/play/computer/..%2F..%2Flogout%3Fa%3D%251%23-BOT");

    page().loads.clear();
    start = startAgainst("..");
    // The refusal comes through the scheduler, not from inside startComputer(), so there is no
    // result before advance().
    EXPECT_FALSE(answer.result);
    scheduler.advance();
    EXPECT_TRUE(answer.error().startsWith("Partie gegen .. konnte"));
    EXPECT_THAT(page().loads, IsEmpty());
}

TEST_F(ChessComBridgeTest, neverWaitsForEver)
{
    const Task search = bridge.startOnline(10, 5, true, answer.callback());
    // This load never ends. At exactly 20 s the command is sent anyway, and 60 s without an answer
    // then end it with an error.
    scheduler.advance(19'999ms);
    EXPECT_THAT(page().calls, IsEmpty());
    scheduler.advance(1ms);
    EXPECT_THAT(page().calls, ElementsAre("startOnline(10,5,true)"));

    scheduler.advance(60s);
    EXPECT_EQ(answer.error(), "Suche auf chess.com konnte nicht gestartet werden (Die Seite antwortet nicht).");
}

TEST_F(ChessComBridgeTest, aDroppedStartLeavesNothingBehind)
{
    Task start = startAgainst("Laura");
    scheduler.advance(19s);
    start = bridge.startOnline(3, 0, false, answer.callback());
    // The clock now stands at 21 s. The first start would have been sent at 20 s, and the second,
    // begun at 19 s, is not due before 39 s.
    scheduler.advance(2s);
    EXPECT_THAT(page().calls, IsEmpty());

    page().finishLoad();
    EXPECT_THAT(page().calls, ElementsAre("startOnline(3,0,false)"));
    start.cancel();
    page().answer("ok");
    EXPECT_FALSE(answer.result);
}

TEST_F(ChessComBridgeTest, anActionSucceedsOnlyOnOk)
{
    // The JSON value true is not the string "ok" and is reported as "?", while other strings pass
    // through as the error.
    const std::pair<QJsonValue, QString> answers[] = {{"nobutton", "nobutton"}, {true, "?"}, {"ok", ""}};
    for (const auto &[value, error] : answers) {
        const Task action = bridge.action(ChessComBridge::Action::draw, answer.callback());
        page().answer(value);
        EXPECT_EQ(answer.error(), error);
    }
    EXPECT_EQ(page().calls.last(), R"(action("draw"))");
    EXPECT_THAT(page().loads, ElementsAre(home));
}

TEST_F(ChessComBridgeTest, triesAgainUntilTheSiteHasAnsweredOnce)
{
    page().finishLoad();
    scheduler.advance(20s);
    EXPECT_THAT(page().loads, ElementsAre(home, home));

    page().finishLoad();
    page().post({.url = home, .loggedIn = true});
    page().finishLoad();
    EXPECT_FALSE(scheduler.hasPendingWork());
}

TEST_F(ChessComBridgeTest, findsBackToTheGameFromAnotherSiteButLeavesALoginAlone)
{
    const QString game = "https://localhost:1/game/1";
    page().post({.url = game, .loggedIn = true});
    // Foreign messages arrive every second, yet the return is due within 20 s: were the wait
    // restarted by each, the game would not be loaded by the end of the loop.
    for (int second = 0; second < 20; ++second) {
        page().setup.onMessage(QUrl("https://example.org"), "{}");
        scheduler.advance(1s);
    }
    EXPECT_THAT(page().loads, ElementsAre(home, game));

    bridge.offerLogin();
    page().setup.onMessage(QUrl("https://example.org"), "{}");
    scheduler.advance(1min);
    EXPECT_EQ(page().loads.last(), login);
}

TEST_F(ChessComBridgeTest, withoutAnEngineEveryCommandSaysWhy)
{
    // Must be set before the first use, as the failed attempt is not repeated: pageError() still
    // leaves attempts at 1.
    engine.failure = "kein Modul";

    const Task start = startAgainst("Laura");
    EXPECT_FALSE(answer.result);
    scheduler.advance();

    EXPECT_EQ(answer.error(), "Partie gegen Laura konnte auf chess.com nicht gestartet werden (kein Modul).");
    EXPECT_EQ(bridge.pageError(), "kein Modul");
    EXPECT_EQ(engine.attempts, 1);
}
