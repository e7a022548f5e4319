/*
 * Plays a fake chess.com page against a session and checks that the two stay in step. Page
 * snapshots go in through page().post and come out as game phase, board sync, lit squares and log
 * texts; moves and button presses go the other way and are read from page().calls. The fixture
 * begins in the lobby, so a test either posts a game to have it taken over or calls start and then
 * answers for the page. Time passes through wait, which is how the limits on silence, starts and
 * unconfirmed moves are reached.
 */
#include "support/Records.h"
#include "support/Testing.h"
#include "support/rigs/SessionRig.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Sync = BoardSync::Kind;

namespace {

constexpr auto home = "https://localhost:1/play/computer";

// Board, mode and colour look just like those of a running game, so the lobby flag has to be
// enough to keep this state from being taken over.
ChessComState lobby()
{
    return {.url = home, .loggedIn = true, .lobby = true, .board = true, .mode = "playing", .playingAs = 1};
}

// The moves come as one space-separated string, and an empty string gives a game without moves
// because empty parts are skipped. playingAs is 1 for White and 2 for Black; 0 means the user
// plays neither side.
ChessComState gameAfter(const QString &sans, int playingAs = 1)
{
    return {
        .url = "https://localhost:1/game/7",
        .loggedIn = true,
        .board = true,
        .mode = "playing",
        .playingAs = playingAs,
        .sans = sans.split(' ', Qt::SkipEmptyParts),
        .white = "Wanda",
        .black = "Bruno",
        .whiteElo = "1100",
    };
}

struct ChessComLinkTest : testing::Test, SessionRig
{
    // The link is asked for its page before page() dereferences web.page, so these lines have to
    // keep their order.
    ChessComLinkTest()
    {
        session.settings.platform.set(GamePlatform::chesscom);
        session.chessCom.page();
        page().post(lobby());
    }

    FakeWebPage &page() { return *web.page; }

    /// Presses the start button and lets the page load.
    void start(ChessComMode mode)
    {
        session.settings.chessComMode.set(mode);
        session.startGame();
        page().finishLoad();
    }

    /// The page shows the running game with another field changed.
    template <typename Field, typename Value>
    void change(Field ChessComState::*field, Value value)
    {
        // Starts from the state the link holds, not from a fresh one, so successive changes add
        // up: setting one clock and then the other leaves both set.
        ChessComState state = session.chessCom.state();
        state.*field = value;
        page().post(state);
    }
};

} // namespace

TEST_F(ChessComLinkTest, playsABotGameToItsEnd)
{
    session.settings.colorChoice.set("black");
    start(ChessComMode::computer);
    EXPECT_EQ(page().loads.last(), "https://localhost:1/play/computer/Laura-BOT");

    // The game shows up before the start call is answered. The phase has to stay at starting until
    // the "ok", and the game already on the page is then taken over without another snapshot.
    page().post(gameAfter("f3", 2));
    EXPECT_EQ(session.phase(), GamePhase::starting);
    page().answer("ok");
    EXPECT_EQ(session.phase(), GamePhase::playing);
    EXPECT_EQ(game().whiteName, "Wanda (1100)");
    // The user's own side is called "Du", not by the name Bruno that the page gives.
    EXPECT_EQ(game().blackName, "Du");
    EXPECT_TRUE(board.manager.viewFlipped());
    EXPECT_EQ(board.lit(), squares("f2 f3"));
    EXPECT_THAT(board.logTexts(), Contains("chess.com: Partie erkannt, du spielst Schwarz gegen Wanda (1100)"));

    followOpponent();
    move("e7e5");
    EXPECT_EQ(sync(), (BoardSync{Sync::sending, "e5"}));
    // One snapshot brings both the user's e5 and the reply g4. Seeing e5 in it settles the sent
    // move, so the minute that follows must not produce the "nicht übernommen" message looked for
    // at the end.
    page().post(gameAfter("f3 e5 g4", 2));
    wait(1min);
    followOpponent();
    move("d8h4");

    // At the end the page reports observing and playingAs 0, which would rule out a new takeover.
    // The game already being followed must still accept the last move, the result and the reason
    // from such a state.
    ChessComState mated = gameAfter("f3 e5 g4 Qh4#", 0);
    mated.mode = "observing";
    mated.over = true;
    mated.result = "0-1";
    mated.termination = "Bruno won by checkmate";
    page().post(mated);
    wait(1min);

    EXPECT_EQ(session.phase(), GamePhase::finished);
    EXPECT_EQ(game().resultText(), "Schwarz gewinnt (Matt)");
    EXPECT_THAT(page().calls, ElementsAre("startComputer(2,null,0)", R"(move("e7e5"))", R"(move("d8h4"))"));
    EXPECT_THAT(board.logTexts().filter("nicht übernommen"), IsEmpty());
    EXPECT_EQ(session.lastError(), std::nullopt);
    EXPECT_THAT(storedRecords(history), IsEmpty());
}

TEST_F(ChessComLinkTest, aStartThatComesToNothingEndsInAnError)
{
    // Three ways to fail, each ending in idle so that the next start can follow: the page refuses,
    // the call itself fails, or the page agrees and no game appears within 10 s.
    start(ChessComMode::computer);
    page().answer("nobutton");
    EXPECT_EQ(session.phase(), GamePhase::idle);
    EXPECT_EQ(session.lastError(), "Partie gegen Laura konnte auf chess.com nicht gestartet werden (nobutton).");

    start(ChessComMode::online);
    page().fail("Die Seite hat gewechselt");
    EXPECT_EQ(session.phase(), GamePhase::idle);
    EXPECT_EQ(session.lastError(), "Suche auf chess.com konnte nicht gestartet werden (Die Seite hat gewechselt).");

    // The page says yes, but never shows a game that can be followed.
    start(ChessComMode::computer);
    page().answer("ok");
    EXPECT_EQ(session.phase(), GamePhase::starting);
    wait(10s);
    EXPECT_EQ(session.phase(), GamePhase::idle);
    EXPECT_EQ(session.lastError(), "Partie gegen Laura konnte auf chess.com nicht gestartet werden (nostart).");
}

TEST_F(ChessComLinkTest, aSearchNeedsALogin)
{
    change(&ChessComState::loggedIn, false);
    // The page is closed first, so that showPage being true afterwards has to come from the
    // attempted search.
    session.chessCom.closePage();

    start(ChessComMode::online);

    EXPECT_TRUE(session.chessCom.showPage());
    EXPECT_EQ(session.phase(), GamePhase::idle);
    EXPECT_THAT(page().calls, IsEmpty());
}

TEST_F(ChessComLinkTest, searchesUntilCancelledOrPaired)
{
    session.settings.chessComMode.set(ChessComMode::online);
    session.startGame();
    // The cancel falls between the start and the end of the load. The load that finishes
    // afterwards must not revive the search, which is why just one startOnline call is expected
    // further down.
    session.cancelSeek();
    page().finishLoad();
    EXPECT_EQ(page().loads.last(), home);
    EXPECT_EQ(session.phase(), GamePhase::idle);

    session.settings.rated.set(true);
    start(ChessComMode::online);
    page().answer("ok");
    // An open search outlasts the 10 s after which a computer game's start is given up.
    wait(5min);
    EXPECT_EQ(session.phase(), GamePhase::seeking);
    EXPECT_THAT(page().calls, ElementsAre("startOnline(10,5,true)"));
    EXPECT_THAT(board.logTexts(), Contains("chess.com: suche Gegner für 10+5, gewertet"));

    page().post(gameAfter(""));
    EXPECT_EQ(sync().kind, Sync::myTurn);
}

TEST_F(ChessComLinkTest, takesOverOnlyALiveGameOfTheUsers)
{
    // Each entry spoils one thing in a game that could otherwise be taken over. The platform entry
    // has to stay last: it changes the session's settings instead of the state, so entries after
    // it would be turned down whatever they contain.
    const std::function<void(ChessComState &)> flaws[] = {
        [](ChessComState &state) { state.lobby = true; },
        [](ChessComState &state) { state.mode = "observing"; },
        [](ChessComState &state) { state.playingAs = 0; },
        [](ChessComState &state) { state.over = true; },
        [](ChessComState &state) { state.startFen = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"; },
        [this](ChessComState &) { session.settings.platform.set(GamePlatform::lichess); },
    };
    for (const auto &spoil : flaws) {
        ChessComState state = gameAfter("e4");
        spoil(state);
        page().post(state);
        // Since spoil is a reference into the array, its address minus the start of the array is
        // the index of the entry that failed.
        EXPECT_EQ(session.phase(), GamePhase::idle) << &spoil - flaws;
    }
}

TEST_F(ChessComLinkTest, aGameSaysWhileThePageIsSilent)
{
    page().post(gameAfter(""));
    ASSERT_EQ(session.phase(), GamePhase::playing);
    // An unchanged snapshot counts: the page repeats it while nothing happens.
    for (int heartbeat = 0; heartbeat < 5; ++heartbeat) {
        // Five gaps of 7 s add up to 35 s, far more than the 8 s of silence that lose the link
        // below, so the repeated snapshots must restart the count.
        wait(7s);
        page().post(gameAfter(""));
    }
    EXPECT_FALSE(game().linkLost);

    wait(8s);
    EXPECT_TRUE(game().linkLost);
    EXPECT_THAT(board.logTexts(), Contains("chess.com: Seite antwortet nicht"));
    // The snapshot that ends the silence holds two new moves at once, and both have to be entered.
    page().post(gameAfter("e4 e5"));
    EXPECT_FALSE(game().linkLost);
    EXPECT_EQ(game().ply(), 2);
}

TEST_F(ChessComLinkTest, aMoveThePageIgnoresCanBeMadeAgain)
{
    page().post(gameAfter(""));
    move("g1f3");
    // At 3999 ms the move still counts as on its way. The long wait after it passes the limit, and
    // the move must be reported as not taken without being sent a second time.
    wait(3999ms);
    EXPECT_EQ(sync().kind, Sync::sending);

    wait(1min);
    EXPECT_EQ(sync().text, "chess.com hat den Zug nicht übernommen – stell ihn zurück und zieh noch einmal");
    EXPECT_THAT(board.logTexts(), Contains("chess.com hat Sf3 nicht übernommen"));
    EXPECT_EQ(page().calls.size(), 1);

    // The unconfirmed move is not part of the game's position, so the pieces go back to where they
    // stood before the same move can be made and sent again.
    board.setUp(game().position.grid());
    move("g1f3");
    EXPECT_EQ(page().calls.size(), 2);

    // Taken after all, but late.
    wait(5s);
    // The second attempt has gone 5 s without an answer, yet a snapshot containing Nf3 still
    // settles it, and d5 becomes the opponent's move to carry out.
    page().post(gameAfter("Nf3 d5"));
    EXPECT_EQ(sync().kind, Sync::opponentMovePending);
}

TEST_F(ChessComLinkTest, aTickingClockDoesNotHoldUpAMove)
{
    page().post(gameAfter("e4 e5"));
    board.setUp(game().position.grid());
    // Black's time is set first because the clocks are taken as a pair; a white time alone would
    // be ignored.
    change(&ChessComState::blackClock, "3:00");

    board.play(game().position, "g1f3");
    // The clock changes three times, 250 ms apart, while the move is settling on the board. If a
    // snapshot restarted that settling, the move would not be out after these 750 ms.
    for (const char *clock : {"0:09.9", "0:09.7", "0:09.4"}) {
        change(&ChessComState::whiteClock, clock);
        wait(250ms);
    }

    EXPECT_THAT(page().calls, ElementsAre(R"(move("g1f3"))"));
    // The last time shown was 9.4 s, and 250 ms have passed since: 9400 - 250 = 9150.
    EXPECT_EQ(session.timeLeft(true), 9150ms);
}

TEST_F(ChessComLinkTest, followsThePageIntoAnotherGame)
{
    // Counts the takeovers so far by their log line, which tells a new game from a continued one
    // even where the moves are the same.
    const auto takeovers = [this] { return board.logTexts().filter("Partie erkannt").size(); };
    page().post(gameAfter("e4 e5 Nf3"));

    // A move that cannot be read is logged and leaves the game at its three plies; it neither ends
    // the game nor starts another.
    page().post(gameAfter("e4 e5 Nf3 Nonsense"));
    EXPECT_THAT(board.logTexts(), Contains("chess.com: Zug Nonsense nicht verstanden"));
    EXPECT_EQ(game().ply(), 3);

    // A list shorter than the game's own cannot continue it, so it counts as a new game, the
    // second takeover. The same move with the other colour is the third.
    page().post(gameAfter("e4"));
    EXPECT_THAT(game().moves, ElementsAre("e2e4"));
    EXPECT_EQ(takeovers(), 2);

    page().post(gameAfter("e4", 2));
    EXPECT_FALSE(game().myWhite);

    // The finished game is posted twice, the second time with a different clock, and then the
    // lobby appears. The result must still be logged once.
    change(&ChessComState::over, true);
    change(&ChessComState::whiteClock, "0:00");
    page().post(lobby());
    EXPECT_EQ(session.phase(), GamePhase::finished);
    EXPECT_EQ(board.logTexts().filter("Ergebnis").size(), 1);

    page().post(gameAfter("e4", 2));
    EXPECT_EQ(session.phase(), GamePhase::playing);
    EXPECT_EQ(takeovers(), 4);
}

TEST_F(ChessComLinkTest, dropsAGameThatThePageNoLongerShows)
{
    // The game can vanish in two ways: the first state sets no board, the second is the lobby,
    // which does show one.
    for (const ChessComState &other : {ChessComState{.url = home, .loggedIn = true}, lobby()}) {
        page().post(gameAfter("e4", 2));
        page().post(other);
        EXPECT_EQ(session.phase(), GamePhase::idle);
        EXPECT_THAT(board.lit(), IsEmpty());
    }
    EXPECT_THAT(board.logTexts(), Contains("chess.com: Partie nicht mehr sichtbar"));

    page().post(gameAfter(""));
    // A start position of its own rules a game out even when it appears after the takeover.
    change(&ChessComState::startFen, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    EXPECT_EQ(session.phase(), GamePhase::idle);
}

TEST_F(ChessComLinkTest, pressesThePagesButtonsAndWaitsForTheOutcome)
{
    page().post(gameAfter("e4 e5"));

    // Declining sends nothing to the page here; the calls expected below begin with the draw
    // offer.
    session.declineDraw();
    session.offerDraw();
    page().answer("ok");
    // The page's "ok" only says that the button was pressed. The phase stays at playing because no
    // snapshot has shown an end.
    session.resign();
    page().answer("ok");
    session.abort();
    page().answer("nobutton");

    EXPECT_THAT(page().calls, ElementsAre(R"(action("draw"))", R"(action("resign"))", R"(action("abort"))"));
    EXPECT_THAT(board.logTexts(), Contains("chess.com: Remis anbieten"));
    EXPECT_EQ(session.lastError(), "Abbrechen auf chess.com nicht möglich – Knopf auf der Seite nicht gefunden.");
    EXPECT_EQ(session.phase(), GamePhase::playing);
}

TEST_F(ChessComLinkTest, opensOnlyAnAddressOnTheSite)
{
    page().post(gameAfter("e4"));
    session.openInBrowser();
    // The address comes from the page's state and could name anything, so the second request must
    // open nothing and leave the game's own address as the single entry.
    change(&ChessComState::url, "file:///usr/bin/xterm");
    session.openInBrowser();

    EXPECT_THAT(desktop.opened, ElementsAre(QUrl("https://localhost:1/game/7")));
}

TEST_F(ChessComLinkTest, givesNoHelpWhateverTheTrainingSettings)
{
    SessionSettings &settings = session.settings;
    page().post(gameAfter(""));
    for (Property<bool> *help : {&settings.trainingMode, &settings.coachEnabled, &settings.showMoveHints,
                                 &settings.showEvalBar, &settings.retryOnMistakes})
        help->set(true);

    // Touched twice, so that neither the first touch nor a repeated one lights a square.
    for (int time = 0; time < 2; ++time) {
        touch("g1");
        EXPECT_THAT(board.lit(), IsEmpty());
    }
    move("f2f3");
    page().post(gameAfter("f3 e5"));
    wait(1min);

    EXPECT_FALSE(session.isTraining());
    // No engine process may even be started, although coach, evaluation bar and retries are all
    // switched on.
    EXPECT_EQ(engines.launchCount, 0);
}
