/*
 * Runs UCIEngine against fake engines on a virtual clock, then feeds engine output straight to the
 * UCIOutput readers. The fakes log the commands they receive, and a test can replace their
 * greeting, their replies to a command or their verdict on a search. Requests to one engine are
 * answered one after the other, so a test queues them, advances the clock and compares answers and
 * log. Because time moves only through advance(), limits can be checked to the millisecond. The
 * last three tests need neither engine nor clock, just lines of text.
 */
#include "chess/UCIEngine.h"

#include "chess/UCIOutput.h"
#include "support/ChessHelpers.h"
#include "support/Testing.h"
#include "support/fakes/FakeEngines.h"
#include "support/fakes/VirtualScheduler.h"

using testing::Contains;

namespace {

struct UCIDialogue : testing::Test
{
    // Declared before the engines, which are built with a reference to it and are destroyed first.
    VirtualScheduler scheduler;
    FakeEngines engines{scheduler};
};

} // namespace

TEST_F(UCIDialogue, EachSetUpHasItsOptionsAndItsSearch)
{
    const MaiaInstallation maia;
    const QString rest = "ucinewgame|isready|position startpos moves e2e4|";
    // Each case is asked with the same two candidate moves, yet only the Elo-limited Stockfish and
    // the analysis engine pass them on as searchmoves. The relaxed Maia alone switches on
    // VerboseMoveStats, the source of the move percentages. Level 7 is sent as skill 5 with depth
    // 5, so the level is not the skill value itself.
    const std::pair<LocalEngine, QString> cases[] = {
        {LocalEngine::maia(1500), "uci|" + rest + "go nodes 1"},
        {LocalEngine::maiaRelaxed(1), "uci|setoption name VerboseMoveStats value true|" + rest + "go nodes 1"},
        {LocalEngine::stockfishLevel(3), "uci|setoption name Skill Level value 3|" + rest + "go depth 3 movetime 150"},
        {LocalEngine::stockfishLevel(7), "uci|setoption name Skill Level value 5|" + rest + "go depth 5 movetime 200"},
        {LocalEngine::stockfish(3190),
         "uci|setoption name UCI_LimitStrength value true|setoption name UCI_Elo value 3190|" + rest
             + "go movetime 800 searchmoves c7c5 e7e5"},
        {LocalEngine::analysis(), "uci|" + rest + "go movetime 800 searchmoves c7c5 e7e5"},
    };
    for (const auto &[kind, dialogue] : cases) {
        engines.commands.clear();
        UCIEngine engine(kind, engines, scheduler);
        Answer<QString> answer;
        const Task task = engine.bestMove({}, {"e2e4"}, {"c7c5", "e7e5"}, answer.callback());
        scheduler.advance(1s);
        engine.shutdown();
        // The second shutdown must be harmless: the expected dialogue ends in a single quit.
        engine.shutdown();

        EXPECT_EQ(engines.commands.join('|'), dialogue + "|quit");
        EXPECT_TRUE(positionAfter("e2e4").moveFromUCI(answer.value()));
    }
}

TEST_F(UCIDialogue, AnEloOutsideTheEnginesRangeBecomesTheNearestInside)
{
    engines.greeting = QStringList{"option name UCI_Elo type spin default 1350 min 1350 max 2850"};
    // No request is made, so creating the engine is enough to send the options. The log keeps
    // growing over the rounds, but the three expected values differ, so an earlier round cannot
    // satisfy a later one.
    for (const auto &[asked, sent] : {std::pair{1320, 1350}, {2000, 2000}, {3190, 2850}}) {
        const UCIEngine engine(LocalEngine::stockfish(asked), engines, scheduler);
        scheduler.advance();
        EXPECT_THAT(engines.commands, Contains(QString("setoption name UCI_Elo value %1").arg(sent)));
    }
}

TEST_F(UCIDialogue, EachRequestGetsItsOwnAnswerWhoeverLosesInterest)
{
    UCIEngine engine(LocalEngine::analysis(), engines, scheduler);
    QStringList answers;
    const auto ask = [&](const QString &only) {
        return engine.bestMove({}, {}, {only}, [&](Result<QString> move) { answers << *move; });
    };

    Task running = ask("a2a3");
    const Task second = ask("b2b3");
    Task waiting = ask("c2c3");
    scheduler.advance(400ms);
    // One request is dropped while it is being searched and one while it still waits. Neither may
    // be answered, and the answer to a2a3 must not be handed to b2b3, the next in line.
    running.cancel();
    waiting.cancel();
    const Task last = ask("d2d3");
    scheduler.advance(2s);

    EXPECT_EQ(answers, uciList("b2b3 d2d3"));
}

TEST_F(UCIDialogue, AFailureReachesEveryRequestUntilTheEngineIsDestroyed)
{
    auto engine = std::make_unique<UCIEngine>(LocalEngine::analysis(), engines, scheduler);
    Answer<QString> first;
    Answer<QString> afterDestruction;
    TaskGroup tasks;
    tasks.add(engine->bestMove({}, {}, {}, first.callback()));
    // This callback destroys the engine while the failure is still being passed round, so the loop
    // over the requests must not touch the engine or the third request afterwards.
    tasks.add(engine->bestMove({}, {}, {}, [&](Result<QString>) { engine.reset(); }));
    tasks.add(engine->bestMove({}, {}, {}, afterDestruction.callback()));

    scheduler.advance(100ms);
    engines.crashAll();
    // A long wait gives a late callback or timer the chance to show itself after the engine is
    // gone.
    scheduler.advance(1min);

    EXPECT_EQ(first.error(), "Engine wurde unerwartet beendet");
    EXPECT_FALSE(engine);
    EXPECT_FALSE(afterDestruction.result);
}

TEST_F(UCIDialogue, ABestMoveLineWithoutAMoveIsAnError)
{
    // An empty verdict makes the fake print "bestmove " with nothing behind it, which is why the
    // expected message ends in a space.
    engines.think = [](const FakeEngines::Search &) { return FakeEngines::Verdict(); };
    UCIEngine engine(LocalEngine::analysis(), engines, scheduler);
    Answer<QString> answer;
    const Task task = engine.bestMove({}, {}, {}, answer.callback());
    scheduler.advance(1s);
    EXPECT_EQ(answer.error(), "Ungültige Antwort: bestmove ");
}

TEST_F(UCIDialogue, AnEngineThatFallsSilentAtAnyStepFailsInTimeAndIsEnded)
{
    const MaiaInstallation maia;
    struct Case
    {
        LocalEngine kind;
        QString silentAt;
        Scheduler::Duration limit;
    };
    // A set-up step may take 10 s. A search gets its thinking time plus 11 s: 800 ms become 11'800
    // ms, and Maia's single node, which has no thinking time, gets 11 s.
    const Case cases[] = {
        {LocalEngine::analysis(), "uci", 10s},          {LocalEngine::stockfish(1500), "isready", 10s},
        {LocalEngine::stockfish(1500), "go", 11'800ms}, {LocalEngine::stockfishLevel(1), "go", 11'050ms},
        {LocalEngine::maia(1100), "go", 11s},
    };
    for (const auto &[kind, silentAt, limit] : cases) {
        SCOPED_TRACE((kind.key() + " at " + silentAt).toStdString());
        // An empty list of replies makes the fake ignore that command. The assignment replaces the
        // whole table, so one step at a time is silent.
        engines.answers = {{silentAt, {}}};
        UCIEngine engine(kind, engines, scheduler);
        Answer<QString> answer;
        const Task task = engine.bestMove({}, {}, {}, answer.callback());
        scheduler.advance(limit - 1ms);
        EXPECT_FALSE(answer.result);
        EXPECT_EQ(engines.runningCount(), 1);

        scheduler.advance(1ms);
        EXPECT_EQ(answer.error(), "Engine antwortet nicht");
        EXPECT_EQ(engines.runningCount(), 0);
    }
}

TEST_F(UCIDialogue, ASearchThatRunsLateIsStoppedAndItsMoveCounts)
{
    engines.think = [](const FakeEngines::Search &search) {
        // The search command carries 800 ms and is answered at 10'799 ms, one millisecond before
        // the stop would be due at 800 + 10'000. The evaluation would take an hour and ends only
        // through the stop.
        return FakeEngines::Verdict{.best = "e2e4", .time = search.goCommand.contains("800") ? 10'799ms : 1h};
    };
    UCIEngine engine(LocalEngine::analysis(), engines, scheduler);
    Answer<QString> inTime;
    Answer<EngineScore> late;
    const Task search = engine.bestMove({}, {}, {}, inTime.callback());
    const Task evaluation = engine.evaluate(ChessPosition::start().fen(), true, 300ms, late.callback());
    scheduler.advance(10'799ms);
    EXPECT_EQ(inTime.value(), "e2e4");
    EXPECT_FALSE(engines.commands.contains("stop"));

    // The evaluation begins when the search has answered, so its own limit of 300 + 10'000 ms is
    // counted from there.
    scheduler.advance(10'299ms);
    EXPECT_FALSE(late.result);
    scheduler.advance(1ms);
    EXPECT_EQ(engines.commands.last(), "stop");
    EXPECT_EQ(late.value().best, "e2e4");
    EXPECT_EQ(engines.runningCount(), 1);
}

TEST_F(UCIDialogue, AnErrorThatTheEnginePrintsFailsTheRequestWithItsWords)
{
    const MaiaInstallation maia;
    const std::pair<QString, QString> cases[] = {
        {"isready", "error Invalid weight file: too small."},
        {"go", "error The file is truncated."},
    };
    for (const auto &[command, line] : cases) {
        engines.answers = {{command, {"info string Loading weights", line}}};
        UCIEngine engine(LocalEngine::maia(1900), engines, scheduler);
        Answer<void> started;
        Answer<QString> move;
        const Task start = engine.start(started.callback());
        const Task search = engine.bestMove({}, {}, {}, move.callback());
        scheduler.advance(1s);

        // An error during isready fails the start as well, whereas one during go comes after the
        // start has succeeded. mid(6) cuts off the leading "error ".
        EXPECT_EQ(started.error(), command == "isready" ? line.mid(6) : "");
        EXPECT_EQ(move.error(), line.mid(6));
        EXPECT_EQ(engines.runningCount(), 0);
    }
}

TEST(UCIOutput, ATranscriptKeepsWhatTheReadersNeedHoweverMuchIsPrinted)
{
    UCIOutput::Transcript transcript;
    transcript.add("option name UCI_Elo type spin default 1320 min 1320 max 3190");
    for (int round = 0; round < 10'000; ++round) {
        transcript.add(QString("info depth %1 score cp %1 nodes 99 pv e2e4").arg(round));
        transcript.add("info depth 5 score cp 999 lowerbound");
        transcript.add(QString("info string e2e4  (322 ) N: 0 (+ 0) (P: %1%)").arg(round % 100));
        // Padding with the letter a gives 10'000 different four-character names, from aaa0 to
        // 9999, so keeping one line for each name would still grow too large.
        transcript.add(QString("info string %1  (1) N: 0 (+ 0) (P: 1.00%)").arg(round, 4, 10, QChar('a')));
        transcript.add("info nodes 5 nps 100");
    }
    transcript.add("info string d2d4  (322 ) N: 0 (+ 0) (P: 12.00%)");
    const QStringList lines = transcript.lines("bestmove e2e4");

    EXPECT_LT(lines.size(), 300);
    EXPECT_EQ(UCIOutput::score(lines, true), (EngineScore{.cp = 9999, .best = "e2e4"}));
    EXPECT_EQ(UCIOutput::eloRange(lines)->max, 3190);
    QHash<QString, QList<double>> percents;
    for (const auto &[move, percent] : UCIOutput::moveProbabilities(lines))
        percents[move] << percent;
    // A single value shows that a newer line for a move replaces the older one; the last round
    // leaves 9999 % 100 = 99.
    EXPECT_EQ(percents.value("e2e4"), QList{99.0});
    EXPECT_EQ(percents.value("d2d4"), QList{12.0});
}

TEST(UCIOutput, TheLastExactScoreCountsFromWhitesSide)
{
    // With false as second argument the sign is turned: in the first case the bound of 40 is
    // ignored and 35 becomes -35. Whichever of cp and mate comes last wins. Incomplete scores
    // count for nothing, and neither does -2147483648, which has no positive counterpart in 32
    // bits.
    const std::pair<QStringList, EngineScore> cases[] = {
        {{"info depth 12 score cp 35 nodes 9", "info score cp 40 upperbound", "bestmove e7e5 ponder g1f3"},
         {.cp = -35, .best = "e7e5"}},
        {{"info score cp 35", "info score mate -3", "bestmove (none)"}, {.mate = 3}},
        {{"info score mate 2", "info score cp +7", "bestmove"}, {.cp = -7}},
        {{"info score", "info score cp", "info score cp x", "info score wdl 5", "info score cp -2147483648",
          "score cp 1", "", "bestmove  a7a6"},
         {.best = "a7a6"}},
    };
    for (const auto &[lines, score] : cases)
        EXPECT_EQ(UCIOutput::score(lines, false), score) << lines.join('|').toStdString();
}

TEST(UCIOutput, DrawsMaiaMovesByTheirProbability)
{
    // Three of the seven lines count. The summary line "node", a word that is no move, a
    // percentage without digits and a move without one are passed over.
    const auto candidates = UCIOutput::moveProbabilities({
        "info string g1f3  (159 ) N:       0 (+ 0) (P:  0.00%) (Q:  0.04470)",
        "info string a7a8q (1792) N:       0 (+ 0) (P: 10.00%) (Q:  0.04470)",
        "info string e1h1  (103 ) N:       0 (+ 0) (P: 90.00%) (Q:  0.04470)",
        "info string node  (  43) N:       1 (+ 0) (P: 50.00%)",
        "info string toolong (P: 50.00%)",
        "info string e2e4 (P: -.--%)",
        "info string d2d4",
    });
    ASSERT_EQ(candidates.size(), 3);

    // The shares are laid end to end as 0, 0.1 and 0.9, and the last argument picks a point on
    // them: 0.09 falls within a7a8q, 0.2 beyond it.
    EXPECT_EQ(UCIOutput::sampleMaiaMove(candidates, 1.0, 0.0), "g1f3");
    EXPECT_EQ(UCIOutput::sampleMaiaMove(candidates, 1.0, 0.09), "a7a8q");
    EXPECT_EQ(UCIOutput::sampleMaiaMove(candidates, 1.0, 0.2), "e1h1");
    // A higher temperature flattens the shares. Raised to the power 1/1.7, 0.1 and 0.9 become
    // about 0.26 and 0.94, so a7a8q now reaches up to roughly 0.215 and takes in 0.2.
    EXPECT_EQ(UCIOutput::sampleMaiaMove(candidates, 1.7, 0.2), "a7a8q");
    EXPECT_FALSE(UCIOutput::sampleMaiaMove({}, 1.0, 0.5));
}
