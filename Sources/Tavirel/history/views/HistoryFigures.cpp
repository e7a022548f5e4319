/*
 * Adds up game summaries in one pass and derives averages, a trend and chart points from the sums.
 * of() keeps counts for the whole list but at most latestGames single accuracies; the other
 * methods read only these and never need the games again. With too little data they return nothing
 * rather than a zero.
 */
#include "history/views/HistoryFigures.h"

#include "history/views/RecordTexts.h"
#include "platform/Tr.h"

#include <numeric>

namespace {

constexpr qsizetype fewestPlies = 10;

constexpr qsizetype recentGames = 5;
constexpr qsizetype previousGames = 10;
constexpr double trendThreshold = 0.5;

constexpr qsizetype chartedGames = 20;
// The larger of 20 for the chart and 5 + 10 = 15 for the trend, so 20.
constexpr qsizetype latestGames = std::max(chartedGames, recentGames + previousGames);

std::optional<double> mean(const QList<double> &values)
{
    // An empty list would otherwise divide zero by zero; trend() relies on getting nothing here.
    if (values.isEmpty())
        return std::nullopt;
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

} // namespace

AccuracyTrend::Direction AccuracyTrend::direction() const
{
    // A difference of exactly the threshold is still unchanged: against 80, 80.5 is not rising but
    // 81 is.
    if (recent > previous + trendThreshold)
        return Direction::rising;
    return recent < previous - trendThreshold ? Direction::falling : Direction::unchanged;
}

QString AccuracyTrend::text() const
{
    switch (direction()) {
    case Direction::rising:
        return Tr::tr("Genauer als zuvor: %1 statt %2").arg(percentText(recent), percentText(previous));
    case Direction::falling:
        return Tr::tr("Ungenauer als zuvor: %1 statt %2").arg(percentText(recent), percentText(previous));
    case Direction::unchanged:
        return Tr::tr("Genauigkeit unverändert");
    }
    Q_UNREACHABLE();
}

HistoryFigures HistoryFigures::of(const QList<GameSummary> &games)
{
    // Years of games are counted on every change while they are read, so nothing here grows with them.
    HistoryFigures figures{.games = games.size()};
    figures.latestAccuracies.reserve(latestGames);
    for (const GameSummary &game : games) {
        figures.wins += game.outcome == GameRecord::Outcome::win ? 1 : 0;
        figures.draws += game.outcome == GameRecord::Outcome::draw ? 1 : 0;
        figures.losses += game.outcome == GameRecord::Outcome::loss ? 1 : 0;

        // Too short a game says nothing about how well the user plays.
        if (game.accuracy && game.plies >= fewestPlies) {
            // A game of 9 plies is left out from here on, but has already counted as a win, draw
            // or loss.
            ++figures.scored;
            figures.accuracySum += *game.accuracy;
            figures.mistakes += game.mistakes + game.blunders;
            // The first to arrive are the newest, so once the list is full the older ones are
            // passed over.
            if (figures.latestAccuracies.size() < latestGames)
                figures.latestAccuracies << *game.accuracy;
        }
    }
    return figures;
}

std::optional<double> HistoryFigures::meanAccuracy() const
{
    if (scored == 0)
        return std::nullopt;
    return accuracySum / double(scored);
}

std::optional<double> HistoryFigures::mistakesPerGame() const
{
    if (scored == 0)
        return std::nullopt;
    // Both counts are integers: without the conversion, 3 mistakes in 2 games would give 1 instead
    // of 1.5.
    return double(mistakes) / double(scored);
}

std::optional<AccuracyTrend> HistoryFigures::trend() const
{
    const auto recent = mean(latestAccuracies.mid(0, recentGames));
    // mid() stops at the end of the list: 7 scored games are compared as 5 against 2, while 5
    // leave nothing to compare with.
    const auto previous = mean(latestAccuracies.mid(recentGames, previousGames));
    if (!recent || !previous)
        return std::nullopt;
    return AccuracyTrend{*recent, *previous};
}

QList<double> HistoryFigures::chartPoints() const
{
    if (latestAccuracies.size() < 2)
        return {};
    // Takes the whole list as long as latestGames equals chartedGames; it cuts something off only
    // if the trend needs more games than the chart.
    const QList<double> latest = latestAccuracies.mid(0, chartedGames);
    return {latest.rbegin(), latest.rend()};
}
