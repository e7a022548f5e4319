/*
 * Drives the whole program against a Lichess server and a board that both belong to the test. The
 * player's moves start on the table and are awaited in the server's game; the opponent's start on
 * the server, are awaited on the LEDs and are then made on the table. Faults such as refusals and
 * rate limits are set on the server before the step that is to meet them. The login tests need no
 * board and look at the keyring and at the profile's files instead.
 */
#include "platform/Files.h"
#include "support/ChessHelpers.h"
#include "support/programs/AtTable.h"
#include "support/programs/PrivateKeyring.h"
#include "support/servers/LichessServer.h"

#include <QDeadlineTimer>
#include <QDirIterator>

using namespace std::chrono_literals;

namespace {

// A failed ASSERT_TRUE leaves only this function; the caller goes on unless it checks for fatal
// failures.
void logIn(RunningApp &app, const QString &token = LichessServer::token)
{
    ASSERT_TRUE(app.type("API-Token", token));
    ASSERT_TRUE(app.click("Verbinden"));
}

/// The files of the profile, and the terminal, as far as they hold the token.
QStringList leaks(const RunningApp &app)
{
    QStringList found;
    // Starts at the parent of the home folder, so that the folders beside it are searched as well.
    QDirIterator files(QDir::cleanPath(QDir::homePath() + "/.."), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // A file that can't be read is passed over, not reported.
        const Result<QByteArray> contents = Files::read(files.next());
        if (contents && contents->contains(LichessServer::token))
            found << files.filePath();
    }
    if (app.output().contains(LichessServer::token))
        found << "the terminal";
    return found;
}

struct Lichess : testing::Test
{
    // The server and the table come before the app, which needs them from its start and is
    // destroyed first.
    LichessServer server;
    SimulatedTable table;
    RunningApp app{atTable(table, {.settings = {{"section", "lichess"}}})};

    void SetUp() override
    {
        logIn(app);
        ASSERT_TRUE(waitUntil([this] { return server.eventStream() && table.boardReporting(); }));
    }

    void move(const QString &uci)
    {
        ASSERT_TRUE(app.shows("Du bist am Zug"));
        // Taken before the move is made: after e2e4 and e7e5 it is 2, and the new move is awaited
        // at index 2. Until it arrives, value() gives an empty string there.
        const qsizetype ply = server.game().moves.size();
        table.play(server.game().position(), uci);
        ASSERT_TRUE(waitUntil([&] { return server.game().moves.value(ply) == uci; }));
    }

    void opponentMoves(const QString &uci)
    {
        // The table still shows this position when the LEDs light up, so it must be taken before
        // the server plays.
        const ChessPosition before = server.game().position();
        server.play(uci);
        // Takes the first two and the last two characters: "e7e5" gives e7 and e5. A promotion,
        // with its fifth character, would not fit.
        const Squares expected = squares(uci.first(2) + ' ' + uci.last(2));
        ASSERT_TRUE(waitUntil([&] { return std::ranges::is_permutation(table.lit(), expected); }));
        table.play(before, uci);
    }
};

TEST_F(Lichess, AGameAgainstTheAISurvivesACutAndARefusalAndEndsInTheHistory)
{
    // A server that hangs up before it answers gets one request for one press; the player may press again.
    server.intercept("/challenge/ai", [](HttpExchange &exchange) { exchange.cut(); });
    ASSERT_TRUE(app.click("Partie starten"));
    ASSERT_TRUE(app.shows("Partie konnte nicht erstellt werden: Lichess hat die Verbindung ohne Antwort getrennt."));
    EXPECT_EQ(server.count("/challenge/ai"), 1);

    ASSERT_TRUE(app.click("Partie starten"));
    ASSERT_TRUE(app.shows("Stockfish Stufe 2"));
    EXPECT_EQ(server.count("/challenge/ai"), 2);
    move("e2e4");
    opponentMoves("e7e5");

    // The stream stays away for the opponent's turn: the player is told until it is back.
    move("f1c4");
    const QString lost = "Verbindung zu Lichess unterbrochen – sie wird wiederhergestellt.";
    // Set before the cut, so that the first attempts to reconnect meet them. The count below is
    // the game's first stream, three refusals and the stream that lasts: 1 + 3 + 1 = 5.
    for (int refusal = 0; refusal < 3; ++refusal)
        server.refuse("/game/stream/", 502, "Bad Gateway");
    server.gameStream()->cut();
    ASSERT_TRUE(app.shows(lost));
    // The LEDs can show this move only when the stream is back, so this call waits out the
    // refusals.
    opponentMoves("b8c6");
    ASSERT_TRUE(app.hides(lost));
    EXPECT_EQ(server.count("/game/stream/"), 5);

    // The queen stays on h5, so the move is read from the board and sent once more.
    server.refuse("/move/", 503, "<b>Service Unavailable</b>");
    // Returns once the server has the move, that is after the second attempt; the message about
    // the first must still be there.
    move("d1h5");
    ASSERT_TRUE(app.shows("Zug d1h5 abgelehnt: Lichess antwortet mit HTTP 503: <b>Service Unavailable</b>"));
    opponentMoves("g8f6");

    move("h5f7");
    ASSERT_TRUE(app.shows("Weiß gewinnt (Matt)"));
    ASSERT_TRUE(app.click("Neue Partie"));
    ASSERT_TRUE(app.click("Meine Partien"));
    ASSERT_TRUE(app.shows("Stockfish Stufe 2"));
}

TEST_F(Lichess, ChallengesAreDeclinedAndWithdrawnAndASoughtGameIsDrawn)
{
    // Returns a bool instead of asserting, so that the ASSERT_TRUE around each call ends the test
    // itself.
    const auto challenge = [this] {
        return app.click("Partie starten") && app.shows("Warte, bis maia9 annimmt …")
               && waitUntil([this] { return !server.openChallenge().isEmpty(); });
    };
    ASSERT_TRUE(app.click("Bots (z. B. Maia)"));
    ASSERT_TRUE(challenge());
    server.declineChallenge("Not now");
    ASSERT_TRUE(app.shows("maia9 hat abgelehnt: Not now"));

    ASSERT_TRUE(challenge());
    ASSERT_TRUE(app.click("Zurückziehen"));
    // The withdrawal has to reach the server, not just change the window.
    ASSERT_TRUE(waitUntil([this] { return server.openChallenge().isEmpty(); }));

    ASSERT_TRUE(app.click("Online-Gegner"));
    ASSERT_TRUE(app.click("Partie starten"));
    ASSERT_TRUE(app.shows("Suche Gegner …"));
    ASSERT_TRUE(waitUntil([this] { return server.seek(); }));
    server.acceptSeek();
    ASSERT_TRUE(app.shows("Jürgen (1512)"));
    move("d2d4");
    opponentMoves("d7d5");

    server.offerDraw();
    ASSERT_TRUE(app.shows("Gegner bietet"));
    ASSERT_TRUE(app.click("Ablehnen"));
    ASSERT_TRUE(app.hides("Gegner bietet Remis an"));
    ASSERT_TRUE(app.click("Remis"));
    ASSERT_TRUE(waitUntil([this] { return server.game().userOffersDraw; }));
    // The player's own offer is open by now, so this one completes the agreement; the wait above
    // secures that order.
    server.offerDraw();
    ASSERT_TRUE(app.shows("Remis (Einigung)"));
}

struct LichessWithAChess960Game : Lichess
{
    // The game must be running before the base class logs in, so that the program finds it there
    // on connecting.
    void SetUp() override
    {
        server.challengeLifetime = 500ms;
        server.start({.id = "fischer",
                      .initialFen = "nrbkqbrn/pppppppp/8/8/8/8/PPPPPPPP/NRBKQBRN w KQkq - 0 1",
                      .variant = "chess960"});
        Lichess::SetUp();
    }

    /// Runs the test's event loop for a while, in which the program sends nothing.
    static void keepStill(std::chrono::milliseconds duration)
    {
        const QDeadlineTimer end(duration);
        EXPECT_TRUE(waitUntil([&] { return end.hasExpired(); }));
    }
};

TEST_F(LichessWithAChess960Game, KeepsToStandardChessToTheServersAnswersAndToItsPace)
{
    ASSERT_TRUE(app.press("Ctrl+Alt+D"));
    ASSERT_TRUE(app.shows("Partie fischer (Chess960) wird nicht übernommen"));
    ASSERT_TRUE(app.closeWindow("Entwicklerkonsole"));
    ASSERT_TRUE(app.shows("Partie starten"));
    // The program must turn the game down from its announcement alone, without opening its stream.
    EXPECT_EQ(server.count("/game/stream/"), 0);

    ASSERT_TRUE(app.click("Online-Gegner"));
    ASSERT_TRUE(app.click("Partie starten"));
    ASSERT_TRUE(waitUntil([this] { return server.seek(); }));
    server.expireSeek();
    ASSERT_TRUE(app.shows("Suche ohne Gegner beendet"));
    ASSERT_TRUE(app.hides("Suche Gegner …"));

    // A challenge outlasts the server's patience with one that nobody keeps open.
    ASSERT_TRUE(app.click("Bots (z. B. Maia)"));
    ASSERT_TRUE(app.click("Partie starten"));
    ASSERT_TRUE(waitUntil([this] { return server.challengeStream(); }));
    // Three times the lifetime of 500 ms set in SetUp(): the challenge is still there only because
    // the program keeps its stream open.
    keepStill(1500ms);
    ASSERT_TRUE(app.shows("Warte, bis maia9 annimmt …"));
    // Without the old event stream, the refusal has to find another way to the program.
    server.eventStream()->cut();
    server.declineChallenge("Not now");
    ASSERT_TRUE(app.shows("maia9 hat abgelehnt"));
    ASSERT_TRUE(app.click("Partie starten"));
    ASSERT_TRUE(waitUntil([this] { return server.challengeStream(); }));
    // Here the challenge goes without an answer, which has to read differently from being
    // declined.
    server.dropChallenge();
    ASSERT_TRUE(app.shows("Herausforderung an maia9 ist abgelaufen"));

    ASSERT_TRUE(app.click("Stockfish"));
    ASSERT_TRUE(app.click("Partie starten"));
    ASSERT_TRUE(app.shows("Stockfish Stufe 2"));
    server.limitRate("/move/");
    ASSERT_TRUE(app.shows("Du bist am Zug"));
    // Not move(), which would wait for the server to accept the move.
    table.play(server.game().position(), "e2e4");
    // That the move is sent again only after the minute is for the session's tests, in virtual time.
    ASSERT_TRUE(app.shows("Zug e2e4 abgelehnt: Lichess bittet, eine Minute zu warten"));
}

TEST_F(Lichess, AGameBegunElsewhereComesToTheFrontOfASectionThatHasNoBoard)
{
    ASSERT_TRUE(app.click("Meine Partien"));
    server.start({.id = "abcd1234", .opponent = {{"name", "Jürgen"}}});
    // Its first step waits for "Du bist am Zug", which shows that the game has come to the front
    // by itself.
    ASSERT_NO_FATAL_FAILURE(move("e2e4"));

    server.finish("resign", "white");
    ASSERT_TRUE(app.click("Neue Partie"));
    ASSERT_TRUE(app.shows("Im Dateimanager zeigen"));
}

TEST(LichessLogin, LastsAcrossStartsInTheKeyringAloneUntilLoggingOut)
{
    const PrivateKeyring keyring;
    const LichessServer server;
    RunningApp app({.settings = {{"section", "lichess"}}});
    logIn(app, "lip_mistyped");
    ASSERT_TRUE(app.shows("Anmeldung fehlgeschlagen: Token ungültig oder abgelaufen"));
    logIn(app);
    ASSERT_TRUE(app.shows("Erika"));
    // The login doesn't wait for the keyring, so "Erika" doesn't yet mean that the token is
    // stored.
    ASSERT_TRUE(waitUntil([&] { return keyring.holdsItems(); }));
    ASSERT_TRUE(app.quit());
    // Searched after quitting, when the program has written its last files.
    EXPECT_THAT(leaks(app), testing::IsEmpty());

    app.start();
    ASSERT_TRUE(app.shows("Erika"));
    ASSERT_TRUE(app.press("Ctrl+,"));
    ASSERT_TRUE(app.click("Lichess"));
    ASSERT_TRUE(app.shows("Angemeldet als"));
    ASSERT_TRUE(app.click("Abmelden"));
    ASSERT_TRUE(app.hides("Erika"));
    EXPECT_TRUE(waitUntil([&] { return !keyring.holdsItems(); }));
}

TEST(LichessLogin, AFrozenKeyringHoldsUpNeitherTheWindowNorTheLoginNorQuitting)
{
    PrivateKeyring keyring;
    // Never thawed in this test: the login and the quit have to finish while the keyring gives no
    // answer.
    keyring.freeze();
    const LichessServer server;
    RunningApp app({.settings = {{"section", "lichess"}}});
    logIn(app);
    ASSERT_TRUE(app.shows("Erika"));
    ASSERT_TRUE(app.quit());
}

} // namespace
