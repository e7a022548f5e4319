/*
 * Checks the console log on its own and then as other parts write to it. The first tests append
 * entries directly and look at limits and text form; the later ones let the board and the engine
 * launcher write to the board's log and read it through takeLog, which strips the time.
 */
#include "board/DeveloperLog.h"

#include "board/BoardTest.h"
#include "board/LoggedLauncher.h"
#include "chess/UCIEngine.h"
#include "support/fakes/FakeEngines.h"

TEST(DeveloperLog, KeepsTheLatestThreeThousandEntries)
{
    DeveloperLog log;
    for (int number = 1; number <= 3500; ++number)
        log.append({.text = QString::number(number)});

    EXPECT_EQ(log.rowCount(), 3000);
    // The oldest entries go first: 3500 - 3000 leaves 501 as the front.
    EXPECT_EQ(log.entries().front().text, "501");
    EXPECT_EQ(log.entries().back().text, "3500");
}

TEST(DeveloperLog, KeepsNoEntryLongerThanAScreenLaysOutAtOnce)
{
    DeveloperLog log;
    for (int number = 0; number < 10; ++number)
        log.append({.text = "Gefunden: " + QString(1 << 20, u'W')});
    // Ten entries of over a million characters must share fewer than 100,000, so long texts are
    // cut, and at the end, since the beginning is still there.
    EXPECT_LT(log.asText().size(), 100'000);
    EXPECT_TRUE(log.entries().back().text.startsWith("Gefunden: WWW"));
}

TEST(DeveloperLog, IsCopiedAsLinesInLocalTime)
{
    DeveloperLog log;
    EXPECT_EQ(log.asText(), "");

    const QDateTime local(QDate(2026, 3, 14), QTime(14, 3, 7, 250));
    // The same instant expressed at an offset of 5:01 hours, which has to be converted back to
    // local time. The next entry is 755 ms later, carrying 07.250 over to 08.005. Its %4 and %1
    // would be replaced if the line were built by successive arg calls.
    log.append({local.toOffsetFromUtc(5 * 3600 + 60), LogEntry::Kind::info, "BLE", "Suche gestartet"});
    log.append({local.addMSecs(755), LogEntry::Kind::rx, "%4", "01\n    FEN: %1"});
    EXPECT_EQ(log.asText(), "14:03:07.250 • [BLE] Suche gestartet\n14:03:08.005 ← [%4] 01\n    FEN: %1");
}

TEST_F(BoardTest, TheBoardsOwnLinesAreInTheChosenLanguage)
{
    const InEnglish english;
    board.startScan();
    board.enableRealtimeFen();
    EXPECT_THAT(takeLog(), ElementsAre("! [BLE] Bluetooth is not on (Unknown)", "! [TX] Not connected – nothing sent"));
}

struct EngineLog : BoardTest
{
    FakeEngines engines{scheduler};
    LoggedLauncher launcher{engines, board};
};

TEST_F(EngineLog, ShowsTheDialogueOfEachEngineBothWays)
{
    UCIEngine first(LocalEngine::analysis(), launcher, scheduler);
    Answer<QString> move;
    const Task search = first.bestMove({}, {}, {}, move.callback());
    scheduler.advance(1s);
    ASSERT_TRUE(move.result);
    first.shutdown();
    // The number after the program's name tells engines apart: the second gets 2 although the
    // first has already quit.
    const QString name = QFileInfo(*LocalEngine::analysis().program()).fileName();
    EXPECT_THAT(takeLog(),
                ElementsAre("→ [" + name + " 1] uci", "← [" + name + " 1] uciok", "→ [" + name + " 1] ucinewgame",
                            "→ [" + name + " 1] isready", "← [" + name + " 1] readyok",
                            "→ [" + name + " 1] position startpos", "→ [" + name + " 1] go movetime 800",
                            "← [" + name + " 1] info depth 9 score cp 0", "← [" + name + " 1] bestmove " + move.value(),
                            "→ [" + name + " 1] quit"));

    engines.launchFailure = "not found";
    const UCIEngine second(LocalEngine::analysis(), launcher, scheduler);
    scheduler.advance();
    EXPECT_THAT(takeLog(), testing::Contains("! [" + name + " 2] not found"));
}
