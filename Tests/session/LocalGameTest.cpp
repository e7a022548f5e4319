/*
 * Plays whole games against scripted engines in virtual time and checks what the session shows,
 * speaks, lights up and stores. A test first scripts the engines through replies, answers or
 * think, because a search may start as soon as the game or a move does. It then starts the game
 * and moves the pieces: play takes the moves of both sides in turn, while move makes just the
 * player's own, so that the reply can be caught before followOpponent carries it out. Loops share
 * one session and one board, so each pass puts the pieces back before it starts a game.
 */
#include "platform/Files.h"
#include "platform/Folders.h"
#include "session/SessionTest.h"
#include "support/FullDisk.h"
#include "support/Records.h"

using LocalGames = SessionTest;

TEST_F(LocalGames, AGameToMateIsAnnouncedAndStored)
{
    session.settings.colorChoice.set("black");
    // The engine has White here and opens the game, so its move must be queued before the start.
    engines.replies << "f2f3";
    startPlainGame();
    EXPECT_TRUE(board.manager.viewFlipped());
    followOpponent();
    // Black's own d8h4 gives mate, so no reply is left to carry out and nothing remains to be
    // synchronised.
    play("e7e5 g2g4 d8h4");

    EXPECT_EQ(session.phase(), GamePhase::finished);
    EXPECT_EQ(sync().kind, Kind::none);
    EXPECT_EQ(speech.spoken.last(), "Schwarz gewinnt (Matt)");
    EXPECT_EQ(sounds.played.last(), Sound::hero);
    EXPECT_EQ(board.manager.overlay(), BoardOverlay{.lastMove = squares("d8 h4")});
    EXPECT_EQ(engines.runningCount(), 0);

    // The end of the game has already stored it; saving again must leave a single record.
    session.saveRecord(); // as at quit
    ASSERT_EQ(storedRecords(history).size(), 1);
    const GameRecord record = storedRecords(history).first();
    EXPECT_EQ(std::tie(record.kind, record.engineKey, record.opponent, record.myWhite, record.result, record.status),
              std::tuple(GameRecord::Kind::game, "stockfish:1500", "Stockfish 1500", false, "0-1", "mate"));
    EXPECT_EQ(record.moves, game().moves);

    // The player's own side has no name in a local game and appears as a question mark.
    session.copyPGN();
    EXPECT_TRUE(desktop.clipboard.startsWith("[Event \"Partie\"]\n[Site \"Tavirel\"]\n[Date \"2026.03.1"));
    EXPECT_TRUE(desktop.clipboard.endsWith(
        "[White \"Stockfish 1500\"]\n[Black \"?\"]\n[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1"));
}

TEST_F(LocalGames, AMatingReplyIsLitAndAnnouncedUntilItStandsOnTheBoard)
{
    startPlainGame();
    play("f2f3 e7e5");
    engines.replies << "d8h4";
    move("g2g4");
    // Waiting for the phase instead of following the reply leaves the queen on d8 of the physical
    // board, the state the next checks are about.
    waitFor([this] { return session.phase() == GamePhase::finished; });

    EXPECT_EQ(board.lit(), squares("h4 d8"));
    EXPECT_EQ(board.manager.overlay().arrow, (ChessMove{sq("d8"), sq("h4")}));
    // The move and the result are both in the queue, in this order, so the result does not
    // displace the move.
    EXPECT_THAT(speech.queue, ElementsAre(game().played.last().spoken(), "Schwarz gewinnt (Matt)"));
    EXPECT_THAT(sounds.played, ElementsAre(Sound::glass, Sound::glass, Sound::hero));
    EXPECT_EQ(game().resultText(), "Schwarz gewinnt (Matt)");

    // The position before the mating move is needed here, because the game itself already stands
    // after it while the pieces do not.
    board.play(game().played.last().before, "d8h4");
    EXPECT_THAT(board.lit(), IsEmpty());
    EXPECT_EQ(board.manager.overlay(), BoardOverlay{.lastMove = squares("d8 h4")});
}

TEST_F(LocalGames, TheLightsOfAMatingReplyGiveWayToWhoeverTakesTheBoard)
{
    // Each case names who takes the board and the squares lit afterwards. Row 7, column 0 is a1,
    // and toggling it adds to the two lights of the reply, which then stay on even when the move
    // is carried out.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[this] { session.resetGame(); }, ""},
        {[this] { board.manager.toggleLED(7, 0); }, "a1 h4 d8"}, // from the developer console
    };
    for (const auto &[takeOver, lit] : cases) {
        session.resetGame();
        board.setUp(ChessPosition::start().grid());
        startPlainGame();
        play("f2f3 e7e5");
        engines.replies << "d8h4";
        move("g2g4");
        // Any phase but playing will do here, as the mate may be followed by nothing else before
        // the board is taken over.
        waitFor([this] { return session.phase() != GamePhase::playing; });

        takeOver();
        // The position is built from the moves because after resetGame the session can no longer
        // be asked for it.
        board.play(positionAfter("f2f3 e7e5 g2g4"), "d8h4");
        EXPECT_EQ(board.lit(), squares(lit));
    }
}

TEST_F(LocalGames, StalemateAndBareKingsAreDraws)
{
    // Both games end with White's own move, so no reply is pending. In the first, c8e6 leaves
    // Black without a legal move but not in check; in the second, e1f2 takes the last piece
    // besides the kings.
    const std::pair<QString, QString> cases[] = {
        {"e2e3 a7a5 d1h5 a8a6 h5a5 h7h5 h2h4 a6h6 a5c7 f7f6 c7d7 e8f7 d7b7 d8d3 b7b8 d3h7 b8c8 f7g6 c8e6",
         "Remis (Patt)"},
        {"e2e4 d7d5 e4d5 d8d5 f1d3 d5a2 d3h7 a2b1 h7g8 b1c2 g8f7 e8f7 a1a7 c2c1 a7b7 h8h2 b7b8 h2g2 d1c1 g2g1 "
         "h1g1 a8b8 c1c7 b8b2 c7c8 b2d2 c8f8 f7f8 g1g7 d2f2 g7e7 f8e7 e1f2",
         "Remis (ungenügendes Material)"},
    };
    for (const auto &[moves, result] : cases) {
        board.setUp(ChessPosition::start().grid());
        startPlainGame();
        play(moves);
        EXPECT_EQ(game().resultText(), result);
        EXPECT_EQ(storedRecords(history).first().result, "1/2-1/2");
    }
}

TEST_F(LocalGames, EveryWayOfLeavingStoresWhatWasPlayed)
{
    // Only resigning gives a result. Saving and logging out keep the status of a game still under
    // way.
    const std::tuple<void (LichessController::*)(), QString, QString> cases[] = {
        {&LichessController::resign, "0-1", "resign"},
        {&LichessController::abort, "*", "aborted"},
        {&LichessController::saveRecord, "*", "started"},
        {&LichessController::logout, "*", "started"},
    };
    for (const auto &[leave, result, status] : cases) {
        const auto stored = storedRecords(history).size();
        // The game without a move comes first and must add nothing, so the two passes together add
        // one record. The reset at the start of a pass may meet a game that is already stored and
        // must not store it again.
        for (const QString moves : {"", "e2e4"}) {
            session.resetGame();
            board.setUp(ChessPosition::start().grid());
            startPlainGame();
            play(moves);
            (session.*leave)();
        }
        ASSERT_EQ(storedRecords(history).size(), stored + 1) << "a game without a move is not stored";
        EXPECT_EQ(storedRecords(history).first().result, result);
        EXPECT_EQ(storedRecords(history).first().status, status);
    }
}

TEST_F(LocalGames, AGameDeletedFromTheHistoryDoesNotComeBackAtQuit)
{
    startPlainGame();
    play("e2e4");
    session.resign();
    // Resigning has stored the game, so there is an entry to remove. The session still holds the
    // finished game, and the save that follows must not write it back.
    EXPECT_TRUE(history.remove(history.games().value(0).id));
    session.saveRecord();
    EXPECT_THAT(storedRecords(history), IsEmpty());
}

TEST_F(LocalGames, AFailedWriteIsNotReportedAsSaved)
{
    startPlainGame();
    play("e2e4");
    const SystemLogSpy quiet;
    {
        // The block limits how long the disk is full. The pending write has to be finished inside
        // it, or it could run after space is back and succeed.
        const FullDisk fullDisk;
        session.resign();
        EXPECT_TRUE(history.finishWrites());
    }
    EXPECT_THAT(board.logTexts(), Not(Contains("Partie im Verlauf gespeichert")));
    EXPECT_TRUE(board.logTexts().last().startsWith("Partie konnte nicht gespeichert werden: "));
    // The game stays in the history for this session although it could not be written.
    EXPECT_EQ(storedRecords(history).size(), 1);
}

TEST_F(LocalGames, AReplyIsReadAgainstThePosition)
{
    startPlainGame();
    // White only pushes the a-pawn while Black clears f8 and g8, which makes castling legal for
    // the next reply.
    play("a2a3 g8f6 a3a4 g7g6 a4a5 f8g7");
    // The two replies answer h2h3 and h3h4 in turn. The first is castling written as king takes
    // rook, stored as e8g8; the second is no move in any position.
    engines.replies << "e8h8"
                    << "a1a1";
    move("h2h3");
    followOpponent();
    EXPECT_EQ(game().moves.last(), "e8g8");

    move("h3h4");
    // No reply will arrive to wait for, so plain time has to pass. The player's move stays in the
    // game, which goes on in spite of the error.
    wait(1min);
    EXPECT_EQ(session.lastError(), "Engine-Fehler: Ungültige Antwort: a1a1");
    EXPECT_EQ(game().moves.last(), "h3h4");
    EXPECT_EQ(session.phase(), GamePhase::playing);
}

TEST_F(LocalGames, AnEngineThatNeverGetsReadyGivesTheStartBack)
{
    // Each case gives the command concerned, the engine's answer to it, how long the session waits
    // and the reason reported. An empty answer means silence; an error line ends the start without
    // any waiting.
    const std::tuple<QString, QStringList, Scheduler::Duration, QString> cases[] = {
        {"uci", {}, 10s, "Engine antwortet nicht"},
        {"isready", {}, 10s, "Engine antwortet nicht"},
        {"isready", {"error Invalid weight file: too small."}, 0ms, "Invalid weight file: too small."},
    };
    for (const auto &[command, answer, patience, reason] : cases) {
        engines.answers = {{command, answer}};
        startTraining();
        // Stopping one millisecond short pins down the limit: after 9.999 s the silent engine is
        // still starting, after 10 s it has been given up.
        wait(patience - 1ms);
        EXPECT_EQ(session.phase(), patience > 0ms ? GamePhase::starting : GamePhase::idle);

        wait(1ms);
        EXPECT_EQ(session.phase(), GamePhase::idle);
        EXPECT_TRUE(session.canStart());
        EXPECT_EQ(session.lastError(), "Engine konnte nicht gestartet werden: " + reason);
        EXPECT_EQ(engines.runningCount(), 0);
    }

    // The same session must be able to start once the engine answers, and the old error must be
    // gone.
    engines.answers.clear();
    startTraining();
    play("e2e4 e7e5");
    EXPECT_FALSE(session.lastError());
}

TEST_F(LocalGames, AnOpponentThatDiesOrFallsSilentIsMadeAnewAndAnswers)
{
    std::optional<FakeEngines::Verdict> trouble;
    // The trouble strikes once: exchange empties it as it is handed out, so the replacement engine
    // answers normally. Searches that are not the opponent's leave it untouched.
    engines.think = [&](const FakeEngines::Search &search) {
        return search.isOpponent && trouble ? *std::exchange(trouble, std::nullopt) : engines.ordinaryVerdict(search);
    };
    const std::tuple<QString, std::function<void()>, QString> cases[] = {
        {"between two moves", [&] { engines.crashAll(); }, "Engine wurde unerwartet beendet"},
        {"while it thinks", [&] { trouble = {.time = 300ms, .crashes = true}; }, "Engine wurde unerwartet beendet"},
        {"silent", [&] { trouble = {.hangs = true}; }, "Engine antwortet nicht"},
    };
    for (const auto &[name, makeTrouble, reason] : cases) {
        SCOPED_TRACE(name.toStdString());
        board.setUp(ChessPosition::start().grid());
        startPlainGame();
        play("e2e4 e7e5");
        // Counted after the first exchange of moves, so that only a relaunch caused by the trouble
        // adds to it.
        const int launched = engines.launchCount;

        makeTrouble();
        // The reply still arrives, so the new engine has been given the position and asked again
        // without the player doing anything.
        play("g1f3 b8c6");
        EXPECT_FALSE(session.lastError());
        EXPECT_THAT(board.logTexts(), Contains("Engine wird neu gestartet: " + reason));
        EXPECT_EQ(engines.launchCount, launched + 1);
        // The engine that hung must be gone too, not merely joined by a second one.
        EXPECT_EQ(engines.runningCount(), 1);
        session.abort();
    }
}

TEST_F(LocalGames, AnOpponentThatFailsAgainLeavesTheWayOnThroughATakeback)
{
    const auto repair = [this] {
        engines.answers.clear();
        engines.think = [this](const FakeEngines::Search &search) { return engines.ordinaryVerdict(search); };
    };
    // Unlike a single failure, these hit every search, so the replacement fails as well and the
    // session stops trying.
    const std::tuple<std::function<void()>, QString> cases[] = {
        {[&] { engines.think = [](const auto &) { return FakeEngines::Verdict{.crashes = true}; }; },
         "Engine wurde unerwartet beendet"},
        {[&] { engines.think = [](const auto &) { return FakeEngines::Verdict{.hangs = true}; }; },
         "Engine antwortet nicht"},
        {[&] {
             engines.answers = {{"go", {"info string Loading weights", "error The file is truncated."}}};
         },
         "The file is truncated."},
    };
    for (const auto &[breakEngines, reason] : cases) {
        SCOPED_TRACE(reason.toStdString());
        board.setUp(ChessPosition::start().grid());
        startPlainGame();
        play("e2e4 e7e5");

        breakEngines();
        move("g1f3");
        // Long enough for the first engine to fail, even by silence, and for its replacement to do
        // the same.
        wait(30s);
        EXPECT_EQ(session.lastError(), "Engine-Fehler: " + reason);
        EXPECT_EQ(sync(), (BoardSync{Kind::opponentSilent, "Gegner antwortet nicht – nimm deinen Zug zurück"}));
        EXPECT_EQ(engines.runningCount(), 0);
        // Handling a piece must not clear the message while the move has not been taken back.
        touch("a2");
        EXPECT_EQ(sync().kind, Kind::opponentSilent);

        repair();
        // Ply 2 is the position after e2e4 e7e5, so this takes g1f3 back. Only then is it the
        // player's turn again, and the next move reaches an engine that works.
        board.setUp(game().positionAtPly(2)->grid());
        wait(1s);
        EXPECT_EQ(sync().kind, Kind::myTurn);
        play("b1c3 b8c6");
        EXPECT_FALSE(session.lastError()) << "the engine answers again";
        session.abort();
        // The move taken back leaves no trace in the record; b1c3 stands in its place.
        EXPECT_EQ(storedRecords(history).first().moves, uciList("e2e4 e7e5 b1c3 b8c6"));
    }

    // A Maia that fails twice in a row will fail in every position, whatever is taken back.
    const HelperScript lc0("lc0", "");
    ASSERT_TRUE(Files::write(Folders::applicationSupport() + "/Morvane/maia/maia-1500.pb.gz", {}));
    session.resetGame();
    board.setUp(ChessPosition::start().grid());
    // Starting at move 3 keeps e2e4 e7e5 and drops g1f3, so White is to move.
    session.startPractice(
        {.engineKey = LocalEngine::maia(1500).key(), .myWhite = true, .moves = uciList("e2e4 e7e5 g1f3")}, 3);
    waitFor([this] { return session.phase() == GamePhase::playing; });
    board.setUp(game().position.grid());
    engines.think = [](const auto &) { return FakeEngines::Verdict{.crashes = true}; };
    move("g1f3");
    wait(30s);
    // The message points to the installation here and does not suggest a takeback.
    EXPECT_EQ(sync(), (BoardSync{Kind::opponentSilent, "Maia antwortet nicht – prüf lc0 und das Maia-Netz (README, "
                                                       "Abschnitt „Engines“)"}));
    session.abort();
    engines.think = [this](const FakeEngines::Search &search) { return engines.ordinaryVerdict(search); };

    // With nothing to take back, the game can still be ended.
    session.settings.colorChoice.set("black");
    // With Black the engine has the first move and fails before the player has made one.
    engines.think = [](const auto &) { return FakeEngines::Verdict{.crashes = true}; };
    board.setUp(ChessPosition::start().grid());
    startPlainGame();
    wait(5s);
    EXPECT_EQ(sync(), (BoardSync{Kind::opponentSilent, "Gegner antwortet nicht"}));
    session.abort();
    EXPECT_EQ(session.phase(), GamePhase::finished);
}

TEST_F(LocalGames, NothingOfAnEndedGameReachesTheNext)
{
    session.settings.coachEnabled.set(false);
    // Each search would crash after three seconds. The game ends before that, so the crash would
    // fall into the next game if the old engine were not dropped.
    engines.think = [](const auto &) { return FakeEngines::Verdict{.time = 3s, .crashes = true}; };
    startTraining();
    move("e2e4");
    session.resign();
    session.resetGame();
    EXPECT_EQ(engines.runningCount(), 0);

    engines.think = [this](const auto &search) { return engines.ordinaryVerdict(search); };
    board.setUp(ChessPosition::start().grid());
    startTraining();
    play("e2e4 e7e5 g1f3 b8c6");
    // Well past the three seconds of the old search, so a late crash or reply would have shown up
    // as an error or an extra move.
    wait(10s);
    EXPECT_EQ(game().ply(), 4);
    EXPECT_FALSE(session.lastError());
    EXPECT_THAT(board.logTexts().filter("fehlgeschlagen"), IsEmpty());
}

TEST_F(LocalGames, AMoveStillSettlingWhenTheGameEndsIsNotPlayed)
{
    startPlainGame();
    // Moves the pieces without letting time pass, so the session has not yet accepted the move
    // when the player resigns.
    board.play(game().position, "e2e4");
    session.resign();
    wait(1min);
    EXPECT_THAT(game().moves, IsEmpty());
    EXPECT_EQ(game().status, "resign");
}

TEST_F(LocalGames, AReplyHeldBackToLookHumanIsNotPlayedAfterTheEnd)
{
    // With a time control the engine's answer is held back after its search, which opens the gap
    // this test resigns in.
    startPlainGame({5, 3});
    move("e2e4");
    wait(900ms); // the search is over, the thinking time is not
    session.resign();
    wait(1min);
    EXPECT_EQ(game().moves, uciList("e2e4"));
    EXPECT_EQ(game().status, "resign");
}

TEST_F(LocalGames, WithoutAnnouncementsTheGameIsSilent)
{
    session.settings.announceMoves.set(false);
    startPlainGame();
    play("e2e4 e7e5");
    // Putting the pieces back takes both moves back, which must be as silent as the moves and the
    // result.
    board.setUp(ChessPosition::start().grid());
    wait(1s);
    session.resign();
    EXPECT_THAT(speech.spoken, IsEmpty());
    EXPECT_THAT(sounds.played, IsEmpty());
}
