/*
 * Plays games on a simulated board and checks how the session interprets the pieces: as a move, a
 * takeback, the opponent's move being carried out, or a mismatch. Tests change the board with
 * lift, put, remove, place or setUp, let time pass with wait, and then look at sync(), the lit
 * squares and the game's moves. The waiting times are part of what is tested: a move normally has
 * to stand for 700 ms, and wrong squares light up after 2500 ms. Replies are queued in
 * engines.replies before the move that calls for them.
 */
#include "session/SessionTest.h"

using BoardTracking = SessionTest;

TEST_F(BoardTracking, ASlidingPieceCountsWhereItComesToRest)
{
    startPlainGame();
    play("e2e4 e7e5");

    board.lift(sq("f1"));
    // Each stop is one millisecond too short to count. Together they exceed 700 ms, so the time
    // has to start again on each new square.
    for (const char *crossed : {"e2", "d3"}) {
        board.put(sq(crossed));
        // Move texts use German piece letters: L is the bishop, S the knight, T the rook and D the
        // queen.
        EXPECT_EQ(sync(), (BoardSync{Kind::detected, QString("L") + crossed}));
        wait(699ms);
        board.lift(sq(crossed));
    }
    board.put(sq("c4"));
    wait(700ms);
    EXPECT_EQ(game().moves.last(), "f1c4");
    EXPECT_EQ(sync().kind, Kind::opponentTurn);
}

TEST_F(BoardTracking, AMovePutBackInTimeNeverHappened)
{
    session.settings.showMismatchLEDs.set(false); // or their wait would take the place of the move's
    startPlainGame();
    board.play(game().position, "e2e4");
    // Short of the 700 ms, so the pawn returns before the move counts. The long wait below shows
    // that nothing is left pending.
    wait(500ms);
    board.lift(sq("e4"));
    board.put(sq("e2"));
    wait(1min);
    EXPECT_THAT(game().moves, IsEmpty());
    EXPECT_THAT(sounds.played, IsEmpty()) << "it was not played and taken back either";
    EXPECT_EQ(sync().kind, Kind::myTurn);
}

TEST_F(BoardTracking, CapturesAndCastlingMayTakeTheirTime)
{
    startPlainGame();
    play("e2e4 d7d5");

    // While a capture is half done the board matches no finished move, so the pauses of 2 s do no
    // harm. The 700 ms run from the moment the pawn stands on d5.
    board.remove(sq("d5"));
    wait(2s);
    board.lift(sq("e4"));
    wait(2s);
    board.put(sq("d5"));
    engines.replies << "g8f6";
    wait(700ms);
    followOpponent();
    play("g1f3 a7a6 f1e2 a6a5");

    board.lift(sq("e1"));
    board.put(sq("g1"));
    wait(2s);
    // The king alone two squares away is no complete move, so its two squares are reported until
    // the rook has followed.
    EXPECT_EQ(sync(), (BoardSync{Kind::mismatch, {}, {"e1", "g1"}}));
    board.lift(sq("h1"));
    board.put(sq("f1"));
    wait(700ms);
    EXPECT_EQ(game().sanMoves.join(' '), "e4 d5 exd5 Sf6 Sf3 a6 Le2 a5 0-0");
}

TEST_F(BoardTracking, APawnLeftOnTheLastRankStandsForTheQueenUntilItsSquareChanges)
{
    startTraining();
    play("a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 h7h6");
    // The pawn on b7 has a single target: b8 is blocked by the knight and c8 is empty, which
    // leaves the capture on a8.
    touch("b7");
    ASSERT_EQ(board.lit(), squares("a8"));

    board.lift(sq("b7"));
    board.remove(sq("a8"));
    // Puts down the lifted pawn, not a queen. The move is still recorded as "b7a8q", and from here
    // on the pawn is accepted as the queen.
    board.put(sq("a8"));
    engines.replies << "h6h5";
    wait(700ms);
    EXPECT_EQ(game().moves.last(), "b7a8q");
    EXPECT_EQ(sync().kind, Kind::opponentTurn);
    followOpponent();
    EXPECT_EQ(sync().kind, Kind::myTurn);
    // Longer than the 2500 ms after which a wrong square would light up.
    wait(3s);
    EXPECT_THAT(board.lit(), IsEmpty());
    EXPECT_EQ(board.manager.overlay().expected, board.grid()) << "nor does the view mark the pawn";

    touch("a8");
    // The lights follow the game, where a8 holds a queen, and not the pawn that is seen there.
    EXPECT_EQ(board.lit(), game().position.targetSquares(sq("a8")));
    touch("a8");
    play("d2d4 h5h4");

    // Setting a real queen there ends the pawn's part, which is why the pawn that follows is a
    // mismatch.
    board.remove(sq("a8"));
    board.place(sq("a8"), 'Q');
    EXPECT_EQ(sync().kind, Kind::myTurn);
    board.remove(sq("a8"));
    board.place(sq("a8"), 'P');
    EXPECT_EQ(sync(), (BoardSync{Kind::mismatch, {}, {"a8"}})) << "a pawn put there later is a pawn";
}

TEST_F(BoardTracking, AMoveIsTakenBackOverAPawnThatStandsForAQueen)
{
    session.settings.colorChoice.set("black");
    engines.replies << "h2h3";
    startPlainGame();
    followOpponent();
    play("a7a5 h3h4 a5a4 h4h5 a4a3 h5h6 a3b2 h6g7");

    board.lift(sq("b2"));
    board.remove(sq("a1"));
    board.put(sq("a1"));
    engines.replies << "e2e3";
    wait(700ms);
    followOpponent();
    // Taken while a pawn stands on a1 for the new queen. Set up again later, it has to be
    // recognized as the position after e3, although the game has a queen on that square.
    const BoardGrid afterPromotion = board.grid();
    play("e7e6 d2d3");

    board.setUp(afterPromotion);
    wait(700ms);
    // Nine half-moves come before the promotion, so mid(9) starts with it. The two played after e3
    // are gone.
    EXPECT_EQ(game().sanMoves.mid(9).join(' '), "bxa1=D e3");
    EXPECT_EQ(sync().kind, Kind::myTurn);
}

TEST_F(BoardTracking, TheOpponentsPawnLeftWhereItPromotedStandsForThePieceItBecame)
{
    startPlainGame();
    play("h2h3 a7a5 h3h4 a5a4 h4h5 a4a3 h5h6 a3b2");
    engines.replies << "b2a1q";
    move("h6g7");
    waitFor([this] { return game().pendingOpponent.has_value(); });
    EXPECT_EQ(sync().text, "bxa1=D  (b2 → a1)");

    // The rook that the promotion takes is still there: that does not end the pawn's part.
    board.lift(sq("b2"));
    board.remove(sq("a1"));
    // The black pawn is put down on a1 as it is, and the board counts as correct without a queen.
    board.put(sq("a1"));
    EXPECT_EQ(sync().kind, Kind::myTurn);
    EXPECT_THAT(board.lit(), IsEmpty());
    EXPECT_EQ(board.manager.overlay().expected, board.grid());
    play("g7h8q h7h6");

    // Another piece on its square ends it: a pawn put back there is a pawn.
    board.remove(sq("a1"));
    board.place(sq("a1"), 'R');
    EXPECT_EQ(sync(), (BoardSync{Kind::mismatch, {}, {"a1"}}));
    board.remove(sq("a1"));
    board.place(sq("a1"), 'p');
    // The same pawn was accepted before the rook stood on a1; now the square is wrong just as it
    // was with the rook.
    EXPECT_EQ(sync(), (BoardSync{Kind::mismatch, {}, {"a1"}}));
}

TEST_F(BoardTracking, OnceTheOpponentsMoveIsMadeTheLightsShowWhatIsStillWrong)
{
    // A piece knocked over while making the opponent's move.
    startPlainGame();
    engines.replies << "e7e5";
    move("e2e4");
    waitFor([this] { return game().pendingOpponent.has_value(); });
    board.remove(sq("h2"));
    // While the opponent's move is pending, the lights belong to it, and the empty h2 does not
    // show.
    EXPECT_EQ(board.lit(), squares("e5 e7"));
    board.lift(sq("e7"));
    board.put(sq("e5"));
    EXPECT_EQ(sync(), (BoardSync{Kind::mismatch, {}, {"h2"}}));
    EXPECT_THAT(board.lit(), IsEmpty()) << "the move is made";
    EXPECT_FALSE(board.manager.overlay().arrow);
    // The wait for wrong squares runs in full before h2 lights up.
    wait(2500ms);
    EXPECT_EQ(board.lit(), squares("h2"));
    board.place(sq("h2"), 'P');
    EXPECT_EQ(sync().kind, Kind::myTurn);
    EXPECT_THAT(board.lit(), IsEmpty());

    // The user's reply, made before the opponent's move.
    engines.replies << "b8c6";
    move("g1f3");
    waitFor([this] { return game().pendingOpponent.has_value(); });
    board.lift(sq("f1"));
    board.put(sq("c4"));
    // The bishop on c4 neither counts as a move nor replaces the lights for b8c6, however long it
    // stands there.
    wait(2500ms);
    EXPECT_EQ(board.lit(), squares("c6 b8"));
    EXPECT_EQ(sync().kind, Kind::opponentMovePending);
    board.lift(sq("b8"));
    board.put(sq("c6"));
    wait(2500ms);
    EXPECT_EQ(sync(), (BoardSync{Kind::mismatch, {}, {"f1", "c4"}}));
    EXPECT_EQ(board.lit(), squares("f1 c4"));
    // Four half-moves: e4, e5, Nf3 and Nc6. The early bishop move is not among them and is
    // reported as a mismatch.
    EXPECT_EQ(game().ply(), 4);

    // Both moves made while the board was off.
    board.setUp(game().position.grid());
    engines.replies << "g8f6";
    move("f1c4");
    waitFor([this] { return game().pendingOpponent.has_value(); });
    board.switchOff();
    // The game's position already contains the pending reply, so the reply is made from the
    // position before it and the user's move from the current one.
    board.play(game().pendingOpponent->before, "g8f6");
    board.play(game().position, "d2d3");
    board.switchOn();
    wait(2500ms);
    EXPECT_EQ(sync(), (BoardSync{Kind::mismatch, {}, {"d2", "d3"}}));
    EXPECT_EQ(board.lit(), squares("d2 d3"));
}

TEST_F(BoardTracking, ABlackGameBegunOnABoardWithoutTwoPiecesLightsThemOnceTheFirstMoveIsMade)
{
    session.settings.colorChoice.set("black");
    board.remove(sq("a8"));
    board.remove(sq("h8"));
    engines.replies << "e2e4";
    startPlainGame();
    waitFor([this] { return game().pendingOpponent.has_value(); });
    // The two missing rooks have to wait: first the lights guide White's move, and a8 and h8
    // follow 2500 ms after it is made.
    EXPECT_EQ(board.lit(), squares("e2 e4"));
    board.lift(sq("e2"));
    board.put(sq("e4"));
    wait(2500ms);
    EXPECT_EQ(sync(), (BoardSync{Kind::mismatch, {}, {"a8", "h8"}}));
    EXPECT_EQ(board.lit(), squares("a8 h8"));
}

TEST_F(BoardTracking, TheKingMayFollowItsRookIntoCastling)
{
    startPlainGame();
    play("e2e4 e7e5 g1f3 b8c6 f1c4 g8f6");
    engines.replies << "f8c5";
    board.lift(sq("h1"));
    board.put(sq("f1"));
    // Well beyond 700 ms, yet the rook's move is held back because the king could still complete
    // castling.
    wait(1200ms);
    EXPECT_EQ(sync(), (BoardSync{Kind::detected, "Tf1"}));
    board.lift(sq("e1"));
    board.put(sq("g1"));
    wait(700ms);
    EXPECT_EQ(game().sanMoves.last(), "0-0");

    // Without a king to follow, the rook's move is a move.
    followOpponent();
    board.lift(sq("f1"));
    // White has already castled, so the rook's move counts after the usual 700 ms.
    board.put(sq("e1"));
    wait(700ms);
    EXPECT_EQ(game().sanMoves.last(), "Te1");

    // Nor does it wait for a king that stays where it is.
    board.setUp(ChessPosition::start().grid());
    session.resign();
    session.resetGame();
    startPlainGame();
    play("e2e4 e7e5 g1f3 b8c6 f1c4 g8f6");
    board.lift(sq("h1"));
    board.put(sq("f1"));
    // With castling still possible, the rook's move counts after 2000 ms instead of 700: not at
    // 1999 ms, but one millisecond later.
    wait(1999ms);
    EXPECT_EQ(game().ply(), 6);
    wait(1ms);
    EXPECT_EQ(game().sanMoves.last(), "Tf1");
}

TEST_F(BoardTracking, TheOpponentsMoveIsLitAndSpokenUntilItIsMade)
{
    startPlainGame();
    play("a2a3 e7e5 a3a4 e5e4");
    // An en passant capture: the pawn goes from e4 to d3 and takes the one on d4. That is why
    // three squares are lit.
    engines.replies << "e4d3";
    move("d2d4");
    wait(800ms);

    EXPECT_EQ(sync(), (BoardSync{Kind::opponentMovePending, "exd3  (e4 → d3)"}));
    EXPECT_EQ(board.lit(), squares("d3 d4 e4"));
    EXPECT_EQ(board.manager.overlay().arrow, (ChessMove{sq("e4"), sq("d3")}));
    EXPECT_THAT(speech.queue, ElementsAre("Bauer e 4 schlägt auf d 3")) << "older moves are cut off";
    EXPECT_EQ(sounds.played.last(), Sound::glass);

    board.lift(sq("e4"));
    board.put(sq("d3"));
    wait(5s);
    EXPECT_EQ(board.lit(), squares("d3 d4 e4"));
    // The pawn already stands on d3, but the move is complete only once the captured pawn has left
    // d4.
    board.remove(sq("d4"));
    EXPECT_EQ(sync().kind, Kind::myTurn);
    EXPECT_THAT(board.lit(), IsEmpty());
    EXPECT_EQ(board.manager.overlay(), (BoardOverlay{.lastMove = squares("e4 d3"), .expected = board.grid()}));
}

TEST_F(BoardTracking, NoMoveCountsBeforeTheOpponentsHasStoodOnTheBoard)
{
    clock.connect();
    startPlainGame();
    engines.replies << "d7d5";
    move("e2e4");
    wait(800ms);

    // The pieces now stand exactly as they would after d7d5 and e4xd5: d7 is empty and a white
    // pawn is on d5. It still does not count, not even with the clock pressed, because the
    // position after d7d5 was never on the board.
    board.remove(sq("d7"));
    board.lift(sq("e4"));
    board.put(sq("d5"));
    clock.pressLever(DGTClock::Side::left);
    wait(1min);
    EXPECT_EQ(sync().kind, Kind::opponentMovePending);

    // Setting up the position after the opponent's move completes that move, and the same capture
    // now counts.
    board.setUp(game().position.grid());
    play("e4d5");
}

TEST_F(BoardTracking, WrongSquaresLightAfterAWhileIfWanted)
{
    startPlainGame();
    // A pawn cannot go from e2 to e5, so this is a mismatch from the start; the lights come on
    // after exactly 2500 ms.
    board.lift(sq("e2"));
    board.put(sq("e5"));
    wait(2499ms);
    EXPECT_THAT(board.lit(), IsEmpty());
    wait(1ms);
    EXPECT_EQ(board.lit(), squares("e2 e5"));

    board.setUp(game().position.grid());
    session.settings.showMismatchLEDs.set(false);
    board.remove(sq("a1"));
    wait(1min);
    EXPECT_THAT(board.lit(), IsEmpty());
}

TEST_F(BoardTracking, ATakebackDropsTheReplyThatWasUnderWay)
{
    startPlainGame();
    play("e2e4 e7e5");
    // The engine takes 5 s, so the board is set back while it is still thinking. The reply must
    // not reach the shortened game afterwards, which the wait of one minute would reveal.
    engines.think = [](const auto &) { return FakeEngines::Verdict{.best = "b8c6", .time = 5s}; };
    move("g1f3");

    board.setUp(positionAfter("e2e4 e7e5").grid());
    EXPECT_EQ(sync(), (BoardSync{Kind::hint, "Zurücknehmen erkannt …"}));
    wait(700ms);
    EXPECT_EQ(game().moves, uciList("e2e4 e7e5"));
    EXPECT_EQ(sounds.played.last(), Sound::pop);
    wait(1min);
    EXPECT_EQ(game().ply(), 2);
    EXPECT_FALSE(session.lastError());

    engines.think = [](const auto &) { return FakeEngines::Verdict{.best = "e5d4"}; };
    move("d2d4");
    followOpponent();
    EXPECT_EQ(game().moves, uciList("e2e4 e7e5 d2d4 e5d4"));
}

TEST_F(BoardTracking, ATakebackGoesToAPositionWithTheUserToMove)
{
    startPlainGame();
    play("e2e4 e7e5 g1f3 b8c6");
    speech.spoken.clear();

    // Black would be to move here, so the position is not taken for a takeback even after 5 s. The
    // start position, with White to move, takes back all four half-moves.
    board.setUp(positionAfter("e2e4 e7e5 g1f3").grid());
    wait(5s);
    EXPECT_EQ(game().ply(), 4);

    board.setUp(ChessPosition::start().grid());
    wait(700ms);
    EXPECT_EQ(game().ply(), 0);
    EXPECT_EQ(sync().kind, Kind::myTurn);
    EXPECT_THAT(board.logTexts(), Contains("4 Halbzüge zurückgenommen"));
    EXPECT_THAT(speech.spoken, IsEmpty());
}

TEST_F(BoardTracking, LosingATempoIsNoTakeback)
{
    startPlainGame();
    // When the bishop returns to f1 after the knight has returned to g8, the pieces stand as they
    // did after e2e4 e7e5. Since d3f1 is a legal move, it counts as the seventh half-move, and the
    // reply is the eighth.
    play("e2e4 e7e5 f1e2 g8f6 e2d3 f6g8");
    engines.replies << "a7a6";
    move("d3f1");
    wait(1min);
    EXPECT_EQ(game().ply(), 8);
    EXPECT_EQ(sync().kind, Kind::opponentMovePending);
}

TEST_F(BoardTracking, AMoveMadeWhileTheBoardWasOffCountsWhenItIsBack)
{
    startPlainGame();
    board.lift(sq("e2"));
    board.switchOff();
    // The board is off while the pawn is put down, so the session learns of it when the board
    // reports its pieces again. The reply is queued before that.
    board.put(sq("e4"));
    wait(1min);
    engines.replies << "c7c5";
    board.switchOn();
    wait(10s);
    EXPECT_EQ(game().moves, uciList("e2e4 c7c5"));
    EXPECT_EQ(board.lit(), squares("c5 c7"));
}

TEST_F(BoardTracking, ThePreviewStaysWithinTheGameAndEndsWithTheNextMove)
{
    startPlainGame();
    session.stepPreview(-1);
    EXPECT_FALSE(game().previewPly);

    play("e2e4 e7e5");
    // Steps before the start stop at ply 0. Steps past the end leave the preview instead of
    // stopping at the last ply: from 1, three more would be 4 in a game of two.
    session.stepPreview(-5);
    EXPECT_EQ(game().previewPly, 0);
    session.stepPreview(+1);
    EXPECT_EQ(game().positionAtPly(*game().previewPly), positionAfter("e2e4"));
    EXPECT_EQ(game().moveSquaresAtPly(1), squares("e2 e4"));
    session.stepPreview(+3);
    EXPECT_FALSE(game().previewPly);

    session.setPreviewPly(1);
    move("g1f3");
    EXPECT_FALSE(game().previewPly);
}

namespace {

struct WithoutBoard : testing::Test, SessionRig
{
    // The rig starts without a connected board; a test connects it itself.
    WithoutBoard() : SessionRig({}, false) {}
};

} // namespace

TEST_F(WithoutBoard, NothingIsWrongBeforeTheBoardHasReportedItsPieces)
{
    session.settings.colorChoice.set("black");
    engines.replies << "e2e4";
    startPlainGame();
    // Without a report of its pieces the board is unknown rather than empty, so no mismatch is
    // shown. The opponent's move is announced all the same.
    EXPECT_EQ(sync().kind, Kind::opponentTurn);
    wait(1min);
    EXPECT_EQ(sync(), (BoardSync{Kind::opponentMovePending, "e4  (e2 → e4)"}));

    board.connect();
    EXPECT_EQ(board.lit(), squares("e2 e4"));
    followOpponent();
    EXPECT_EQ(sync().kind, Kind::myTurn);
    EXPECT_THAT(board.lit(), IsEmpty());
}

TEST(BoardSwitchedOnWithoutPieces, ShowsEveryPieceMissingAtOnceAndAgainAfterADrop)
{
    const QString start = "a1 b1 c1 d1 e1 f1 g1 h1 a2 b2 c2 d2 e2 f2 g2 h2 "
                          "a7 b7 c7 d7 e7 f7 g7 h7 a8 b8 c8 d8 e8 f8 g8 h8";
    // The starting squares with e2 and e7 replaced by e4 and e5.
    const QString afterE4E5 = "a1 b1 c1 d1 e1 f1 g1 h1 a2 b2 c2 d2 f2 g2 h2 e4 "
                              "e5 a7 b7 c7 d7 f7 g7 h7 a8 b8 c8 d8 e8 f8 g8 h8";
    const struct
    {
        const char *game;
        bool mismatchLEDs;
        QString missing;
        bool lit;
    } cases[] = {
        {"plain", true, start, true},
        {"plain", false, start, false},
        {"practice", false, afterE4E5, true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(testing::Message() << test.game << (test.mismatchLEDs ? " with" : " without") << " lights");
        SessionRig rig({}, false);
        rig.session.settings.showMismatchLEDs.set(test.mismatchLEDs);
        if (QString(test.game) == "practice")
            rig.session.startPractice(recordOf("e2e4 e7e5 g1f3 b8c6"), 3);
        else
            rig.startPlainGame();
        rig.wait(1min);
        ASSERT_EQ(rig.sync().kind, Kind::myTurn);
        // Read from the game, since the board shows no pieces at this point. It is set up at the
        // end to clear the mismatch.
        const BoardGrid expected = rig.game().position.grid();

        rig.board.setUp(BoardGrid());
        rig.board.connect();
        const QString setUpText = QString(test.game) == "practice" ? "Stell die Stellung nach 1. … e5 auf" : "";
        const BoardSync mismatch{Kind::mismatch, setUpText, test.missing.split(' ')};
        EXPECT_EQ(rig.sync(), mismatch);
        // Far less than the usual 2500 ms: a board without pieces is lit without that delay.
        rig.wait(500ms);
        EXPECT_EQ(rig.board.lit(), test.lit ? squares(test.missing) : Squares());

        // The board comes back with what it showed before, which is still wrong.
        rig.board.switchOff();
        rig.wait(10s);
        rig.board.switchOn();
        rig.wait(5s);
        EXPECT_TRUE(rig.board.manager.isConnected());
        EXPECT_EQ(rig.sync(), mismatch);
        EXPECT_EQ(rig.board.lit(), test.lit ? squares(test.missing) : Squares());

        rig.board.setUp(expected);
        EXPECT_EQ(rig.sync().kind, Kind::myTurn);
        EXPECT_THAT(rig.board.lit(), IsEmpty());
    }
}
