/*
 * Feeds made-up games through their summaries into the statistics and checks the counts, the mean
 * accuracy, the trend and the chart, then the texts that describe a game in the list. `game` sets
 * the result, length and shares of a record, and `figuresOf` takes the same way from records to
 * figures for each test that needs it. Games are given newest first, an order on which the trend
 * and the chart rest.
 */
#include "history/views/HistoryFigures.h"

#include "history/views/RecordTexts.h"
#include "support/Records.h"
#include "support/Testing.h"

using namespace testing;

namespace {

/// The figures never look at the moves, so any text will do for one.
GameRecord game(const QString &result, int plies, const QList<double> &firstShares = {0.5})
{
    QList<double> shares = firstShares;
    // The last share is repeated up to one per position, so no move after the given ones loses
    // anything. Twelve plies with six shares get seven more copies of the sixth.
    shares.resize(plies + 1, shares.last());
    return {.result = result, .moves = QStringList(plies, "a1a1"), .evals = evalsOf(shares)};
}

// One gap is enough to make the evaluations incomplete, and the game then has no accuracy.
GameRecord unanalysed(GameRecord record)
{
    record.evals.last().reset();
    return record;
}

HistoryFigures figuresOf(const QList<GameRecord> &records)
{
    QList<GameSummary> games;
    for (const GameRecord &record : records)
        games << GameSummary::of(record);
    return HistoryFigures::of(games);
}

TEST(HistoryFigures, CountsEveryGameButScoresOnlyAnalysedOnesOfTenPlies)
{
    // White loses 0.12 and 0.28, which count as mistakes, and then 0.07, which does not. None of
    // Black's moves loses anything, so the same shares give Black 100 %.
    const QList<double> twoMistakes{0.9, 0.78, 0.78, 0.5, 0.5, 0.43};
    GameRecord asBlack = game("1-0", 12, twoMistakes);
    asBlack.myWhite = false;
    const GameRecord unfinished = game("*", 10, twoMistakes);

    const auto figures = figuresOf({
        unfinished,
        game("1-0", 9, twoMistakes),
        unanalysed(game("1-0", 40, twoMistakes)),
        game("1/2-1/2", 10),
        asBlack,
    });
    // The unfinished game is among the five but is no win, draw or loss. The two wins are the
    // games that are too short or not analysed: they count here and are left out of the
    // accuracies.
    EXPECT_EQ(std::tuple(figures.games, figures.wins, figures.draws, figures.losses), std::tuple(5, 2, 1, 1));
    EXPECT_THAT(figures.latestAccuracies,
                ElementsAre(unfinished.accuracy(true), DoubleNear(100, 0.001), DoubleNear(100, 0.001)));
    // Three games are scored, at about 64, 100 and 100. Their two mistakes make 0.67 per game,
    // shown as 0.7.
    EXPECT_EQ(percentText(figures.meanAccuracy()), "88 %");
    EXPECT_EQ(figureText(figures.mistakesPerGame(), 1), "0.7");
}

TEST(HistoryFigures, HasNothingToSayWithoutAnalysedGames)
{
    const auto figures = figuresOf({unanalysed(game("*", 20))});
    EXPECT_EQ(percentText(figures.meanAccuracy()), "–");
    EXPECT_EQ(figureText(figures.mistakesPerGame(), 1), "–");
    EXPECT_FALSE(figures.trend());
    EXPECT_THAT(figures.chartPoints(), IsEmpty());
}

TEST(HistoryFigures, CountOnlyTheUsersMistakes)
{
    GameRecord record = game("1-0", 10, {0.9, 0.5});
    EXPECT_EQ(figuresOf({record}).mistakes, 1);
    record.myWhite = false;
    EXPECT_EQ(figuresOf({record}).mistakes, 0);
}

TEST(HistoryFigures, TrendNeedsASixthGameAndMoreThanHalfAPoint)
{
    // The five newest games average 80 and are compared with up to ten before them. A difference
    // of exactly 0.5 is still no change. In the last case nine times 70 and one 50 make 68; the
    // 100 is the eleventh and no longer counts.
    const std::pair<QList<double>, QString> cases[] = {
        {{}, ""},
        {{79.5}, "Genauigkeit unverändert"},
        {{80.5}, "Genauigkeit unverändert"},
        {{79.4}, "Genauer als zuvor: 80 % statt 79 %"},
        {{80.6}, "Ungenauer als zuvor: 80 % statt 81 %"},
        {{70, 70, 70, 70, 70, 70, 70, 70, 70, 50, 100}, "Genauer als zuvor: 80 % statt 68 %"},
    };
    for (const auto &[older, text] : cases) {
        const auto trend = HistoryFigures{.latestAccuracies = QList<double>{90, 70, 80, 85, 75} + older}.trend();
        EXPECT_EQ(trend ? trend->text() : "", text);
    }
}

TEST(HistoryFigures, ChartsTheLatestTwentyGamesOldestFirst)
{
    // A single point makes no curve, so the chart stays empty until there are two.
    HistoryFigures figures{.latestAccuracies = {1}};
    EXPECT_THAT(figures.chartPoints(), IsEmpty());
    figures.latestAccuracies << 2;
    EXPECT_THAT(figures.chartPoints(), ElementsAre(2, 1));

    for (int game = 3; game <= 30; ++game)
        figures.latestAccuracies << game;
    ASSERT_EQ(figures.chartPoints().size(), 20);
    EXPECT_EQ(figures.chartPoints().first(), 20);
    EXPECT_EQ(figures.chartPoints().last(), 1);
}

TEST(RecordTexts, CaptionCountsFullMovesAndFollowsTheLanguage)
{
    GameRecord record{.date = QDateTime(QDate(2026, 10, 4), QTime(17, 5)), .kind = GameRecord::Kind::game};
    // Half moves are rounded up to full ones: 0, 1, 2 and 3 plies give 0, 1, 1 and 2. The loop
    // adds a ply after each look, so four remain for the English caption.
    for (const QString moves : {"0 Züge", "1 Zug", "1 Zug", "2 Züge"}) {
        EXPECT_EQ(listCaption(GameSummary::of(record)), "Partie · 4. Okt. 2026, 17:05 · " + moves);
        record.moves << "e2e4";
    }
    const InEnglish english;
    // The time format may put a special space before PM, which `simplified` turns into a plain
    // one.
    EXPECT_EQ(listCaption(GameSummary::of(record)).simplified(), "Game · Oct 4, 2026, 5:05 PM · 2 moves");
    record.moves.resize(1);
    EXPECT_TRUE(listCaption(GameSummary::of(record)).endsWith(" · 1 move"));
}

TEST(RecordTexts, ANarrowCaptionGivesUpTheTimeThenTheKindThenTheDateButKeepsTheCount)
{
    GameRecord record{.date = QDateTime(QDate(2026, 1, 12), QTime(10, 5)), .moves = {"e2e4", "e7e5", "g1f3"}};
    // Longest first, so that a narrow row can take the first one that fits.
    EXPECT_THAT(listCaptions(GameSummary::of(record)),
                ElementsAre(listCaption(GameSummary::of(record)), "Training · 12. Jan. 2026 · 2 Züge",
                            "12. Jan. 2026 · 2 Züge", "2 Züge"));
    const InEnglish english;
    EXPECT_THAT(listCaptions(GameSummary::of(record)),
                ElementsAre(listCaption(GameSummary::of(record)), "Training · Jan 12, 2026 · 2 moves",
                            "Jan 12, 2026 · 2 moves", "2 moves"));
}

TEST(RecordTexts, AidsAreNamedOnlyForTrainingGames)
{
    EXPECT_EQ(aidsText({}), "Ohne Hilfen gespielt");
    // Aids that were not used are left out. The no-break space keeps each number with its noun, so
    // that a line can break only between the parts.
    EXPECT_EQ(aidsText({.takebacks = 2, .moveHints = 1}), "2\u00A0Rücknahmen · 1\u00A0Zughinweis");
    EXPECT_EQ(aidsText({.takebacks = 2, .retries = 3, .bestMoveHints = 4}).simplified(),
              "3 neue Versuche · 2 Rücknahmen · 4 beste Züge gezeigt");
    EXPECT_EQ(aidsText({.kind = GameRecord::Kind::game, .takebacks = 2}), "");
}

} // namespace
