/*
 * Plays whole games against a local imitation of the Lichess server and checks what the session
 * sends, shows, logs and stores. A test changes the settings, starts or joins a game, moves pieces
 * on a simulated board, and lets the server answer, refuse or cut its streams. Moves count once
 * the game stream brings them back, while new games and the fate of challenges arrive on the event
 * stream. Because virtual and real time run apart, a test alternates between waiting for a network
 * result and advancing the timers, and the order of these steps decides what is being tested.
 */
#include "support/Records.h"
#include "support/Testing.h"
#include "support/rigs/SessionRig.h"
#include "support/servers/LichessServer.h"

#include <QDeadlineTimer>
#include <QJsonDocument>

using namespace testing;
using Sync = BoardSync::Kind;

namespace {

// The item expected after a login, and also the one put in place beforehand to test a login at the
// start.
const FakeKeychain::Item storedToken{"local.morvane.lichess", "token", LichessServer::token};

/// The session's timers run in virtual time and the network in real time, so each passes only when the test says so.
struct LichessRig : SessionRig
{
    using SessionRig::SessionRig;

    LichessServer server;

    // Needs a log entry that equals the whole text, whereas logCount also finds entries that
    // merely contain the part.
    bool logged(const QString &text) const { return board.logTexts().contains(text); }
    int logCount(const QString &part) const { return int(board.logTexts().filter(part).size()); }

    /// Runs the network until `condition` holds, and gives up the test if it never does.
    void await(const std::function<bool()> &condition) const
    {
        // The exception leaves the test body at once, even from inside a helper, and carries the
        // log and the requests so that a hang can be explained.
        if (!waitUntil(condition))
            throw std::runtime_error("Waited in vain after:\n" + board.logTexts().join('\n').toStdString()
                                     + "\nThe server was asked:\n" + server.requests.join('\n').toStdString());
    }

    void awaitLog(const QString &part, int count = 1) const
    {
        // The count is the total since the rig was built, not since the last call. A second entry
        // with the same part therefore needs 2, and a total that has already passed the number
        // makes the wait fail.
        await([&] { return logCount(part) == count; });
    }

    QString awaitError()
    {
        await([this] { return session.lastError().has_value(); });
        const QString error = session.lastError().value_or("");
        // Clearing the error lets the next call wait for a new one instead of returning this one
        // again.
        session.clearError();
        return error;
    }

    void logIn()
    {
        session.settings.platform.set(GamePlatform::lichess);
        session.connectAccount(LichessServer::token, true);
        // An open event stream means that the token was accepted, and from here on the server can
        // announce games and answers to challenges.
        await([this] { return server.eventStream(); });
    }

    void start(GameMode mode)
    {
        session.settings.lichessMode.set(mode);
        session.startGame();
    }

    void awaitGame()
    {
        // The names come with the first full state from the server, so a name shows that the game
        // stream has delivered, which the phase alone would not.
        await([this] { return !game().whiteName.isEmpty(); });
    }

    void startAIGame()
    {
        start(GameMode::ai);
        awaitGame();
    }

    /// Makes the user's move on the board, and then the opponent's as it comes back.
    void exchange(const QString &own, const QString &reply)
    {
        // Both this number and the reply must be in place before the move, since the server may
        // answer as soon as it arrives. From ply 0, e2e4 and e7e5 give ply 2, and then the reply
        // is carried out on the board.
        const int ply = game().ply();
        server.replies << reply;
        move(own);
        await([&] { return game().ply() == ply + 2; });
        followOpponent();
    }

    void awaitResult()
    {
        await([this] { return session.phase() == GamePhase::finished; });
    }

    /// Runs the network for a moment, so that whatever was sent has arrived.
    static void letNetworkRun()
    {
        // This is real time, unlike the durations given to wait(). It is meant for checks that
        // nothing was sent, where there is no event to wait for.
        const QDeadlineTimer end(100ms);
        EXPECT_TRUE(waitUntil([&] { return end.hasExpired(); }));
    }
};

struct LichessAccount : Test, LichessRig
{
};

struct LichessPlay : LichessAccount
{
    // Tests that need the state before the login, or a server prepared ahead of it, use
    // LichessAccount instead.
    void SetUp() override { logIn(); }
};

} // namespace

TEST_F(LichessAccount, ATypedTokenIsTrimmedAndKeptOnlyInTheKeychain)
{
    // A blank token is dropped without a request: the two requests checked below both belong to
    // the second call.
    session.connectAccount(" \n", true);
    session.connectAccount(QString(" %1\n").arg(LichessServer::token), true);
    await([&] { return server.eventStream(); });

    EXPECT_EQ(session.username(), "Erika");
    EXPECT_THAT(server.requests, ElementsAre("GET /api/account", "GET /api/stream/event"));
    EXPECT_THAT(keychain.items, ElementsAre(storedToken));
    EXPECT_EQ(logCount(LichessServer::token), 0);

    // A failed login must leave the account in use and its stored token as they were.
    session.connectAccount("lip_wrong", true);
    EXPECT_EQ(awaitError(),
              "Anmeldung fehlgeschlagen: Token ungültig oder abgelaufen. Erstelle auf 127.0.0.1 ein neues "
              "Token und melde dich damit an.");
    EXPECT_EQ(session.username(), "Erika");
    EXPECT_THAT(keychain.items, ElementsAre(storedToken));
}

TEST(LichessStoredAccount, LogsInAtTheStartWithoutWritingTheTokenAgain)
{
    // The keychain is filled while the rig is being built, so the session finds the token when it
    // starts. No additions means that it was read but not written back.
    LichessRig rig([](SessionRig &rig) { rig.keychain.items = {storedToken}; });
    rig.wait(0ms);
    rig.await([&] { return rig.server.eventStream(); });
    EXPECT_TRUE(rig.session.hasToken());
    EXPECT_EQ(rig.keychain.additions, 0);
}

TEST_F(LichessAccount, WithoutAKeychainTheLoginLastsForTheRun)
{
    const SystemLogSpy systemLog;
    // The failure has to be set before the login, which is when the token would be stored. Login
    // and game go on without an error for the user, and the system log gets one entry.
    keychain.failure = Error{"No Secret Service"};
    logIn();
    startAIGame();
    wait(0ms);

    EXPECT_EQ(session.lastError(), std::nullopt);
    EXPECT_EQ(systemLog.lines.filter("nicht gespeichert").size(), 1);
}

TEST_F(LichessAccount, NoGameStartsWhileLoggedOut)
{
    session.settings.platform.set(GamePlatform::lichess);
    session.startGame();
    EXPECT_EQ(session.phase(), GamePhase::idle);
}

TEST_F(LichessPlay, LoggingOutHangsUpAndForgetsTheToken)
{
    startAIGame();
    session.logout();

    // Both long-lived connections have to close, not just the one that carries the game.
    await([&] { return !server.eventStream() && !server.gameStream(); });
    EXPECT_EQ(session.phase(), GamePhase::idle);
    EXPECT_FALSE(session.hasToken());
    EXPECT_THAT(keychain.items, IsEmpty());
}

TEST_F(LichessPlay, LoggingOutSavesALocalGameFirst)
{
    session.settings.platform.set(GamePlatform::local);
    startPlainGame();
    play("e2e4 e7e5");
    session.logout();

    EXPECT_EQ(session.phase(), GamePhase::idle);
    ASSERT_EQ(storedRecords(history).size(), 1);
    EXPECT_EQ(storedRecords(history)[0].moves, uciList("e2e4 e7e5"));
    // The star is the PGN result of a game without a decision, so a game broken off by the logout
    // is kept with its moves.
    EXPECT_EQ(storedRecords(history)[0].result, "*");
}

TEST_F(LichessPlay, AGameAgainstTheAIRunsToMateAndIntoTheHistory)
{
    session.settings.aiLevel.set(7);
    session.settings.colorChoice.set("black");
    // The user has Black, so the server needs its first move before the game starts; the later
    // ones are queued by exchange().
    server.replies = {"f2f3"};
    start(GameMode::ai);
    EXPECT_EQ(session.phase(), GamePhase::starting);
    awaitGame();

    EXPECT_EQ(server.count("POST /api/challenge/ai level=7&color=black&variant=standard&clock.limit=600"), 1);
    EXPECT_EQ(game().whiteName, "Stockfish Stufe 7");
    EXPECT_EQ(game().blackName, "Erika (1480)");
    EXPECT_EQ(session.timeLeft(false), 10min);
    EXPECT_TRUE(board.manager.viewFlipped());
    EXPECT_EQ(board.lit(), squares("f2 f3"));
    session.openInBrowser();
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl(server.root().toString() + "/game1")));

    followOpponent();
    exchange("e7e5", "g2g4");
    move("d8h4");
    // The mating move is on the board but not yet in the game: the ply stays at 3 until the server
    // sends the move back, and then the result comes with it.
    EXPECT_EQ(sync(), (BoardSync{Sync::sending, "d8h4"}));
    EXPECT_EQ(game().ply(), 3) << "the server decides";
    awaitResult();

    EXPECT_EQ(game().resultText(), "Schwarz gewinnt (Matt)");
    ASSERT_EQ(storedRecords(history).size(), 1);
    const GameRecord record = storedRecords(history)[0];
    EXPECT_EQ(record.kind, GameRecord::Kind::lichess);
    EXPECT_EQ(record.lichessID, "game1");
    EXPECT_EQ(record.opponent, "Stockfish Stufe 7");
    // Level 7 is recorded under the same key as a local Stockfish of 2200.
    EXPECT_EQ(record.engineKey, LocalEngine::stockfish(2200).key());
    EXPECT_EQ(record.result, "0-1");
    EXPECT_EQ(record.moves, uciList("f2f3 e7e5 g2g4 d8h4"));
    awaitLog("Partie beendet");
}

TEST_F(LichessPlay, AGameWithoutAClockCountsUpOnTheDGTClock)
{
    clock.connect();
    // An empty time control leaves the clock fields out of the request, and no time left is
    // reported.
    session.settings.aiTime.set({});
    startAIGame();
    exchange("e2e4", "e7e5");

    EXPECT_EQ(server.count("clock."), 0);
    EXPECT_EQ(session.timeLeft(true), std::nullopt);
    // One side counts up at a time: White at the start, Black after e2e4, White again after e7e5.
    EXPECT_EQ(clock.takeCommands().filter("run").join(", "), "run up -, run - up, run up -");
}

TEST_F(LichessPlay, NoCoachHintOrEvaluationWhateverTheSettings)
{
    SessionSettings &settings = session.settings;
    const auto switchAllHelpOn = [&] {
        for (auto *help : {&settings.trainingMode, &settings.coachEnabled, &settings.retryOnMistakes,
                           &settings.showMoveHints, &settings.showEvalBar})
            help->set(true);
    };
    // Everything is switched on before the start and again in mid-game, so that help stays off
    // however late a setting changes.
    switchAllHelpOn();
    settings.retryThreshold.set(MoveGrade::best);
    startAIGame();
    exchange("f2f3", "e7e5");
    switchAllHelpOn();

    // The three cases are an own piece lifted briefly, an own piece held well past a second, and a
    // piece of the opponent. In a training game they would bring targets or a best move.
    for (const auto &[square, held] : {std::pair{"g1", 100ms}, {"g1", 1500ms}, {"d8", 100ms}}) {
        touch(square, held);
        wait(5s);
        EXPECT_THAT(board.lit(), IsEmpty()) << square;
        EXPECT_EQ(sync().kind, Sync::myTurn);
    }
    // Putting all the pieces back to the start must not undo the two plies.
    board.setUp(ChessPosition::start().grid());
    wait(5s);
    EXPECT_EQ(game().ply(), 2) << "nor a takeback";

    EXPECT_FALSE(session.isTraining());
    // Neither the engines of the session nor those of the history may even be launched.
    EXPECT_EQ(engines.launchCount + historyEngines.launchCount, 0);
}

TEST_F(LichessPlay, ACutGameStreamIsReopenedWithWhatItMissed)
{
    startAIGame();
    server.gameStream()->cut();
    // The move goes out by its own request, so it reaches the server although the game stream is
    // down; just its confirmation is missing.
    move("e2e4");
    awaitLog("Partie-Stream unterbrochen: ");
    await([&] { return server.game().moves.size() == 1; });
    server.play("c7c5");

    // Affects the first attempt to reconnect, two seconds after the cut. The line breaks of the
    // error page are gone from the log entry.
    server.refuse("/game/stream", 502, "<html>\n<b>Bad Gateway</b>\n</html>");
    wait(2s);
    awaitLog("Partie-Stream unterbrochen: Lichess antwortet mit HTTP 502: <html><b>Bad Gateway</b></html>");
    EXPECT_EQ(sync().kind, Sync::sending);

    // The second attempt succeeds and brings both moves at once. A single move request shows that
    // e2e4 was not sent again in the meantime.
    wait(2s);
    await([&] { return game().ply() == 2; });
    EXPECT_EQ(board.lit(), squares("c5 c7"));
    EXPECT_EQ(server.count("/move/"), 1);
    EXPECT_EQ(session.lastError(), std::nullopt);

    // Even the end of the game can be missed.
    server.gameStream()->cut();
    server.finish("resign", "white");
    // The third interruption, after the first cut and the refused attempt.
    awaitLog("Partie-Stream unterbrochen: ", 3);
    wait(2s);
    awaitResult();
    EXPECT_EQ(storedRecords(history).size(), 1);
}

// A stream that is back at the next try is not worth a word; one that stays away is told until it is back.
TEST_F(LichessPlay, AGameStreamThatStaysAwayIsToldUntilItIsBack)
{
    startAIGame();
    // The opponent's reply comes while the stream is away, and the next connection brings it.
    const auto moveUnseen = [&](const QString &own, const QString &reply) {
        server.gameStream()->cut();
        awaitLog("Partie-Stream unterbrochen: ", logCount("Partie-Stream unterbrochen: ") + 1);
        server.replies << reply;
        move(own);
        // The session has seen neither move yet, so its ply still stands where it was and the
        // server is two ahead.
        await([&] { return server.game().moves.size() == game().ply() + 2; });
    };
    moveUnseen("e2e4", "e7e5");
    wait(2s);
    await([&] { return game().ply() == 2; });
    // The stream came back at the first attempt, so nothing is reported however long one waits
    // afterwards.
    wait(5s);
    EXPECT_FALSE(game().linkLost);

    followOpponent();
    moveUnseen("g1f3", "b8c6");
    // Attempts follow every 2 s. Counted from the cut, the refusals fall at 2 s and 4 s, the loss
    // is told at 5 s, and the attempt at 6 s brings the game back.
    for (int refusal = 1; refusal <= 2; ++refusal) {
        server.refuse("/game/stream", 502, "Bad Gateway");
        wait(2s);
        awaitLog("Partie-Stream unterbrochen: Lichess antwortet mit HTTP 502", refusal);
    }
    EXPECT_FALSE(game().linkLost);
    wait(1s);
    EXPECT_TRUE(game().linkLost);
    EXPECT_TRUE(logged("Verbindung zu Lichess unterbrochen"));

    wait(1s);
    await([&] { return !game().linkLost; });
    EXPECT_EQ(game().moves, uciList("e2e4 e7e5 g1f3 b8c6"));
    EXPECT_TRUE(logged("Verbindung zu Lichess wiederhergestellt"));
}

TEST_F(LichessPlay, AnEventStreamThatStaysAwayIsToldUntilItIsBack)
{
    server.eventStream()->cut();
    awaitLog("Event-Stream unterbrochen: ");
    server.refuse("/stream/event", 503, "Service Unavailable");
    wait(5s);
    awaitLog("Event-Stream unterbrochen: ", 2);
    // This stream is retried every 5 s. After the cut at 0 s and the refusal at 5 s, the loss is
    // told at exactly 8 s, and the attempt at 10 s ends it.
    wait(2999ms);
    EXPECT_FALSE(session.lichessEventsLost());
    wait(1ms);
    EXPECT_TRUE(session.lichessEventsLost());

    wait(2s);
    await([&] { return !session.lichessEventsLost(); });
    EXPECT_TRUE(logged("Event-Stream wiederhergestellt"));
}

TEST_F(LichessPlay, AReopenedEventStreamBringsTheGameThatStartedMeanwhileJustOnce)
{
    server.eventStream()->cut();
    awaitLog("Event-Stream unterbrochen: Verbindung beendet – neuer Versuch in 5 s");
    // The server creates the game while no event stream is open, so its start cannot be announced
    // yet.
    start(GameMode::ai);
    awaitLog("Partie gegen Stockfish Stufe 2 erstellt: game1");

    server.refuse("/stream/event", 503, "Slow down");
    wait(5s);
    awaitLog("Event-Stream unterbrochen: Lichess antwortet mit HTTP 503: Slow down – neuer Versuch in 5 s");
    // The second attempt, 10 s after the cut, is the one that gets through and brings the game.
    wait(5s);
    awaitGame();
    exchange("e2e4", "e7e5");

    // One byte more than a line may have, without a line break, makes the session hang up by
    // itself.
    server.eventStream()->send(QByteArray(LichessClient::longestLine + 1, '{'));
    awaitLog("Event-Stream unterbrochen: Lichess sendet eine Zeile von über 1 MiB. – neuer Versuch in 5 s");
    await([&] { return !server.eventStream(); });
    // The timer for the next attempt runs in virtual time and the connection in real time, so each
    // check advances the clock by another second.
    await([&] {
        wait(1s);
        return server.eventStream();
    });
    server.sendEvent({{"type", "gameStart"}, {"game", QJsonObject{{"id", "other"}}}});
    awaitLog("Weitere laufende Partie ignoriert: other");
    // The event stream was opened three times in all, yet there was one request for a game stream,
    // and the one game ignored is the foreign one.
    EXPECT_EQ(logCount("ignoriert"), 1);
    EXPECT_EQ(logCount("Event-Stream unterbrochen"), 3);
    EXPECT_EQ(server.count("/game/stream/"), 1);
    EXPECT_EQ(game().ply(), 2);
}

TEST_F(LichessPlay, GarbageLeavesTheGameAsItIs)
{
    startAIGame();
    exchange("e2e4", "e7e5");
    // Lines that are no JSON, lack a type, have values of the wrong kind or name no usable game.
    // The last two are valid and produce log entries, which prove that everything before them has
    // been read.
    const QByteArray garbage = R"(<html>
{}
{"type":7}
{"type":"chatLine","moves":"a2a3"}
{"type":"gameStart","game":{"gameId":7}}
{"type":"challengeDeclined","challenge":{"id":"game1"}}
{"type":"opponentGone","gone":false}
{"type":"gameState","moves":"e2e4 e7e5","status":7,"wtime":"soon"}
{"type":"opponentGone","gone":true}
{"type":"gameFinish","game":{"gameId":"game1"}}
)";
    // Both streams get the same bytes, so each also sees events that belong to the other.
    server.eventStream()->send(garbage);
    server.gameStream()->send(garbage);
    awaitLog("Partie beendet");
    awaitLog("Gegner hat die Partie verlassen");

    EXPECT_EQ(session.phase(), GamePhase::playing);
    // The clock keeps its value, as "soon" is no time.
    EXPECT_EQ(session.timeLeft(true), 10min);
    EXPECT_EQ(session.lastError(), std::nullopt);
    exchange("g1f3", "b8c6");
    // The opponent's leaving is logged once although both streams carried it.
    EXPECT_EQ(logCount("verlassen"), 1);
}

TEST_F(LichessPlay, ARefusedMoveIsReadFromTheBoardAgain)
{
    startAIGame();
    server.refuse("/move/", 400, "Not your turn");
    move("e2e4");
    EXPECT_EQ(awaitError(), "Zug e2e4 abgelehnt: Lichess antwortet mit HTTP 400: Not your turn");
    EXPECT_EQ(session.phase(), GamePhase::playing);
    // After the refusal the move on the board counts as newly detected, so it would be sent again
    // if the pieces stayed as they are.
    EXPECT_EQ(sync(), (BoardSync{Sync::detected, "e4"}));

    board.setUp(ChessPosition::start().grid());
    exchange("d2d4", "d7d5");
    EXPECT_EQ(server.game().moves, uciList("d2d4 d7d5"));
}

TEST_F(LichessPlay, AMoveThatIsRefusedAgainAndAgainSlowsDownButGetsThrough)
{
    startAIGame();
    const auto isRefusedAfter = [&](Scheduler::Duration pause) {
        // Checks the pause to the millisecond: just before its end the move is still waiting, and
        // then it goes out into the refusal prepared here. A failed ASSERT leaves this lambda and
        // not the whole test.
        wait(pause - 1ms);
        EXPECT_EQ(sync().kind, Sync::detected) << pause.count();
        server.refuse("/move/", 503, "Slow down");
        wait(1ms);
        ASSERT_EQ(sync().kind, Sync::sending) << pause.count();
        awaitError();
    };
    board.play(game().position, "e2e4");
    // The first 700 ms pass before the move is first sent. After the refusals the pause is 700 ms
    // again, then doubles up to 11200 ms and stays there.
    for (const auto pause : {700ms, 700ms, 1400ms, 2800ms, 5600ms, 11200ms, 11200ms})
        isRefusedAfter(pause);

    // Another move starts afresh, and so does a connection that has come back.
    board.setUp(game().position.grid());
    board.play(game().position, "d2d4");
    // The next pause would be 5600 ms, but the full state sent below, as after a reconnection,
    // brings it back to 700 ms.
    for (const auto pause : {700ms, 700ms, 1400ms, 2800ms})
        isRefusedAfter(pause);
    // The second line is a marker: once it shows up in the log, the full state before it has been
    // read too.
    server.gameStream()->send(QJsonDocument(server.game().full()).toJson(QJsonDocument::Compact) + '\n'
                              + R"({"type":"opponentGone","gone":true})" + '\n');
    awaitLog("verlassen");
    wait(700ms);
    await([&] { return game().moves == uciList("d2d4"); });
}

TEST_F(LichessPlay, AnAnswerLostOnItsWayDoesNotUndoAMoveThatCounted)
{
    startAIGame();
    move("e2e4");
    // The request is held without an answer while the server plays the move itself, as if the move
    // had counted and just the answer were lost.
    HttpExchange &lost = server.awaitHeld("/move/e2e4");
    server.play("e2e4");
    server.play("e7e5");
    await([&] { return game().ply() == 2; });
    followOpponent();
    move("g1f3");
    HttpExchange &next = server.awaitHeld("/move/g1f3");

    // The late failure belongs to e2e4, which the game stream has long confirmed. It is logged,
    // but must neither raise an error nor disturb g1f3, which is still on its way.
    lost.respond(504, "Gateway Timeout");
    awaitLog("HTTP 504");
    EXPECT_EQ(session.lastError(), std::nullopt);
    EXPECT_EQ(sync(), (BoardSync{Sync::sending, "g1f3"}));
    server.serve(next);
    await([&] { return game().ply() == 3; });
}

TEST_F(LichessPlay, DrawOffersGoBothWays)
{
    startAIGame();
    exchange("e2e4", "e7e5");
    server.offerDraw();
    await([&] { return game().opponentOffersDraw; });
    session.declineDraw();
    await([&] { return !game().opponentOffersDraw && logged("Remis ablehnen"); });

    // With the user's own offer standing, the opponent's offer is an agreement and ends the game.
    session.offerDraw();
    await([&] { return logged("Remis anbieten"); });
    EXPECT_FALSE(game().opponentOffersDraw);
    server.offerDraw();
    awaitResult();
    EXPECT_EQ(game().resultText(), "Remis (Einigung)");
    ASSERT_EQ(storedRecords(history).size(), 1);
    EXPECT_EQ(storedRecords(history)[0].result, "1/2-1/2");
}

TEST_F(LichessPlay, AnAbortedGameIsNotStoredAndALateOneMustBeResigned)
{
    startAIGame();
    move("e2e4");
    // After one ply the server still allows an abort; after two, as below, it answers with HTTP
    // 400 and the game has to be resigned.
    await([&] { return game().ply() == 1; });
    session.abort();
    awaitResult();
    EXPECT_EQ(game().resultText(), "Partie abgebrochen");
    EXPECT_THAT(storedRecords(history), IsEmpty());

    session.resetGame();
    // The e2 pawn is still on e4, so the pieces go back before the next game starts.
    board.setUp(ChessPosition::start().grid());
    startAIGame();
    exchange("e2e4", "e7e5");
    session.abort();
    EXPECT_EQ(awaitError(),
              R"(Abbrechen fehlgeschlagen: Lichess antwortet mit HTTP 400: {"error":"Not possible now"})");
    session.resign();
    awaitResult();
    EXPECT_EQ(game().resultText(), "Schwarz gewinnt (Aufgabe)");
}

TEST_F(LichessPlay, AGameBegunElsewhereIsJoinedWhereItStands)
{
    const QString fen = "r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1";
    // Castling is written here as the king taking its own rook. The board is still set up as
    // before that move, so it lights up both ways: the king from e1 to g1 and the rook from h1 to
    // f1.
    server.start({.id = "abc",
                  .userIsWhite = false,
                  .opponent = {{"rating", "?"}},
                  .initialFen = fen,
                  .variant = "fromPosition",
                  .moves = {"e1h1"}});
    awaitGame();
    // The opponent comes without a name and with a rating that is no number.
    EXPECT_EQ(game().whiteName, "?");
    EXPECT_EQ(board.lit(), squares("e1 f1 g1 h1"));

    board.setUp(game().position.grid());
    exchange("e8c8", "f1f7");
    server.finish("outoftime", "black");
    awaitResult();
    EXPECT_THAT(storedRecords(history), IsEmpty()) << "a record cannot hold another start position";
}

TEST_F(LichessPlay, AStartPositionThatCannotBeIsSaidAndNotPlayed)
{
    // White has two kings here, so the standard start position remains in place of the one sent.
    server.start({.id = "abc", .initialFen = "4k3/8/8/8/8/8/8/KK6 w - - 0 1", .variant = "fromPosition"});
    awaitGame();
    EXPECT_EQ(awaitError(), "Lichess nennt eine Ausgangsstellung, die es nicht geben kann: Die Stellung hat nicht "
                            "genau einen weißen und einen schwarzen König.");
    EXPECT_EQ(game().position, ChessPosition::start());
}

TEST(LichessBeforeTheBoard, ABoardThatComesWithoutPiecesIsWrongAtOnce)
{
    // The rig starts without a connected board, and until one connects the game simply waits for
    // the user's move.
    LichessRig rig({}, false);
    rig.logIn();
    rig.server.start({.id = "abc"});
    rig.awaitGame();
    EXPECT_EQ(rig.sync().kind, Sync::myTurn);

    rig.board.setUp(BoardGrid());
    rig.board.connect();
    // All 32 occupied squares of the start position are reported at once, while the lights follow
    // after half a second.
    const QString missing = "a1 b1 c1 d1 e1 f1 g1 h1 a2 b2 c2 d2 e2 f2 g2 h2 "
                            "a7 b7 c7 d7 e7 f7 g7 h7 a8 b8 c8 d8 e8 f8 g8 h8";
    EXPECT_EQ(rig.sync(), (BoardSync{Sync::mismatch, {}, missing.split(' ')}));
    rig.wait(500ms);
    EXPECT_EQ(rig.board.lit(), squares(missing));
}

TEST_F(LichessPlay, ALocalGameIsNotPushedAside)
{
    session.settings.platform.set(GamePlatform::local);
    startPlainGame();
    server.start({.id = "abc"});
    awaitLog("Weitere laufende Partie ignoriert: abc");
    EXPECT_TRUE(game().isLocal());
}

TEST_F(LichessAccount, AGameOfOtherRulesIsLeftAlone)
{
    // This game is already running when the login opens the event stream; the next two are
    // announced while it is open.
    server.start({.id = "fischer",
                  .initialFen = "nrbkqbrn/pppppppp/8/8/8/8/PPPPPPPP/NRBKQBRN w KQkq - 0 1",
                  .variant = "chess960"});
    logIn();
    awaitLog("Partie fischer (Chess960) wird nicht übernommen");
    server.sendEvent({{"type", "gameStart"}, {"game", QJsonObject{{"id", "crazy"}, {"variant", "crazyhouse"}}}});
    awaitLog("Partie crazy (crazyhouse) wird nicht übernommen");
    // The rules are standard here, but the server says that the game cannot be played through its
    // board interface.
    const QJsonObject bullet{{"id", "bullet"}, {"variant", "standard"}, {"compat", QJsonObject{{"board", false}}}};
    server.sendEvent({{"type", "gameStart"}, {"game", bullet}});
    awaitLog("Partie bullet wird nicht übernommen: Lichess nimmt darin keine Züge vom Brett an");

    EXPECT_EQ(session.phase(), GamePhase::idle);
    EXPECT_EQ(server.count("/game/stream/"), 0);
    startAIGame();
    EXPECT_EQ(game().whiteName, "Erika (1480)");
}

TEST_F(LichessPlay, AChallengeIsDeclinedEndedOrAccepted)
{
    // The log entries add up over the whole test, so each challenge has to pass its own running
    // number.
    const auto challenge = [&](int number) {
        start(GameMode::bot);
        awaitLog("gesendet – warte auf Annahme …", number);
        EXPECT_EQ(session.phase(), GamePhase::starting);
    };
    // A name of nothing but blanks counts as none, and the challenge goes to maia9.
    session.settings.customBot.set(" \t");
    challenge(1);
    EXPECT_EQ(session.challengeTarget(), "maia9");
    // An answer to someone else's challenge must not end this one, so the error below carries the
    // reason given for the user's own.
    server.sendEvent({{"type", "challengeDeclined"}, {"challenge", QJsonObject{{"id", "another"}}}});
    server.declineChallenge("Too fast");
    EXPECT_EQ(awaitError(), "maia9 hat abgelehnt: Too fast");
    EXPECT_EQ(session.phase(), GamePhase::idle);

    session.settings.customBot.set(" Paul ");
    challenge(2);
    server.sendEvent({{"type", "challengeCanceled"}, {"challenge", QJsonObject{{"id", server.openChallenge()}}}});
    EXPECT_EQ(awaitError(), "Herausforderung an Paul wurde beendet");

    session.settings.rated.set(true);
    // The name is sent trimmed, and 600 and 5 stand for ten minutes plus five seconds a move.
    challenge(3);
    EXPECT_EQ(server.requests.last(),
              "POST /api/challenge/Paul clock.limit=600&clock.increment=5&color=white&rated=true"
              "&variant=standard&keepAliveStream=true");
    server.acceptChallenge();
    awaitGame();
    EXPECT_EQ(game().blackName, "Paul (1650)");
    EXPECT_EQ(session.challengeTarget(), std::nullopt);
}

TEST_F(LichessPlay, ARefusalThatOvertakesTheChallengesIdStillCounts)
{
    start(GameMode::bot);
    // While the answer with the id is held back, the refusal for that id comes over the event
    // stream. It cannot be matched yet and has to be remembered.
    HttpExchange &request = server.awaitHeld("/challenge/maia9");
    server.sendEvent({{"type", "challengeDeclined"}, {"challenge", QJsonObject{{"id", "game1"}}}});
    // The log entry for the cut shows that the refusal sent before it has been read, and nothing
    // more can arrive on this stream.
    server.eventStream()->cut();
    awaitLog("Event-Stream unterbrochen");

    server.serve(request);
    EXPECT_EQ(awaitError(), "maia9 hat abgelehnt");
    EXPECT_EQ(session.phase(), GamePhase::idle);
}

TEST_F(LichessPlay, AWithdrawnChallengeIsCancelledAsSoonAsItHasAnId)
{
    start(GameMode::bot);
    awaitLog("gesendet");
    session.cancelChallenge();
    await([&] { return server.openChallenge().isEmpty() && !server.challengeStream(); });

    // Both rounds withdraw before the id is known. The second also logs out, and even then the
    // cancellation has to reach the server once the id arrives.
    for (const bool loggingOut : {false, true}) {
        start(GameMode::bot);
        HttpExchange &request = server.awaitHeld("/challenge/maia9");
        session.cancelChallenge();
        EXPECT_EQ(session.phase(), GamePhase::idle);
        if (loggingOut)
            session.logout();

        server.serve(request);
        // Makes sure that the challenge really stands on the server; otherwise the wait below
        // would pass without any cancellation.
        ASSERT_NE(server.openChallenge(), "");
        await([&] { return server.openChallenge().isEmpty(); });
    }
    // The one entry is from the first challenge: those withdrawn early are not announced as sent.
    EXPECT_EQ(logCount("gesendet"), 1);
    EXPECT_EQ(session.lastError(), std::nullopt);
}

TEST_F(LichessPlay, ASeekStandsUntilItIsWithdrawnOrAnswered)
{
    session.settings.rated.set(true);
    start(GameMode::seek);
    await([&] { return server.seek(); });
    EXPECT_TRUE(logged("Suche Gegner für 10+5, gewertet …"));
    EXPECT_EQ(server.requests.last(),
              "POST /api/board/seek time=10&increment=5&rated=true&color=white&variant=standard");
    // The session is idle at once, while the server drops the seek when it notices that the
    // request has been closed.
    session.cancelSeek();
    EXPECT_EQ(session.phase(), GamePhase::idle);
    await([&] { return !server.seek(); });

    start(GameMode::seek);
    await([&] { return server.seek(); });
    EXPECT_EQ(session.phase(), GamePhase::seeking);
    server.acceptSeek();
    awaitGame();
    EXPECT_EQ(game().blackName, "Jürgen (1512)");
    EXPECT_EQ(session.lastError(), std::nullopt);
}

TEST_F(LichessPlay, AChallengeStandsUntilItIsAnsweredOnItsOwnRequest)
{
    server.challengeLifetime = 50ms;
    start(GameMode::bot);
    awaitLog("gesendet – warte auf Annahme …");
    // Twice the lifetime passes in real time, so an open challenge afterwards must have been kept
    // alive by its request.
    letNetworkRun();
    wait(1min);
    EXPECT_EQ(session.phase(), GamePhase::starting);
    EXPECT_EQ(server.openChallenge(), "game1") << "kept alive";

    // The refusal is heard even without the event stream.
    server.eventStream()->cut();
    awaitLog("Event-Stream unterbrochen");
    server.declineChallenge("Not now");
    awaitLog("Herausforderung an maia9 beendet: declined");
    // The request itself tells of the refusal but not the reason, which would come as an event.
    // After one second without it the message goes out without a reason.
    wait(999ms);
    EXPECT_EQ(session.phase(), GamePhase::starting) << "the reason may still come";
    wait(1ms);
    EXPECT_EQ(session.lastError(), "maia9 hat abgelehnt");
    EXPECT_EQ(session.phase(), GamePhase::idle);

    start(GameMode::bot);
    awaitLog("gesendet – warte auf Annahme …", 2);
    server.dropChallenge();
    awaitLog("Herausforderung an maia9 beendet: ohne Antwort");
    // A request that ends without any answer gets five seconds, as an event about the challenge
    // may still follow, and then it counts as expired.
    wait(4s);
    EXPECT_EQ(session.phase(), GamePhase::starting);
    wait(1s);
    EXPECT_EQ(session.lastError(), "Herausforderung an maia9 ist abgelaufen");
    EXPECT_EQ(session.phase(), GamePhase::idle);
}

TEST_F(LichessPlay, ASeekThatTheServerEndsWithoutAGameReturnsToTheSetUp)
{
    for (const bool gameFollows : {true, false}) {
        start(GameMode::seek);
        await([&] { return server.seek(); });
        server.expireSeek();
        awaitLog("Suche vom Server beendet", gameFollows ? 1 : 2);
        // The end of a seek may also mean that an opponent was found, so the session waits five
        // seconds for the game. In the first round it starts after four; in the second none comes.
        wait(4s);
        EXPECT_EQ(session.phase(), GamePhase::seeking);
        if (gameFollows) {
            server.start({.id = "late"});
            awaitGame();
            session.resetGame();
            continue;
        }
        wait(1s);
        EXPECT_EQ(session.lastError(), "Suche ohne Gegner beendet");
        EXPECT_EQ(session.phase(), GamePhase::idle);
    }
}

TEST_F(LichessPlay, AfterTooManyRequestsARefusedMoveAndTheGameStreamWaitAMinute)
{
    startAIGame();
    server.limitRate("/move/");
    server.replies << "e7e5";
    move("e2e4");
    EXPECT_EQ(awaitError(), "Zug e2e4 abgelehnt: Lichess bittet, eine Minute zu warten");
    // The error of the move was cleared above, so the notice checked below comes from the game
    // stream, which has to sit out the same pause.
    server.gameStream()->cut();
    awaitLog("Partie-Stream unterbrochen: ");
    EXPECT_EQ(session.lastError(), "Lichess bittet, eine Minute zu warten") << "no opponent's move comes meanwhile";

    wait(59s);
    letNetworkRun();
    // The move shows as being sent although no second request has left yet; the counts below tell
    // the difference.
    EXPECT_EQ(sync(), (BoardSync{Sync::sending, "e2e4"}));
    EXPECT_EQ(server.count("/move/"), 1);
    EXPECT_EQ(server.count("/game/stream/"), 1);
    EXPECT_EQ(logCount("Sende Zug e2e4"), 1) << "the move waits to be sent again";

    // The minute is over exactly here: the move goes out for the second time and the stream
    // reopens, so e2e4 and the queued reply both arrive.
    wait(1s);
    await([&] { return game().ply() == 2; });
    EXPECT_EQ(server.count("/move/"), 2);
    EXPECT_EQ(logCount("Sende Zug e2e4"), 2);
    followOpponent();
    exchange("g1f3", "b8c6");
}

TEST_F(LichessPlay, AfterTooManyRequestsTheEventStreamAndAChallengeWaitAMinute)
{
    server.limitRate("/stream/event");
    server.eventStream()->cut();
    awaitLog("Event-Stream unterbrochen: Verbindung beendet – neuer Versuch in 5 s");
    wait(5s);
    awaitLog("Event-Stream unterbrochen: Lichess bittet, eine Minute zu warten – neuer Versuch in 60 s");
    EXPECT_EQ(session.lastError(), "Lichess bittet, eine Minute zu warten");
    wait(59s);
    letNetworkRun();
    // One request from the login and the one that was turned away.
    EXPECT_EQ(server.count("/stream/event"), 2);
    wait(1s);
    await([&] { return server.eventStream(); });
    EXPECT_EQ(session.lastError(), std::nullopt) << "the notice goes with the pause";

    server.limitRate("/challenge/maia9");
    start(GameMode::bot);
    EXPECT_EQ(awaitError(), "Herausforderung an maia9 fehlgeschlagen: Lichess bittet, eine Minute zu warten");
    EXPECT_EQ(session.phase(), GamePhase::idle);
    // This second start falls into the pause and is held back rather than refused: the count stays
    // at 1 for 59 s, and the request leaves at 60 s.
    start(GameMode::bot);
    wait(59s);
    letNetworkRun();
    EXPECT_EQ(server.count("/challenge/maia9"), 1);
    wait(1s);
    awaitLog("gesendet – warte auf Annahme …");
}

TEST_F(LichessPlay, AFailedStartReturnsToIdle)
{
    const std::pair<GameMode, QString> failures[] = {
        {GameMode::ai, "Partie konnte nicht erstellt werden"},
        {GameMode::bot, "Herausforderung an maia9 fehlgeschlagen"},
        {GameMode::seek, "Suche fehlgeschlagen"},
    };
    for (const auto &[mode, text] : failures) {
        // The refusal fits any request to the API, so it meets the first one that each mode sends.
        server.refuse("/api/", 503, "Wait");
        start(mode);
        EXPECT_EQ(awaitError(), text + ": Lichess antwortet mit HTTP 503: Wait");
        EXPECT_EQ(session.phase(), GamePhase::idle);
        EXPECT_EQ(session.challengeTarget(), std::nullopt);
    }

    // Two dots in a URL path mean the level above, so such a name gets a message of its own
    // instead of an answer from the server.
    session.settings.customBot.set("..");
    start(GameMode::bot);
    EXPECT_EQ(awaitError(), "Herausforderung an .. fehlgeschlagen: Ungültiger Name: „..“");
}
