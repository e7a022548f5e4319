// The bridge and its page script in the real web engine, against the loopback site.

#include "online/ChessComBridge.h"
#include "online/views/ChessComLayer.h"
#include "platform/SystemScheduler.h"
#include "platform/linux/SystemWebEngine.h"
#include "support/ChessHelpers.h"
#include "support/Testing.h"
#include "support/fakes/VirtualScheduler.h"
#include "support/servers/ChessComSite.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <list>

using testing::ElementsAre;
using testing::IsEmpty;
using Action = ChessComBridge::Action;
using Side = ChessComBridge::Side;

namespace {

// Joins the real engine and scheduler to a loopback site. Page and site answer in their own time,
// so tests wait for a state with waitUntil() instead of expecting it right after a call. The
// bridge sits behind a pointer so that a test can rebuild it on another scheduler.
struct ChessComPage : testing::Test
{
    // GoogleTest runs this once, before the first fixture and therefore before any SystemWebEngine
    // member is constructed.
    static void SetUpTestSuite() { SystemWebEngine::prepareProcess(); }

    [[nodiscard]] bool open()
    {
        // Merely starts the loading; ready() turns true later, when a snapshot has been taken.
        bridge->page();
        return waitUntil([this] { return bridge->ready(); });
    }

    /// Runs a command of the bridge to its end and gives its error, if any.
    template <typename Command, typename... Arguments>
    QString errorOf(Command command, Arguments... arguments)
    {
        Answer<void> answer;
        const Task task = std::invoke(command, *bridge, arguments..., answer.callback());
        // An empty string means success. A command that never reports yields "no answer", so
        // comparing with "" fails on a timeout too.
        return answer.wait() ? answer.error() : "no answer";
    }

    [[nodiscard]] bool startBotGame(Side side)
    {
        EXPECT_EQ(errorOf(&ChessComBridge::startComputer, "Old Ben", side), "");
        // The command's answer can precede the game's snapshot, so this waits until the page shows
        // the same moves as the site, including an opening move by the bot.
        return waitUntil([this] { return state().url.contains("/game/") && state().sans == site.game().sans; });
    }

    // Returns void because ASSERT_TRUE needs it; a failure leaves this helper, not the calling
    // test. Use each move once per game: contains() would accept an earlier occurrence of the same
    // text at once.
    void play(const QString &moves)
    {
        for (const QString &uci : uciList(moves)) {
            bridge->move(uci);
            ASSERT_TRUE(waitUntil([&] { return site.game().moves.contains(uci) && state().sans == site.game().sans; }))
                << uci.toStdString();
        }
    }

    const ChessComState &state() const { return bridge->state(); }

    // Declaration order matters: the bridge is built from engine and scheduler, so both must come
    // before it.
    ChessComSite site;
    SystemScheduler scheduler;
    SystemWebEngine engine;
    std::unique_ptr<ChessComBridge> bridge = std::make_unique<ChessComBridge>(engine, scheduler);
};

} // namespace

TEST_F(ChessComPage, playsABotAsWhite)
{
    ASSERT_TRUE(open());
    EXPECT_TRUE(state().lobby);
    EXPECT_EQ(state().user, ChessComSite::username);
    EXPECT_TRUE(site.userAgent.endsWith("Safari/605.1.15"));

    // Seven replies to eight white moves: the last move stays unanswered, which gives the 15
    // half-moves expected below. They cover captures, castling on both sides and promotion to a
    // knight.
    site.replies = uciList("d7d5 c7c6 g8f6 e7e6 f8e7 e8g8 a7a6");
    ASSERT_TRUE(startBotGame(Side::white));
    play("e2e4 e4d5 d5c6 g1f3 f1e2 e1g1 c6b7 b7a8n");

    EXPECT_EQ(site.commands.first(), "start?bot=Old-Ben&side=white");
    // Compares the whole state. Fields not named here, such as lobby, over and result, must
    // therefore hold their defaults.
    EXPECT_EQ(state(), (ChessComState{
                           .url = site.root().toString() + "/game/1",
                           .loggedIn = true,
                           .user = ChessComSite::username,
                           .board = true,
                           .mode = "playing",
                           .playingAs = 1,
                           .sans = uciList("e4 d5 exd5 c6 dxc6 Nf6 Nf3 e6 Be2 Be7 O-O O-O cxb7 a6 bxa8=N"),
                           .white = ChessComSite::username,
                           .black = "Old-Ben",
                           .blackElo = "1100",
                       }));
    // The game was played without the page showing a window.
    for (const QWindow *window : QApplication::topLevelWindows())
        EXPECT_FALSE(window->isExposed());
}

TEST_F(ChessComPage, playsABotAsBlackAndResigns)
{
    // The site has White, so d2d4 is played before the first move of play(). Eight replies are
    // used up when b2a1q, the eighth black move, ends the list.
    site.replies = uciList("d2d4 c2c3 g1f3 e2e3 f1e2 e1g1 a2a3 h2h3");
    ASSERT_TRUE(startBotGame(Side::black));
    play("e7e5 e5d4 d4c3 g8f6 f8e7 e8g8 c3b2 b2a1q");
    EXPECT_EQ(state().playingAs, 2);

    EXPECT_EQ(errorOf(&ChessComBridge::action, Action::resign), "");
    // An empty error says that the resignation was carried out on the page; the result follows in
    // a later snapshot.
    ASSERT_TRUE(waitUntil([&] { return state().over; }));
    EXPECT_EQ(state().result, "1-0");
    EXPECT_EQ(state().termination, "Old-Ben won by resignation");
}

TEST_F(ChessComPage, searchesForAnOpponent)
{
    // The page offers no 7+7, and without a game there is no draw button. Both commands fail in
    // the page, so the site hears of neither.
    EXPECT_EQ(errorOf(&ChessComBridge::startOnline, 7, 7, true),
              "Suche auf chess.com konnte nicht gestartet werden (notime).");
    EXPECT_EQ(errorOf(&ChessComBridge::action, Action::draw), "nobutton");
    EXPECT_THAT(site.commands, IsEmpty());

    EXPECT_EQ(errorOf(&ChessComBridge::startOnline, 15, 10, true), "");
    // startOnline() has succeeded once the search is running; the opponent comes with this call,
    // and takes White.
    site.pair(false);
    ASSERT_TRUE(waitUntil([&] { return state().white == "Stranger"; }));
    EXPECT_FALSE(state().lobby);
    EXPECT_EQ(state().whiteClock, "15:00");
    EXPECT_EQ(state().blackClock, "15:00");

    EXPECT_EQ(errorOf(&ChessComBridge::action, Action::draw), "");
    EXPECT_EQ(errorOf(&ChessComBridge::action, Action::abort), "");
    ASSERT_TRUE(waitUntil([&] { return site.commands.size() == 3; }));
    EXPECT_THAT(site.commands, ElementsAre("search?time=15+10&rated=true", "draw", "abort"));
}

TEST_F(ChessComPage, showsThePageOnlyForLoggingIn)
{
    site.needsLogin = true;
    QWidget window;
    window.resize(1100, 720);
    window.show();
    // Taken before the layer exists and compared after the login, since bringing up the web view
    // must not make Qt replace the native window.
    const WId nativeWindow = window.winId();
    auto layer = std::make_unique<ChessComLayer>(*bridge, &window);
    // childAt() gives the innermost visible widget at the centre, or null if there is none, so the
    // view is found as its parent. Checking the class by name needs no web engine header.
    const auto pageInFront = [&] {
        const QWidget *front = window.childAt(window.rect().center());
        return front && front->parent()->inherits("QWebEngineView");
    };
    const auto showsLoginForm = [&] { return pageInFront() && state().url.contains("/login_and_go"); };

    ASSERT_TRUE(waitUntil(showsLoginForm));
    // Closing without logging in must bring back the lobby and uncover the window, still logged
    // out.
    layer->findChild<QPushButton *>()->click();
    ASSERT_TRUE(waitUntil([&] { return state().lobby && !window.childAt(window.rect().center()); }));
    EXPECT_FALSE(state().loggedIn);

    bridge->offerLogin();
    ASSERT_TRUE(waitUntil(showsLoginForm));

    // Nothing outside the page tells when its form takes keys.
    ASSERT_TRUE(waitUntil([&] {
        // The key press is repeated, with up to a second for each try, until the site has counted
        // a login.
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        return waitUntil([&] { return site.logins > 0; }, 1s);
    }));
    ASSERT_TRUE(waitUntil([&] { return state().loggedIn && layer->isHidden(); }));
    EXPECT_EQ(window.winId(), nativeWindow);

    // The page works on when its layer goes, even from the middle of a login.
    bridge->offerLogin();
    ASSERT_TRUE(waitUntil(showsLoginForm));
    layer.reset();
    ASSERT_TRUE(startBotGame(Side::white));
    play("e2e4");
}

TEST_F(ChessComPage, aMoveIsNeverCode)
{
    ASSERT_TRUE(startBotGame(Side::white));

    // Quotes, brackets and a comment sign would break out of a script put together as text and
    // post to /injected. The site must see plain a1a1 instead.
    bridge->move(R"(a1a1'"]); fetch('/injected', {method: 'POST'}); //%1)");
    ASSERT_TRUE(waitUntil([&] { return site.commands.size() > 1; }));
    play("e2e4");

    // The first command is the start of the game, so it is left out.
    EXPECT_THAT(site.commands.sliced(1), ElementsAre("move?uci=a1a1", "move?uci=e2e4"));
}

TEST_F(ChessComPage, aCommandEndsWhenItsDocumentGoes)
{
    ASSERT_TRUE(open());

    // The bots' page has no button for a search, so the script keeps waiting for one.
    Answer<QJsonValue> answer;
    const Task search = bridge->page()->call("__tavirel", "startOnline", {5, 0, false}, answer.callback());
    // Replaces the document while the call is still waiting; the call must end with an error
    // instead of staying open.
    bridge->loadHome();

    ASSERT_TRUE(answer.wait());
    EXPECT_EQ(answer.error(), "Die Seite hat gewechselt");
}

TEST_F(ChessComPage, comesBackFromAnErrorPage)
{
    VirtualScheduler time;
    bridge = std::make_unique<ChessComBridge>(engine, time);
    ASSERT_TRUE(open());

    bridge->page()->load(QUrl("http://127.0.0.1:1/"));
    // The error page sends no snapshot, so the state still shows the lobby; pending work is the
    // sign that the bridge has planned its return.
    ASSERT_TRUE(waitUntil([&] { return time.hasPendingWork(); }));
    EXPECT_TRUE(state().lobby);

    // Makes the return visible: loggedIn can turn false only through a fresh snapshot from the
    // site.
    site.needsLogin = true;
    time.advance(20s);
    EXPECT_TRUE(waitUntil([&] { return !state().loggedIn; }));
}

TEST_F(ChessComPage, comesBackFromACrash)
{
    ASSERT_TRUE(open());
    Answer<QJsonValue> answer;
    const Task search = bridge->page()->call("__tavirel", "startOnline", {5, 0, false}, answer.callback());

    site.needsLogin = true;
    // Chromium ends the page's renderer process at this address. The text of the error is left
    // open, but the waiting call must get one.
    bridge->page()->load(QUrl("chrome://kill"));

    ASSERT_TRUE(answer.wait());
    EXPECT_NE(answer.error(), "");
    EXPECT_TRUE(waitUntil([&] { return !state().loggedIn; }));
}

TEST_F(ChessComPage, followsANewWindowButTakesNoSnapshotFromAnotherSite)
{
    ASSERT_TRUE(open());
    const ChessComState before = state();
    // A second loopback site with the same kind of page but another origin.
    ChessComSite impostor;

    Answer<QJsonValue> opened;
    const Task opening =
        bridge->page()->call("window", "open", {impostor.root().toString() + "/play/online"}, opened.callback());
    ASSERT_TRUE(waitUntil([&] { return !impostor.userAgent.isEmpty(); }));

    // A command that takes longer than a snapshot, sent until the other site has its document. It does run there, but
    // its answer does not count.
    std::list<Answer<QJsonValue>> answers;
    // Holding the Tasks keeps earlier commands running while more are sent. The Answers are in a
    // list because it leaves its elements in place as it grows.
    std::vector<Task> searches;
    ASSERT_TRUE(waitUntil([&] {
        searches.push_back(
            bridge->page()->call("__tavirel", "startOnline", {5, 0, false}, answers.emplace_back().callback()));
        return waitUntil([&] { return !impostor.commands.isEmpty(); }, 200ms);
    }));
    // Ends the commands still waiting on the other site. None may have succeeded, and the state
    // must equal the one from before the new window.
    bridge->loadHome();
    for (const Answer<QJsonValue> &answer : answers) {
        ASSERT_TRUE(answer.wait());
        EXPECT_NE(answer.error(), "");
    }
    EXPECT_EQ(state(), before);
}

TEST_F(ChessComPage, takesNoAnswerFromAnotherSite)
{
    // This page has a command object of its own, which reports whatever it is asked as done. Then it posts a message,
    // which comes the same way as the answer, and after it.
    QStringList heard;
    const HttpServer forger([&](HttpExchange &exchange) {
        heard << exchange.target;
        exchange.respond(200, R"(<script>
            const post = text => document.dispatchEvent(new CustomEvent('tavirel', {detail: text}));
            window.__tavirel = {action: async kind => { setTimeout(() => post('answered ' + kind)); return 'ok'; }};
            fetch('/ready');
            </script>)",
                         "Content-Type: text/html");
    });
    QStringList messages;
    // Opened straight from the engine, without a bridge. Answers count from site's origin alone,
    // while the page is about to load the forger.
    auto page = engine.openPage({.messageEvent = "tavirel",
                                 .onMessage = [&](const QUrl &, const QString &text) { messages << text; },
                                 .answeringOrigin = site.root(),
                                 .onLoadEnded = [] {}});
    ASSERT_TRUE(page);
    (*page)->load(forger.root());
    // The script fetches /ready after setting its command object, so the call below is sure to
    // find it.
    ASSERT_TRUE(waitUntil([&] { return heard.contains("/ready"); }));

    Answer<QJsonValue> resigned;
    const Task resigning = (*page)->call("__tavirel", "action", {"resign"}, resigned.callback());
    ASSERT_TRUE(waitUntil([&] { return messages.contains("answered resign"); }));
    // The message was posted after the forged "ok" was returned, so an empty result here means
    // that the answer was discarded, not that it is late.
    EXPECT_FALSE(resigned.result.has_value());

    (*page)->load(site.root());
    ASSERT_TRUE(resigned.wait());
    EXPECT_EQ(resigned.error(), "Die Seite hat gewechselt");
}

TEST_F(ChessComPage, saysWhenTheModuleIsMissing)
{
    SystemWebEngine withoutModule("/nonexistent");
    ChessComBridge stranded(withoutModule, scheduler);

    EXPECT_EQ(stranded.page(), nullptr);
    // The reason after the colon comes from the system, so only the beginning is compared.
    EXPECT_TRUE(stranded.pageError().startsWith("Das Web-Modul konnte nicht geladen werden: "));
}
