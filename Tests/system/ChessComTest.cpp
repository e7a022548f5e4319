// The whole road from the pieces on the board to the clicks on the site, through the real program.

#include "support/ChessHelpers.h"
#include "support/programs/AtTable.h"
#include "support/servers/ChessComSite.h"

#include <QFile>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// Linux lists a process's mapped files in this place, libraries included. The process asked about
// is the program's, not the test's.
bool hasLoadedWebEngine(const RunningApp &app)
{
    QFile maps(QString("/proc/%1/maps").arg(app.processId()));
    EXPECT_TRUE(maps.open(QFile::ReadOnly));
    return maps.readAll().contains("libQt6WebEngine");
}

// Plays a short game as White, in which the site ignores the first move and accepts it when
// repeated. Site and table are declared before the program and so outlive it.
TEST(ChessCom, PlaysABotFromTheBoardWithTheEngineLoadedOnlyForThat)
{
    ChessComSite site;
    SimulatedTable table;
    RunningApp app(atTable(table, {.settings = {{"announceMoves", false}}}));
    ASSERT_TRUE(waitUntil([&] { return table.boardReporting(); }));
    ASSERT_TRUE(app.shows("Training starten"));
    // Has to be checked before the click on chess.com, since the library stays loaded once the
    // page has been shown.
    EXPECT_FALSE(hasLoadedWebEngine(app));

    ASSERT_TRUE(app.click("chess.com"));
    ASSERT_TRUE(app.shows(ChessComSite::username));
    EXPECT_TRUE(hasLoadedWebEngine(app));
    ASSERT_TRUE(app.click("Partie starten"));
    ASSERT_TRUE(app.shows("Du bist am Zug"));
    ASSERT_TRUE(app.shows("Laura (1100)"));

    site.ignoresMoves = true;
    table.play(ChessPosition::start(), "e2e4");
    ASSERT_TRUE(app.shows("chess.com hat den Zug nicht übernommen"));
    // The command did reach the site, so the message comes from the missing effect and not from a
    // lost click.
    ASSERT_TRUE(waitUntil([&] { return site.commands.contains("move?uci=e2e4"); }));
    // The player takes the move back. Only with the pieces as the site has them does the game go
    // on.
    table.setUp(ChessPosition::start().grid());
    ASSERT_TRUE(app.shows("Du bist am Zug"));

    site.ignoresMoves = false;
    site.replies = {"g8f6"};
    table.play(ChessPosition::start(), "e2e4");
    ASSERT_TRUE(app.shows("Gegner zieht Sf6"));
    // The opponent's move is lit by its two squares until the player carries it out on the board.
    ASSERT_TRUE(waitUntil([&] { return table.lit() == squares("f6 g8"); }));
    table.play(positionAfter("e2e4"), "g8f6");
    ASSERT_TRUE(app.shows("Du bist am Zug"));

    ASSERT_TRUE(app.click("Aufgeben"));
    ASSERT_TRUE(app.shows("Schwarz gewinnt (Aufgabe)"));
    // The repeated e2e4 is sent anew, while carrying out the opponent's g8f6 sends nothing.
    EXPECT_THAT(site.commands, ElementsAre("start?bot=Laura&side=white", "move?uci=e2e4", "move?uci=e2e4", "resign"));
}

TEST(ChessCom, TheLoginOutlastsTheRun)
{
    ChessComSite site;
    site.needsLogin = true;
    // Starts right in the section, where the login opens by itself.
    RunningApp app({.settings = {{"section", "chesscom"}}});

    ASSERT_TRUE(app.click("Schließen"));
    ASSERT_TRUE(app.hides("Bei chess.com anmelden"));
    ASSERT_TRUE(app.shows("Nicht angemeldet"));

    // The window may go from under the page.
    ASSERT_TRUE(app.click("Anmelden"));
    ASSERT_TRUE(app.shows("Bei chess.com anmelden"));
    ASSERT_TRUE(app.closeWindow());
    ASSERT_TRUE(app.startSecondProcess());
    ASSERT_TRUE(app.shows("Bei chess.com anmelden"));

    // Nothing outside the page tells when its form takes keys.
    const auto hasLoggedIn = [&] { return site.logins > 0; };
    // Return is pressed again and again, each time with a second for the site to count a login.
    ASSERT_TRUE(waitUntil([&] { return app.press("Return") && waitUntil(hasLoggedIn, 1s); }));
    ASSERT_TRUE(app.shows(ChessComSite::username));
    ASSERT_TRUE(app.hides("Bei chess.com anmelden"));

    ASSERT_TRUE(app.quit());
    app.start();
    // The test has not changed the site, which still wants a login, so the name can only come from
    // what the first run stored.
    ASSERT_TRUE(app.shows(ChessComSite::username));
}

} // namespace
