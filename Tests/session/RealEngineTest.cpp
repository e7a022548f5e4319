#include "platform/SystemScheduler.h"
#include "platform/linux/SystemProcessLauncher.h"
#include "session/SessionTest.h"

TEST(RealEngine, ATrainingGameIsGradedStoredAnalysedAndValidPGN)
{
    // Only the board and the silent services are borrowed from the rig; time and engines are real.
    SessionRig rig;
    SystemScheduler scheduler;
    SystemProcessLauncher launcher;
    GameHistory history(scheduler, launcher, rig.dataFolder.filePath("real"));
    ClockRig noClock;
    LichessController session(rig.board.manager, history,
                              {scheduler, rig.board.prefs, launcher, noClock.central, rig.speech, rig.sounds,
                               rig.desktop, rig.keychain, rig.network, rig.web});

    session.startGame();
    ASSERT_TRUE(waitUntil([&] { return session.isInGame(); }));
    const GameProgress &game = session.game();
    rig.board.play(game.position, "e2e3");
    ASSERT_TRUE(waitUntil([&] { return game.pendingOpponent.has_value(); }));
    EXPECT_LT(session.coach().grades.value(1, MoveGrade::blunder), MoveGrade::mistake);

    // No first move of Black's gets in the way of this bishop, which is then lost for nothing or for a pawn.
    rig.board.setUp(game.position.grid());
    rig.board.play(game.position, "f1a6");
    ASSERT_TRUE(waitUntil([&] { return session.isRetryPending(); }));
    session.keepMove();
    ASSERT_TRUE(waitUntil([&] { return game.ply() == 4; }));
    session.resign();

    ASSERT_EQ(storedRecords(history).size(), 1);
    ASSERT_TRUE(waitUntil([&] { return history.games().first().hasCompleteEvals; }));
    ASSERT_TRUE(history.finishWrites());
    const GameRecord stored = recordsOnDisk(rig.dataFolder.filePath("real")).value(0);
    EXPECT_EQ(stored.mistakes(), QList{3});
    EXPECT_EQ(judgedByPgnExtract(stored.pgn("Erika")), stored.pgn("Erika").section('\n', -1));
    EXPECT_EQ(judgedByPgnExtract(session.pgn()), session.pgn().section('\n', -1));
}
