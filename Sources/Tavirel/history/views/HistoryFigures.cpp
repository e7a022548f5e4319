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

std::optional<double> mean(const QList<double> &values)
{
    if (values.isEmpty())
        return std::nullopt;
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

std::optional<GameScores::Score> scoreOf(const GameRecord &record)
{
    const auto accuracy = record.moves.size() >= fewestPlies ? record.accuracy(record.myWhite) : std::nullopt;
    if (!accuracy)
        return std::nullopt;
    return GameScores::Score{*accuracy, int(record.mistakes().size())};
}

} // namespace

AccuracyTrend::Direction AccuracyTrend::direction() const
{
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

std::optional<GameScores::Score> GameScores::of(const GameRecord &record)
{
    // An unchanged record shares its lists with the remembered one, so comparing them does not go through the moves.
    auto known = m_known.find(record.id);
    if (known == m_known.end() || known->record != record)
        known = m_known.insert(record.id, {record, scoreOf(record)});
    return known->score;
}

HistoryFigures HistoryFigures::of(const QList<GameRecord> &records, GameScores &scores)
{
    HistoryFigures figures{.games = records.size()};
    for (const GameRecord &record : records) {
        const GameRecord::Outcome outcome = record.outcome();
        figures.wins += outcome == GameRecord::Outcome::win ? 1 : 0;
        figures.draws += outcome == GameRecord::Outcome::draw ? 1 : 0;
        figures.losses += outcome == GameRecord::Outcome::loss ? 1 : 0;

        if (const auto score = scores.of(record)) {
            figures.accuracies << score->accuracy;
            figures.mistakes += score->mistakes;
        }
    }
    return figures;
}

std::optional<double> HistoryFigures::meanAccuracy() const
{
    return mean(accuracies);
}

std::optional<double> HistoryFigures::mistakesPerGame() const
{
    if (accuracies.isEmpty())
        return std::nullopt;
    return double(mistakes) / accuracies.size();
}

std::optional<AccuracyTrend> HistoryFigures::trend() const
{
    const auto recent = mean(accuracies.mid(0, recentGames));
    const auto previous = mean(accuracies.mid(recentGames, previousGames));
    if (!recent || !previous)
        return std::nullopt;
    return AccuracyTrend{*recent, *previous};
}

QList<double> HistoryFigures::chartPoints() const
{
    if (accuracies.size() < 2)
        return {};
    const QList<double> latest = accuracies.mid(0, chartedGames);
    return {latest.rbegin(), latest.rend()};
}
