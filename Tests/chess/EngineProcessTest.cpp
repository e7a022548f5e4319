/*
 * Runs UCIEngine with real child processes, launched and timed by the system classes. Stockfish
 * and Maia are first asked for moves and scores; after that, small shell scripts take Stockfish's
 * place and act out one kind of trouble each: an early death, a flood of output, a failed launch
 * or a refusal to end. The scripts follow the order of the UCI handshake, so a change to the lines
 * UCIEngine sends at the start means changing their read commands too.
 */
#include "chess/UCIEngine.h"
#include "platform/Files.h"
#include "platform/SystemScheduler.h"
#include "platform/linux/SystemProcessLauncher.h"
#include "support/ChessHelpers.h"
#include "support/Testing.h"

#include <QFile>
#include <QSet>

namespace {

/// The stand-in, or the lc0 that TAVIREL_TEST_LC0 names. A real one plays with the networks that the sources keep.
MaiaInstallation chosenLc0()
{
    const QString lc0 = qEnvironmentVariable("TAVIREL_TEST_LC0", LC0_STAND_IN);
    // The shell command puts the path in single quotes, so spaces are fine but a path with a
    // single quote would break it. With exec the program takes over the shell's process, so
    // signals reach it directly.
    return MaiaInstallation("exec '" + lc0.toUtf8() + "' \"$@\"", MAIA_NETWORKS);
}

struct EngineProcess : testing::Test
{
    // Returns the move or, on failure, the error message, so that tests can compare either with
    // one expected text. The task is held until the answer has arrived.
    QString moveOf(UCIEngine &engine, const QString &moves, const std::optional<QString> &fen = {})
    {
        Answer<QString> answer;
        const Task task = engine.bestMove(fen, uciList(moves), {}, answer.callback());
        EXPECT_TRUE(answer.wait());
        return answer.error().isEmpty() ? answer.value() : answer.error();
    }

    SystemScheduler scheduler;
    SystemProcessLauncher launcher;
};

} // namespace

TEST_F(EngineProcess, StockfishPlaysAndEvaluatesInEverySetUp)
{
    // Black has mate in one here with d8h4.
    const ChessPosition blackMates = positionAfter("f2f3 e7e5 g2g4");
    for (const LocalEngine kind : LocalEngine::stockfishOptions() + QList{LocalEngine::analysis()}) {
        SCOPED_TRACE(kind.key().toStdString());
        UCIEngine engine(kind, launcher, scheduler);
        // An illegal or unreadable reply, an error message included, gives no move and fails the
        // check.
        EXPECT_TRUE(positionAfter("e2e4").moveFromUCI(moveOf(engine, "e2e4")));

        Answer<EngineScore> score;
        const Task task = engine.evaluate(blackMates.fen(), false, 200ms, score.callback());
        ASSERT_TRUE(score.wait());
        EXPECT_TRUE(blackMates.moveFromUCI(score.value().best.value_or("")));
        // A weakened Stockfish reports several lines, and the last of them is not the best.
        if (kind == LocalEngine::analysis()) {
            // Scores are counted from White's side, so Black's mate in one is -1.
            EXPECT_EQ(score.value(), (EngineScore{.mate = -1, .best = "d8h4"}));
            EXPECT_EQ(moveOf(engine, foolsMate), "(none)");
        }
    }
}

TEST_F(EngineProcess, MaiaPlaysItsFirstChoiceAndRelaxedMaiaDraws)
{
    const MaiaInstallation installation = chosenLc0();
    // A person offered mate in one does not always take it, so any legal move will do; but always the same one.
    const QString opening = "f2f3 e7e5 g2g4";
    for (const int level : LocalEngine::maiaLevels) {
        UCIEngine maia(LocalEngine::maia(level), launcher, scheduler);
        const QString reply = moveOf(maia, opening);
        EXPECT_TRUE(positionAfter(opening).moveFromUCI(reply)) << level << ": " << reply.toStdString();
        EXPECT_EQ(moveOf(maia, opening), reply);
        // After mate there is no legal move, so whatever comes back must not be readable as one.
        EXPECT_FALSE(positionAfter(foolsMate).moveFromUCI(moveOf(maia, foolsMate)));
    }

    UCIEngine relaxed(LocalEngine::maiaRelaxed(2), launcher, scheduler);
    QSet<QString> replies;
    for (int count = 0; count < 40; ++count)
        replies << moveOf(relaxed, "e2e4");
    // A Maia that repeated its first choice would give one reply in all 40 games; more than two
    // different ones show that it draws.
    EXPECT_GT(replies.size(), 2);
    for (const QString &reply : replies)
        EXPECT_TRUE(positionAfter("e2e4").moveFromUCI(reply));
}

TEST_F(EngineProcess, AnEngineThatDiesAtAnyPointGivesItsError)
{
    // Each read takes one line from the engine's input. The handshake is one line answered by
    // uciok, then two more answered by readyok.
    const QByteArray greeted = "read l; echo uciok; ";
    const QByteArray ready = greeted + "read l; read l; echo readyok; ";
    // The scripts die later and later: at once, after the greeting, by a signal, when ready, and
    // in the middle of an answer with a byte that is not valid UTF-8. The last one closes its
    // input but lives on for 0.2 s, so that writing to it fails.
    for (const QByteArray &script : {QByteArray("exit"), greeted, QByteArray(greeted + "kill -9 $$"), ready,
                                     QByteArray(ready + "read l; read l; printf 'info \\377\\nbestm'"),
                                     QByteArray("read l; exec <&-; echo uciok; sleep 0.2") /* a broken pipe */}) {
        const HelperScript stockfish("stockfish", script);
        UCIEngine engine(LocalEngine::analysis(), launcher, scheduler);
        EXPECT_EQ(moveOf(engine, ""), "Engine wurde unerwartet beendet") << script.toStdString();
        // A second request after the death must report the error again and not wait forever.
        EXPECT_EQ(moveOf(engine, ""), "Engine wurde unerwartet beendet");
    }
}

TEST_F(EngineProcess, AFloodOfOutputLeavesTheMemoryWhereItWas)
{
    // After the handshake come 300,000 lines and then 30 million characters without a line break,
    // so limiting the number of lines alone would not help. The script then waits until the test
    // deletes the ".flooded" file, which keeps the engine in mid-search while the memory is
    // measured.
    const HelperScript stockfish("stockfish", R"(read l; echo uciok; read l; read l; echo readyok; read l; read l
yes 'info depth 20 seldepth 31 multipv 1 score cp 13 nodes 2468 nps 1234567 pv e2e4 e7e5 g1f3 b8c6' | head -n 200000
yes 'info string e2e4  (322 ) N:       0 (+ 0) (P: 35.12%) (Q:  0.04470)' | head -n 100000
head -c 30000000 /dev/zero | tr '\0' x
touch "$0.flooded"
while [ -e "$0.flooded" ]; do sleep 0.01; done
echo; echo 'info depth 21 score cp 77 upperbound'; echo 'info depth 21 score cp 55'; echo 'bestmove d2d4')");
    UCIEngine engine(LocalEngine::analysis(), launcher, scheduler);
    Answer<void> started;
    Task task = engine.start(started.callback());
    ASSERT_TRUE(started.wait());

    // Measured after the start, so that what the handshake allocates does not count.
    const qint64 before = heapInUse();
    Answer<EngineScore> score;
    task = engine.evaluate(ChessPosition::start().fen(), true, 30s, score.callback());
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(stockfish.path + ".flooded"); }));
    // Kept whole, the flood would take more than 100 MB.
    EXPECT_LT(heapInUse() - before, 16 << 20);

    QFile::remove(stockfish.path + ".flooded");
    ASSERT_TRUE(score.wait());
    // The score is the exact 55 that came last, not the 77 marked as an upper bound.
    EXPECT_EQ(score.value(), (EngineScore{.cp = 55, .best = "d2d4"}));
}

TEST_F(EngineProcess, AnAnswerGivenWithTheLastBreathStillCounts)
{
    // The script exits right after its answer, so the news of its end can arrive together with the
    // last output, which must be read first. The carriage return must not end up in the move.
    const HelperScript stockfish("stockfish", "read l; echo uciok; read l; read l; echo readyok; read l; read l; "
                                              "printf 'bestmove e2e4\\r\\n'");
    UCIEngine engine(LocalEngine::analysis(), launcher, scheduler);
    EXPECT_EQ(moveOf(engine, ""), "e2e4");
}

TEST_F(EngineProcess, AProgramThatCannotBeLaunchedSaysWhy)
{
    const HelperScript stockfish("stockfish", "");
    // The file exists, but the interpreter it names does not, so it is the launch itself that
    // fails.
    ASSERT_TRUE(Files::write(stockfish.path, "#!/no/such/interpreter\n"));

    UCIEngine engine(LocalEngine::analysis(), launcher, scheduler);
    Answer<void> started;
    const Task task = engine.start(started.callback());
    ASSERT_TRUE(started.wait());
    // The message must name the cause, so neither an empty text nor the one for an engine that
    // died will do.
    EXPECT_THAT(started.error(), testing::Not(testing::AnyOf("", "Engine wurde unerwartet beendet")));
}

TEST_F(EngineProcess, DestroyingAnEngineReapsEvenAStubbornChild)
{
    // An ignored signal stays ignored across exec, so sleep does not react to TERM either. The
    // process number stays the same too, so the one written to the file is that of sleep.
    const HelperScript stockfish("stockfish", "trap '' TERM; read l; echo uciok; read l; read l; echo readyok; "
                                              "echo $$ > \"$0.pid\"; exec sleep 600");
    // No request follows, so creating the engine must be enough to launch the process and carry
    // out the handshake.
    auto engine = std::make_unique<UCIEngine>(LocalEngine::analysis(), launcher, scheduler);
    QString process;
    ASSERT_TRUE(waitUntil([&] {
        const Result<QByteArray> id = Files::read(stockfish.path + ".pid");
        process = id ? "/proc/" + id->trimmed() : "";
        // The line break at the end shows that the number has been written completely.
        return id && id->endsWith('\n');
    }));

    engine.reset();
    EXPECT_TRUE(QFile::exists(process)) << "the destructor must not wait for the child";
    // A process that has ended but was not reaped keeps its entry in /proc, so the entry's
    // disappearance proves both.
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(process); }));
}

TEST_F(EngineProcess, AnEngineIsToldToQuitAndGivenAMomentBeforeItIsTerminated)
{
    // The engine takes a moment to wind up after "quit", in which a signal would cut it short.
    const HelperScript stockfish("stockfish", "read l; echo uciok; read l; read l; echo readyok; "
                                              "while read l && [ \"$l\" != quit ]; do :; done; "
                                              "sleep 0.1; echo \"$l\" > \"$0.last\"");
    const QString last = stockfish.path + ".last";
    for (const bool programEndsToo : {false, true}) {
        SCOPED_TRACE(programEndsToo ? "and the program ends" : "the program goes on");
        // A file left from the first round would otherwise satisfy the second one at once.
        QFile::remove(last);
        // Each round has its own launcher, because destroying it stands for the end of the
        // program.
        auto ownLauncher = std::make_unique<SystemProcessLauncher>();
        UCIEngine engine(LocalEngine::analysis(), *ownLauncher, scheduler);
        Answer<void> started;
        const Task task = engine.start(started.callback());
        ASSERT_TRUE(started.wait());

        engine.shutdown();
        if (programEndsToo)
            ownLauncher.reset();
        EXPECT_TRUE(waitUntil([&] {
            const Result<QByteArray> written = Files::read(last);
            return written && *written == "quit\n";
        }));
    }
}
