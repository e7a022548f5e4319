#include "chess/UCIEngine.h"
#include "platform/Files.h"
#include "platform/SystemScheduler.h"
#include "platform/linux/SystemProcessLauncher.h"
#include "support/ChessHelpers.h"
#include "support/Testing.h"

#include <QFile>
#include <QSet>

namespace {

struct EngineProcess : testing::Test
{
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
    const ChessPosition blackMates = positionAfter("f2f3 e7e5 g2g4");
    for (const LocalEngine kind : LocalEngine::stockfishOptions() + QList{LocalEngine::analysis()}) {
        SCOPED_TRACE(kind.key().toStdString());
        UCIEngine engine(kind, launcher, scheduler);
        EXPECT_TRUE(positionAfter("e2e4").moveFromUCI(moveOf(engine, "e2e4")));

        Answer<EngineScore> score;
        const Task task = engine.evaluate(blackMates.fen(), false, 200ms, score.callback());
        ASSERT_TRUE(score.wait());
        EXPECT_TRUE(blackMates.moveFromUCI(score.value().best.value_or("")));
        // A weakened Stockfish reports several lines, and the last of them is not the best.
        if (kind == LocalEngine::analysis()) {
            EXPECT_EQ(score.value(), (EngineScore{.mate = -1, .best = "d8h4"}));
            EXPECT_EQ(moveOf(engine, foolsMate), "(none)");
        }
    }
}

TEST_F(EngineProcess, MaiaPlaysItsFirstChoiceAndRelaxedMaiaDraws)
{
    const MaiaInstallation installation("exec '" LC0_STAND_IN "' \"$@\"");
    UCIEngine maia(LocalEngine::maia(1900), launcher, scheduler);
    EXPECT_EQ(moveOf(maia, "f2f3 e7e5 g2g4"), "d8h4");
    EXPECT_EQ(moveOf(maia, foolsMate), "a1a1");

    UCIEngine relaxed(LocalEngine::maiaRelaxed(2), launcher, scheduler);
    QSet<QString> replies;
    for (int count = 0; count < 40; ++count)
        replies << moveOf(relaxed, "e2e4");
    EXPECT_GT(replies.size(), 2);
    for (const QString &reply : replies)
        EXPECT_TRUE(positionAfter("e2e4").moveFromUCI(reply));
}

TEST_F(EngineProcess, AnEngineThatDiesAtAnyPointGivesItsError)
{
    const QByteArray greeted = "read l; echo uciok; ";
    const QByteArray ready = greeted + "read l; read l; echo readyok; ";
    for (const QByteArray &script : {QByteArray("exit"), greeted, QByteArray(greeted + "kill -9 $$"), ready,
                                     QByteArray(ready + "read l; read l; printf 'info \\377\\nbestm'"),
                                     QByteArray("read l; exec <&-; echo uciok; sleep 0.2") /* a broken pipe */}) {
        const HelperScript stockfish("stockfish", script);
        UCIEngine engine(LocalEngine::analysis(), launcher, scheduler);
        EXPECT_EQ(moveOf(engine, ""), "Engine wurde unerwartet beendet") << script.toStdString();
        EXPECT_EQ(moveOf(engine, ""), "Engine wurde unerwartet beendet");
    }
}

TEST_F(EngineProcess, AnAnswerGivenWithTheLastBreathStillCounts)
{
    const HelperScript stockfish("stockfish", "read l; echo uciok; read l; read l; echo readyok; read l; read l; "
                                              "printf 'bestmove e2e4\\r\\n'");
    UCIEngine engine(LocalEngine::analysis(), launcher, scheduler);
    EXPECT_EQ(moveOf(engine, ""), "e2e4");
}

TEST_F(EngineProcess, AProgramThatCannotBeLaunchedSaysWhy)
{
    const HelperScript stockfish("stockfish", "");
    ASSERT_TRUE(Files::write(stockfish.path, "#!/no/such/interpreter\n"));

    UCIEngine engine(LocalEngine::analysis(), launcher, scheduler);
    Answer<void> started;
    const Task task = engine.start(started.callback());
    ASSERT_TRUE(started.wait());
    EXPECT_THAT(started.error(), testing::Not(testing::AnyOf("", "Engine wurde unerwartet beendet")));
}

TEST_F(EngineProcess, DestroyingAnEngineReapsEvenAStubbornChild)
{
    const HelperScript stockfish("stockfish", "trap '' TERM; read l; echo uciok; read l; read l; echo readyok; "
                                              "echo $$ > \"$0.pid\"; exec sleep 600");
    auto engine = std::make_unique<UCIEngine>(LocalEngine::analysis(), launcher, scheduler);
    QString process;
    ASSERT_TRUE(waitUntil([&] {
        const Result<QByteArray> id = Files::read(stockfish.path + ".pid");
        process = id ? "/proc/" + id->trimmed() : "";
        return id && id->endsWith('\n');
    }));

    engine.reset();
    EXPECT_TRUE(QFile::exists(process)) << "the destructor must not wait for the child";
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(process); }));
}
